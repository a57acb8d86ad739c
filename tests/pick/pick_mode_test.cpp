// Pick mode: the choice among star, body and comet, the information panel's
// place and lines for stars, the Sun and the Earth, pointer moves, the
// constellation toggle, and selections that find nothing.
#include "catalog/comet_file.h"
#include "devices/devices.h"
#include "sky/pick_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "astro/body_place.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "pick_fixture.h"
#include "platform/mouse.h"
#include "sky/projections.h"
#include "time/calendar.h"

namespace {

using pick_test::PickScreen;
using pick_test::Type;

// The one instant every test here draws and searches at; kHours repeats its hour so MakeSkyInstant
// and the position helpers agree on the moment.
const DayNumber kDay = ToDayNumber(1, 1, 1990, 18, 0, 0);
constexpr double kHours = 18.0;
// A large distance that the table below gives to the kinds that should lose.
constexpr double kNo = 999999.99;

// The smallest distance wins. A star wins a tie with either other kind, and a comet wins a tie
// with a body. For example, {2.0, 1.0, 1.0} gives Comet and {1.0, 5.0, 1.0} gives Star. The last
// case shows that 999999.9 is only a large distance, which 2.0 still beats.
TEST(ChoosePicked, StarWinsTiesAndCometWinsATieWithABody) {
    const struct {
        double star, body, comet;
        PickedKind chosen;
    } cases[] = {
        {1.0, 1.0, 5.0, PickedKind::Star},   {1.0, 5.0, 1.0, PickedKind::Star},
        {2.0, 1.0, 1.0, PickedKind::Comet},  {2.0, 1.0, 1.5, PickedKind::Body},
        {2.0, 1.5, 1.0, PickedKind::Comet},  {0.5, 1.0, 1.0, PickedKind::Star},
        {kNo, 1.0, kNo, PickedKind::Body},   {kNo, kNo, 1.0, PickedKind::Comet},
        {1.0, kNo, kNo, PickedKind::Star},   {999999.9, 2.0, kNo, PickedKind::Body},
    };
    // The three distances are streamed so that a failure names its row.
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePicked(c.star, c.body, c.comet), c.chosen)
            << c.star << " " << c.body << " " << c.comet;
}

// Builds a PickContext from the PickScreen state (star list, comet list, menu parameters) plus the
// fields below. Tests change those fields before calling Run.
class PickMode : public PickScreen {
protected:
    // Sky Map bounds, passed both to the pick context and to ProjectSkyMap, so that a point found
    // with MapPoint is where RunPickMode places the same object.
    MapEdges edges{20.0, 14.0, 10.0, -50.0};
    // One flag per body slot, all on. A test clears them to keep bodies out of the search.
    int showBody[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double viewDirection = 180.0;

    // The context is assembled when Run is called, so stars loaded and fields changed earlier are
    // seen. RunPickMode then consumes the steps queued with backend.Then as it waits for input.
    // zoom reaches context.zoom; the orbit test passes 4, the same scale it gives ProjectOrbitTop.
    void Run(SkyViewKind kind, int zoom = 0) {
        PickContext context;
        context.catalogues = Catalogues{programState.starList, cometList};
        context.observer.latitude = menuParameters.latitude;
        context.observer.longitude = menuParameters.longitude;
        // Same day, hour and ephemeris model as the helpers below, so the positions they compute
        // match what the pick mode computes.
        context.when = MakeSkyInstant(kDay, kHours, context.observer, EphemerisModel::Classic);
        context.view.viewAzimuth = viewDirection;
        context.view.map = edges;
        // showBody in the view is an array, so the flags are copied element by element.
        std::copy(std::begin(showBody), std::end(showBody), context.view.showBody);
        context.view.showComets = menuParameters.displayComets;
        context.zoom = zoom;
        RunPickMode(kind, context);
    }
    // Gives the Sun's equatorial place at kDay, going from ecliptic to equatorial coordinates.
    void SunSky(double& ra, double& dec) {
        double longitude = 0.0, latitude = 0.0;
        SunPosition(kDay, longitude, latitude);
        EclipticToEquatorial(longitude, latitude, ra, dec);
    }
    // An ASSERT inside a void helper only leaves the helper. On failure the test goes on with x
    // and y unchanged.
    void MapPoint(double ra, double dec, int& x, int& y) {
        ASSERT_TRUE(ProjectSkyMap(CurrentViewGeometry(), ra, dec, edges, x, y));
    }
    // Reads the pointer back through GetPointer and compares both coordinates.
    static void ExpectPointer(int x, int y) {
        int px = 0, py = 0;
        GetPointer(px, py);
        EXPECT_EQ(px, x);
        EXPECT_EQ(py, y);
    }
    // rfind(start, 0) == 0 is a prefix test. It is used where the digits after a label vary.
    static bool PanelLineStartingWith(const std::string& start) {
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.text.rfind(start, 0) == 0) return true;
        return false;
    }
};

// InfoPanelLeft puts the panel in the half away from the pointer. On this VGA screen, x up to 318
// gives 399, and x from 319 on gives 0.
TEST(InfoPanelLeft, OppositeHalfOfThePointer) {
    // startOptions is shared state, so it is forced here and reset to defaults at the end of the
    // test.
    startOptions.forcedGraphicsMode = ForcedMode::Vga;
    pick_test::StepBackend backend;
    ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    EXPECT_EQ(InfoPanelLeft(0), 399);
    EXPECT_EQ(InfoPanelLeft(318), 399);
    EXPECT_EQ(InfoPanelLeft(319), 0) << "maxX div 2 opens at the left";
    EXPECT_EQ(InfoPanelLeft(632), 0);
    CloseGraphics();
    startOptions = StartOptions{};
}

TEST_F(PickMode, SunInTheSkyShowsFullPhaseInAPanelAtTheRight) {
    double ra = 0.0, dec = 0.0;
    SunSky(ra, dec);
    int x = 0, y = 0;
    MapPoint(ra, dec, x, y);
    // The pointer must be in the left half for the panel to open at the right, at 399.
    ASSERT_LT(x, 319);
    // Placed 2 and 1 pixels off the Sun, so the later ExpectPointer proves that selecting moves
    // the pointer onto the object found.
    MovePointerTo(x + 2, y + 1);
    backend.Then([] {
        EXPECT_TRUE(Shown("s-Select  o-Outline"));
        EXPECT_TRUE(Shown("Esc to Exit Pick Mode"));
        Type("s");
    });
    backend.Then([&] {
        EXPECT_NE(ShownExactly("Phase: 180.00\xF8  (100.0%)"), nullptr) << AllShown();
        EXPECT_NE(ShownExactly("Magnitude: -26.7"), nullptr);
        EXPECT_NE(ShownExactly("Object: Star"), nullptr);
        ASSERT_NE(ShownExactly("Name: Sun"), nullptr);
        // The panel's text starts 16 pixels inside its left edge at 399.
        EXPECT_EQ(ShownExactly("Name: Sun")->left, 399 + 16);
        EXPECT_TRUE(PanelLineStartingWith("Ra:18h "));
        EXPECT_FALSE(PanelLineStartingWith("Alt:")) << "no altitude on the Sky Map";
        EXPECT_TRUE(Shown("Press Any Key"));
        EXPECT_FALSE(Shown("s-Select")) << "the prompts are taken away";
        ExpectPointer(x, y);  // moved onto the Sun
        Type(" ");
    });
    backend.Then([] {
        EXPECT_FALSE(Shown("Name: Sun"));
        EXPECT_FALSE(Shown("Press Any Key"));
        EXPECT_TRUE(Shown("s-Select  o-Outline"));
        Type("\x1b");
    });
    // Run only starts after all steps are queued. Each step then runs at the next input wait, and
    // the final Escape ends the mode.
    Run(kSkyMapView);
    EXPECT_TRUE(backend.steps.empty());
    EXPECT_FALSE(Shown("Esc to Exit Pick Mode"));
    EXPECT_EQ(backend.Notes(), 3) << "one beep on entry";
}

TEST_F(PickMode, StarLinesFromTheStarFile) {
    // Bounds widened so that both stars below fall on the map.
    edges = {8.0, 3.0, 25.0, -60.0};
    LoadStars({
        {5.9015f, 7.404f, 0.57f, "Orion", "Betelgeuse", "SV", "M2"},
        {6.2f, -50.0f, 2.0f, "Carina", "Odd", "XX", "B1"},
    });
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    MapPoint(5.9015f, 7.404f, x1, y1);
    MapPoint(6.2f, -50.0f, x2, y2);
    MovePointerTo(x1, y1);
    // A string step types its keys, here a select.
    backend.Then("s");
    backend.Then([&] {
        for (const char* line : {"Magnitude:  0.57", "Const: Orion", "       The Hunter",
                                 "Name: Betelgeuse", "Spectral type: M2", "Object: ",
                                 "Variable Star"})
            EXPECT_NE(ShownExactly(line), nullptr) << line << ": " << AllShown();
        // The lines step down by 10 pixels, 18 after the magnitude and the name.
        EXPECT_EQ(ShownExactly("Const: Orion")->top - ShownExactly("Magnitude:  0.57")->top, 18);
        EXPECT_EQ(ShownExactly("       The Hunter")->top - ShownExactly("Const: Orion")->top, 10);
        // The object type is drawn 64 pixels to the right of the start of its label.
        EXPECT_EQ(ShownExactly("Variable Star")->left, ShownExactly("Object: ")->left + 64);
        // The search keeps the projected point of the star it picked.
        EXPECT_EQ(Loaded(0)->screenX, x1) << "the star's point is kept";
        Type(" ");
    });
    backend.Then([&] {
        // The pointer is moved inside the step, after the first panel was closed with a key.
        MovePointerTo(x2, y2);
        Type("s");
    });
    backend.Then([&] {
        EXPECT_NE(ShownExactly("Const: Carina"), nullptr) << AllShown();
        EXPECT_FALSE(Shown("The ")) << "Carina has no meaning in the table";
        ASSERT_NE(ShownExactly("XX"), nullptr) << "an unknown type shows its code";
        // With no meaning line, Name comes 20 below Const. With Orion, the meaning line sits 10
        // below Const.
        EXPECT_EQ(ShownExactly("Name: Odd")->top - ShownExactly("Const: Carina")->top, 20);
        Type("\x1b");
    });
    // The first Escape only closes the panel (any key does); this second one leaves pick mode.
    backend.Then("\x1b");
    Run(kSkyMapView);
    EXPECT_TRUE(backend.steps.empty());
}

TEST_F(PickMode, EarthInTheOrbitViewHasNoSkyPlacePhaseOrMagnitude) {
    double l = 0.0, r = 0.0;
    PlanetHeliocentric(kDay, kEarth, l, r);
    int x = 0, y = 0;
    // Scale 4 matches Run(kOrbitTopView, 4), so the pointer lands on the Earth's drawn place.
    ProjectOrbitTop(CurrentViewGeometry(), l, r, 4, x, y);
    MovePointerTo(x, y);
    backend.Then([&] {
        EXPECT_TRUE(Shown("s-Select"));
        EXPECT_FALSE(Shown("o-Outline"));
        Type("o");  // no figures in the orbit view
    });
    backend.Then([&] {
        int lit = 0;
        // Colour 10 is the colour the outline strokes light, as the outline test counts. None
        // means 'o' drew nothing here.
        for (std::uint8_t p : Snapshot()) lit += p == 10;
        EXPECT_EQ(lit, 0);
        Type("s");
    });
    backend.Then([] {
        // For the Earth the sky place, phase and magnitude show dashes, and the Earth distance is
        // 0.00.
        for (const char* line : {"Ra: --   Dec: --", "Dist to Sun: 0.98 (AU)",
                                 "Dist to Earth: 0.00 (AU)", "Phase: --", "Magnitude: --",
                                 "Object: Terrestrial Planet", "Name: Earth"})
            EXPECT_NE(ShownExactly(line), nullptr) << line << ": " << AllShown();
        Type("\x1b");
    });
    backend.Then("\x1b");
    Run(kOrbitTopView, 4);
}

TEST_F(PickMode, ZenithWithNothingNearShowsOnlyThePointersPlace) {
    // With every body flag off and no stars loaded, the select finds nothing.
    for (int& flag : showBody) flag = 0;
    MovePointerTo(319, 239);
    backend.Then("s");
    backend.Then([] {
        // Even with nothing found, the panel shows the pointer's place as altitude and right
        // ascension lines, and no object lines.
        EXPECT_TRUE(PanelLineStartingWith("Alt: 8")) << AllShown();
        EXPECT_TRUE(PanelLineStartingWith("Ra:"));
        for (const char* absent : {"Magnitude", "Object", "Phase", "Name", "Const"})
            EXPECT_FALSE(Shown(absent)) << absent;
        Type("\x1b");
    });
    backend.Then("\x1b");
    Run(kZenithView);
    // With no object to move onto, the pointer stays where it was put.
    ExpectPointer(319, 239);
}

TEST_F(PickMode, APointerOutsideTheSkyAreaIsIgnored) {
    MovePointerTo(5, 5);  // above the Horizon's dome
    backend.Then("s");
    backend.Then([] {
        // The select outside the sky area opens no panel.
        EXPECT_FALSE(Shown("Press Any Key"));
        EXPECT_TRUE(Shown("s-Select  o-Outline")) << "the prompts come back";
        Type("\x1b");
    });
    Run(kHorizonView);
    EXPECT_TRUE(backend.steps.empty());
}

TEST_F(PickMode, KeysMoveThePointer) {
    const struct {
        // Numeric keys move the pointer by 1 and the '5' key moves it by 0. Extended codes and the
        // plain keys 'M' and 'Q' move it by 8.
        std::vector<int> codes;  // 0 x: an extended key
        int dx, dy;
    } cases[] = {
        {{'1'}, -1, 1}, {{'2'}, 0, 1},  {{'3'}, 1, 1},   {{'4'}, -1, 0},  {{'6'}, 1, 0},
        {{'7'}, -1, -1}, {{'8'}, 0, -1}, {{'9'}, 1, -1},  {{0, 72}, 0, -8}, {{0, 80}, 0, 8},
        {{0, 75}, -8, 0}, {{'M'}, 8, 0}, {{0, 71}, -8, -8}, {{0, 79}, -8, 8}, {{'Q'}, 8, 8},
        {{0, 73}, 8, -8}, {{'5'}, 0, 0},
    };
    for (const auto& c : cases) {
        // c is captured by reference. This holds because cases lives until the end of the test,
        // after Run at the bottom has run every step.
        backend.Then([&c] {
            // Each case starts from 100,100, so the expected offsets are measured from a known
            // point.
            MovePointerTo(100, 100);
            for (int code : c.codes) platform::PushKey(code);
        });
        backend.Then([&c] {
            int x = 0, y = 0;
            GetPointer(x, y);
            EXPECT_EQ(x, 100 + c.dx) << c.codes.back();
            EXPECT_EQ(y, 100 + c.dy) << c.codes.back();
        });
    }
    backend.Then("\x1b");
    Run(kSkyMapView);
}

TEST_F(PickMode, OutlineTwiceDrawsAndErasesAndLeavingErasesThem) {
    edges = {8.0, 3.0, 25.0, -15.0};  // Orion, Taurus, Lepus
    // A grid of colour-7 pixels, so the final check can tell which pixels the figures erased.
    for (int y = 30; y < 440; y += 9)
        for (int x = 80; x < 560; x += 13) PlotPixel(x, y, 7);
    const auto atEntry = Snapshot();
    std::vector<std::uint8_t> waiting;
    // Counts pixels of colour 10, the colour of the drawn figures.
    auto lit = [] {
        int n = 0;
        for (std::uint8_t p : Snapshot()) n += p == 10;
        return n;
    };
    backend.Then([&] {
        waiting = Snapshot();
        Type("o");
    });
    backend.Then([&] {
        EXPECT_GT(lit(), 100);
        // 'h' takes the figures away again; 'o' after it redraws them.
        Type("h");
    });
    backend.Then([&] {
        EXPECT_EQ(lit(), 0);
        Type("o");
    });
    backend.Then([&] {
        EXPECT_GT(lit(), 100);
        // Leaves the mode while the figures are still shown; Run must erase them on exit.
        Type("\x1b");
    });
    Run(kSkyMapView);
    // The figures, prompts and pointer are gone; only the stars the strokes
    // crossed are missing.
    const auto after = Snapshot();
    // A changed pixel is allowed only where a grid pixel of 7 became 0, so changed must equal
    // lost.
    int changed = 0, lost = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == atEntry[i]) continue;
        ++changed;
        lost += atEntry[i] == 7 && after[i] == 0;
    }
    EXPECT_EQ(changed, lost);
    EXPECT_EQ(lit(), 0);
}

TEST_F(PickMode, MouseMotionButtonsAndKeysAsInputCodes) {
    platform::MouseAttach(true);
    platform::MouseReset();
    SetMousePresent(true);
    int polls = 0;
    // One input event per poll, in order: a move, then a press and release of each button, then a
    // key.
    std::vector<std::function<void()>> events = {
        [] { platform::MouseMoveBy(5, 3); },
        [] { platform::MouseSetButtons(2); },  [] { platform::MouseSetButtons(0); },
        [] { platform::MouseSetButtons(1); },  [] { platform::MouseSetButtons(0); },
        [] { platform::MouseSetButtons(4); },  [] { platform::MouseSetButtons(0); },
        [] { platform::PushKey('l'); },
    };
    // Polls after the list runs out do nothing more.
    backend.onPoll = [&] {
        if (polls < static_cast<int>(events.size())) events[static_cast<std::size_t>(polls)]();
        ++polls;
    };
    int dx = 0, dy = 0;
    // The move of (5, 3) is read as code 73, with dy scaled and negated per the message: 3 becomes
    // -6.
    EXPECT_EQ(ReadPickInput(dx, dy), 73);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -6) << "vertical motion counts 16 per 8 pixels, negated";
    // Each button press and release gives one code. Button 2 gives 27, the code the other tests
    // type as "\x1b". Button 1 gives 83 and button 4 gives 111.
    EXPECT_EQ(ReadPickInput(dx, dy), 27);
    EXPECT_EQ(ReadPickInput(dx, dy), 83);
    EXPECT_EQ(ReadPickInput(dx, dy), 111);
    EXPECT_EQ(ReadPickInput(dx, dy), 'l');
    EXPECT_EQ(dx, 8);
    EXPECT_EQ(dy, 8);
    // The hook captures polls and events by reference, so it is cleared before they go out of
    // scope.
    backend.onPoll = nullptr;
    SetMousePresent(false);
    platform::MouseAttach(false);
}

}  // namespace
