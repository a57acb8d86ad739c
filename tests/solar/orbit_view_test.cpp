// The orbit views driven pass by pass: zoom keys and buttons with their
// limits, the Sun drawn solidly at the centre, the Earth on the edge view's
// centre line, trails and the time line, a picture free of residue, comets,
// pick mode, printing, the edge view's pause and leaving.
#include "catalog/comet_file.h"
#include "solar/solar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "astro/bodies.h"
#include "astro/comet_record.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/keyboard.h"
#include "sky/sky_view.h"
#include "sky/symbols.h"
#include "solar_fixture.h"
#include "time/calendar.h"
#include "time/clock_step.h"

namespace {

// Picks which runner Run calls and which kept zoom ZoomOf reads and writes.
enum class View { Top, Edge };

const char* Name(View view) { return view == View::Top ? "top" : "edge"; }

// Inputs: a key code, or Mouse(buttons) for a button combination.
constexpr int Mouse(int buttons) { return -buttons; }

// A pixel the zoom test lights itself on the first pass. If it is still lit on the second pass,
// the view did not clear the screen in between.
constexpr int kMarkerX = 300, kMarkerY = 300;
// The screen's middle on 640x480 (639 / 2, 479 / 2). The tests expect the Sun here, and measure
// planet offsets from it.
constexpr int kCentreX = 319, kCentreY = 239;

// Counts calls to the swapped-in printScreen hook. It is reset in SetUp and again per view in the
// print test.
int prints = 0;

void RecordPrint() { ++prints; }

class OrbitViewTest : public SolarScreen {
protected:
    // Zooms are kept from one visit to the next, so they are reset here to let every test start at
    // the defaults. The print hook is swapped for a counter, and TearDown restores the saved one.
    void SetUp() override {
        SolarScreen::SetUp();
        KeptOrbitZooms() = OrbitZooms{};
        prints = 0;
        savedPrint = skyViewHooks.printScreen;
        skyViewHooks.printScreen = RecordPrint;
    }
    void TearDown() override {
        skyViewHooks.printScreen = savedPrint;
        SolarScreen::TearDown();
    }

    // Mouse() negates its button mask, so a negative input is undone into a click. For example,
    // Mouse(5) becomes Click(5), while '+' is pushed as a key.
    void Give(int input) {
        if (input < 0) {
            backend.Click(-input);
        } else {
            platform::PushKey(input);
        }
    }

    // Builds the observer, clock and view settings from the fixture fields the test has set, and
    // returns the runner's result. With the defaults this is 1990 January 1, 12:00, with update
    // mode 1 and rate 0. The frame counter is zeroed so that onFrame numbering starts again for
    // each run.
    int Run(View kind) {
        backend.frames = 0;
        Observer observer;
        observer.timeZone = 6;
        const SimClock clock{UtInstant{year, month, day, hour, 0, 0}, updateMode, updateRate,
                             EphemerisModel::Classic};
        ViewSettings view;
        view.trails = trails;
        std::copy(std::begin(showBody), std::end(showBody), view.showBody);
        view.showComets = menuParameters.displayComets;
        const Catalogues catalogues{programState.starList, cometList};
        if (kind == View::Top) return RunOrbitTopView(catalogues, observer, clock, view);
        return RunOrbitEdgeView(catalogues, observer, clock, view);
    }

    // Returns a reference so a test can seed the starting zoom and read the result after the run.
    static int& ZoomOf(View view) { return view == View::Top ? KeptOrbitZooms().top : KeptOrbitZooms().edge; }

    // Gives "(n)" when no label or several labels hold " AU". A comparison with a single expected
    // label then fails and shows the count.
    static std::string ZoomLabelShown() {
        const auto labels = TextsWith(" AU");
        return labels.size() == 1 ? labels[0].text : "(" + std::to_string(labels.size()) + ")";
    }

    // The time lines shown: the x of each one's centre, in drawing order.
    static std::vector<int> TimeLineCentres() {
        // Texts containing "/1990" are the dates drawn in that year, and their horizontal
        // midpoints locate each time line.
        std::vector<int> centres;
        for (const platform::ShownText& t : TextsWith("/1990"))
            centres.push_back((t.left + t.right) / 2);
        return centres;
    }

    void (*savedPrint)() = nullptr;
    // These fields feed Run, so a test sets them before each call.
    int showBody[kBodySlots] = {};
    int trails = 0;
    int month = 1, day = 1, year = 1990, hour = 12;
    int updateMode = 1, updateRate = 0;
};

TEST_F(OrbitViewTest, ZoomKeysAndButtonsStayWithinTheirLimits) {
    struct Case {
        View view;
        int from;
        int input;
        int to;
        bool cleared;
    };
    // Each case gives the zoom before and after one input, and whether the screen was cleared. The
    // button masks 5, 6 and 7 behave like '+', '-' and 'r' in these cases.
    const Case cases[] = {
        // At 1, zooming in does nothing, not even a clear.
        {View::Top, 1, '+', 1, false},
        {View::Top, 1, Mouse(5), 1, false},
        {View::Edge, 1, '+', 1, false},
        {View::Top, 2, '+', 1, true},
        {View::Edge, 4, Mouse(5), 3, true},
        // Out by 1 and by 10 while below 1500, so * can reach 1509.
        {View::Top, 21, '-', 22, true},
        {View::Edge, 4, Mouse(6), 5, true},
        {View::Top, 1495, '*', 1505, true},
        {View::Edge, 1499, '*', 1509, true},
        {View::Top, 1505, '-', 1505, false},
        {View::Top, 1505, '*', 1505, false},
        {View::Top, 1505, Mouse(6), 1505, false},
        {View::Edge, 1500, '-', 1500, false},
        {View::Top, 1505, '+', 1504, true},
        // r, R and all three buttons go back to the view's default.
        {View::Top, 300, 'r', 21, true},
        {View::Top, 1, 'R', 21, true},
        {View::Top, 1509, Mouse(7), 21, true},
        {View::Edge, 300, 'r', 4, true},
        {View::Edge, 1505, Mouse(7), 4, true},
        // Keys of no meaning here.
        {View::Top, 21, 'x', 21, false},
        {View::Edge, 4, 'm', 4, false},
    };
    // On pass one the test lights the marker and sends the input. On pass two it reads the marker
    // and the label, then leaves with Esc.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.view)) + " from " + std::to_string(c.from) + " input " +
                     std::to_string(c.input));
        ZoomOf(c.view) = c.from;
        bool markerKept = false;
        std::string label;
        backend.onFrame = [&](int frame) {
            if (frame == 1) {
                // The spot must start dark, so a lit pixel on pass two can only be the test's own
                // marker.
                EXPECT_EQ(platform::GetPixel(kMarkerX, kMarkerY), 0);
                platform::PutPixel(kMarkerX, kMarkerY, 15);
                Give(c.input);
            } else if (frame == 2) {
                markerKept = platform::GetPixel(kMarkerX, kMarkerY) == 15;
                label = ZoomLabelShown();
                platform::PushKey(27);
            }
        };
        EXPECT_EQ(Run(c.view), 0);
        EXPECT_EQ(ZoomOf(c.view), c.to);
        EXPECT_EQ(markerKept, !c.cleared);
        char expected[16];
        // The zoom is padded to three places: 21 gives " 21 AU" and 1509 gives "1509 AU".
        std::snprintf(expected, sizeof expected, "%3d AU", c.to);
        EXPECT_EQ(label, expected);
    }
}

// '-' moves the top view from its default of 21 to 22. The second visit shows that value on its
// first pass, while the edge zoom keeps its default.
TEST_F(OrbitViewTest, ZoomIsKeptForTheNextVisitOfTheSameView) {
    backend.onFrame = [&](int frame) {
        if (frame == 1) Give('-');
        if (frame == 2) platform::PushKey(27);
    };
    Run(View::Top);
    std::string label;
    backend.onFrame = [&](int frame) {
        if (frame == 1) label = ZoomLabelShown();
    };
    // Cuts the second visit to a single pass, so the label is read before any key could change it.
    backend.maxFrames = 1;
    Run(View::Top);
    EXPECT_EQ(label, " 22 AU");
    EXPECT_EQ(KeptOrbitZooms().edge, kDefaultEdgeZoom);
}

// The Sun's 21 pixels around the centre, its four corners dark.
void ExpectSunAtCentre() {
    // Checks a 5x5 block: all its pixels are colour 15 except the four corners, which leaves the
    // 21 pixels named above.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const bool corner = (dx == -2 || dx == 2) && (dy == -2 || dy == 2);
            EXPECT_EQ(platform::GetPixel(kCentreX + dx, kCentreY + dy), corner ? 0 : 15)
                << "at " << dx << "," << dy;
        }
    }
}

// Checks both views, with trails off and on, over six passes each. The counter proves the check
// ran on every pass.
TEST_F(OrbitViewTest, SunIsDrawnSolidlyAtTheCentreOnEveryPass) {
    showBody[kSun] = 1;
    showBody[kEarth] = 1;
    // The clock moves three days per pass, so the Earth's symbol is redrawn each time while the
    // Sun must stay intact.
    updateMode = kUpdateDays;
    updateRate = 3;
    for (View view : {View::Top, View::Edge}) {
        for (int withTrails : {0, 1}) {
            SCOPED_TRACE(std::string(Name(view)) + " trails " + std::to_string(withTrails));
            trails = withTrails;
            int checked = 0;
            backend.maxFrames = 6;
            backend.onFrame = [&](int) {
                ExpectSunAtCentre();
                ++checked;
            };
            Run(view);
            EXPECT_EQ(checked, 6);
        }
    }
}

// Adds up every lit pixel in the Sun's 5x5 block over all four passes of each view, so a single
// lit pixel on any pass fails.
TEST_F(OrbitViewTest, SunTurnedOffLeavesTheCentreDark) {
    showBody[kEarth] = 1;
    updateMode = kUpdateDays;
    updateRate = 3;
    for (View view : {View::Top, View::Edge}) {
        SCOPED_TRACE(Name(view));
        int lit = 0;
        backend.maxFrames = 4;
        backend.onFrame = [&](int) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    lit += platform::GetPixel(kCentreX + dx, kCentreY + dy) != 0;
        };
        Run(view);
        EXPECT_EQ(lit, 0);
    }
}

// The centre of a planet's five-pixel cross: the lit pixel of its colour
// with all four neighbours lit.
bool CrossCentre(const std::vector<std::pair<int, int>>& pixels, int& x, int& y) {
    // A linear search, enough for the few pixels of one colour that the tests look through.
    auto lit = [&](int px, int py) {
        return std::find(pixels.begin(), pixels.end(), std::make_pair(px, py)) != pixels.end();
    };
    // Takes the first pixel whose four neighbours are all lit. If no full cross is found, for
    // example when the symbol is clipped, it returns false and leaves x and y unchanged.
    for (const auto& [px, py] : pixels) {
        if (lit(px - 1, py) && lit(px + 1, py) && lit(px, py - 1) && lit(px, py + 1)) {
            x = px;
            y = py;
            return true;
        }
    }
    return false;
}

// Runs eight passes 30 days apart. On each pass exactly one cross of the Earth's colour must
// exist, centred on row 239.
TEST_F(OrbitViewTest, EarthStaysOnTheCentreLineOfTheEdgeView) {
    showBody[kEarth] = 1;
    updateMode = kUpdateDays;
    updateRate = 30;
    std::vector<int> xs;
    backend.maxFrames = 8;
    backend.onFrame = [&](int) {
        const auto pixels = PixelsOf(BodyColours[kEarth]);
        EXPECT_EQ(pixels.size(), 5u);  // the old symbol is gone
        int x = -1, y = -1;
        ASSERT_TRUE(CrossCentre(pixels, x, y));
        EXPECT_EQ(y, kCentreY);
        xs.push_back(x);
    };
    Run(View::Edge);
    ASSERT_EQ(xs.size(), 8u);
    // 1990 January 1, 12:00 UT: longitude about 100.68, 0.98 AU; 639 / 4
    // pixels per AU.
    EXPECT_NEAR(xs[0], 290, 1);
    // After seven steps of 30 days, the Earth must have moved along the line.
    EXPECT_NE(xs.front(), xs.back());
}

// An edge zoom of 100 packs Pluto's distance onto the screen. One pass is enough to find its
// cross.
TEST_F(OrbitViewTest, EdgeViewLiftsAPlanetByItsHeightAboveTheEcliptic) {
    showBody[kPluto] = 1;
    KeptOrbitZooms().edge = 100;
    int x = -1, y = -1;
    backend.maxFrames = 1;
    backend.onFrame = [&](int) {
        // Pluto shares colour 8 with the texts at the top and bottom edges.
        std::vector<std::pair<int, int>> pixels;
        for (const auto& p : PixelsOf(BodyColours[kPluto]))
            if (p.second > 10 && p.second < 470) pixels.push_back(p);
        ASSERT_TRUE(CrossCentre(pixels, x, y));
    };
    Run(View::Edge);
    // About 8.28 AU above the ecliptic at 639 / 100 pixels per AU.
    EXPECT_NEAR(y, 186, 1);
}

// Uses the default top zoom of 21, set in SetUp.
TEST_F(OrbitViewTest, TopViewPlacesTheEarthByItsLongitudeAndDistance) {
    showBody[kEarth] = 1;
    int x = -1, y = -1;
    backend.maxFrames = 1;
    backend.onFrame = [&](int) { ASSERT_TRUE(CrossCentre(PixelsOf(BodyColours[kEarth]), x, y)); };
    Run(View::Top);
    // 479 / 21 pixels per AU; longitude counter-clockwise from the right.
    EXPECT_NEAR(x, 315, 1);
    EXPECT_NEAR(y, 217, 1);
}

// With trails on and the clock moving ten days per pass, the test records the time lines, the
// later-drawn date and the Earth's pixel count on each of four passes.
TEST_F(OrbitViewTest, TrailsLeaveTracksAndPutTheTimeLineLeftThenRight) {
    showBody[kEarth] = 1;
    trails = 1;
    updateMode = kUpdateDays;
    updateRate = 10;
    std::vector<std::vector<int>> lines;
    std::vector<std::string> right;
    std::vector<std::size_t> earthPixels;
    backend.maxFrames = 4;
    backend.onFrame = [&](int) {
        lines.push_back(TimeLineCentres());
        const auto texts = TextsWith("/1990");
        right.push_back(texts.empty() ? "" : texts.back().text);
        earthPixels.push_back(PixelsOf(BodyColours[kEarth]).size());
    };
    Run(View::Top);
    ASSERT_EQ(lines.size(), 4u);
    // The start time at maxX * 5 / 16, then the current one at maxX * 11 / 16.
    ASSERT_EQ(lines[0].size(), 1u);
    // 639 × 5 / 16 = 199 and 639 × 11 / 16 = 439 in integer arithmetic.
    EXPECT_NEAR(lines[0][0], 199, 1);
    for (int frame = 1; frame < 4; ++frame) {
        ASSERT_EQ(lines[frame].size(), 2u) << "frame " << frame + 1;
        EXPECT_NEAR(lines[frame][0], 199, 1);
        EXPECT_NEAR(lines[frame][1], 439, 1);
    }
    // Pass three is two steps after the start, and 1 + 2 × 10 gives January 21. Pass four gives
    // January 31.
    EXPECT_NE(right[2].find(" 1/21/1990"), std::string::npos) << right[2];
    EXPECT_NE(right[3].find(" 1/31/1990"), std::string::npos) << right[3];
    // Each pass adds a symbol; none is erased.
    EXPECT_EQ(earthPixels[0], 5u);
    EXPECT_GT(earthPixels[3], earthPixels[1]);
    EXPECT_GT(earthPixels[1], earthPixels[0]);
}

// Without trails there is a single date, centred at 319, the screen's middle, on every pass.
TEST_F(OrbitViewTest, WithoutTrailsTheTimeLineStaysInTheMiddle) {
    showBody[kEarth] = 1;
    updateMode = kUpdateDays;
    updateRate = 10;
    std::vector<std::vector<int>> lines;
    backend.maxFrames = 3;
    backend.onFrame = [&](int) { lines.push_back(TimeLineCentres()); };
    Run(View::Edge);
    for (const auto& shown : lines) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0], 319, 1);
    }
}

// 't' on pass one turns trails on, because the fixture starts with them off. The button mask 4 on
// pass four turns them off again.
TEST_F(OrbitViewTest, TogglingTrailsClearsAndStartsTheTracksAgain) {
    showBody[kEarth] = 1;
    updateMode = kUpdateDays;
    updateRate = 10;
    std::vector<std::size_t> earthPixels;
    std::vector<std::vector<int>> lines;
    backend.maxFrames = 7;
    backend.onFrame = [&](int frame) {
        earthPixels.push_back(PixelsOf(BodyColours[kEarth]).size());
        lines.push_back(TimeLineCentres());
        if (frame == 1) Give('t');
        if (frame == 4) Give(Mouse(4));
    };
    Run(View::Top);
    ASSERT_EQ(earthPixels.size(), 7u);
    // Frames 2 to 4 with trails: the start time on the left, tracks growing.
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_NEAR(lines[1][0], 199, 1);
    // Only one symbol shows right after the toggle, so turning trails on cleared the screen before
    // the tracks began.
    EXPECT_EQ(earthPixels[1], 5u);
    EXPECT_GT(earthPixels[3], earthPixels[2]);
    // Frames 5 on without: one symbol, the line in the middle.
    for (int frame = 4; frame < 7; ++frame) {
        EXPECT_EQ(earthPixels[frame], 5u);
        ASSERT_EQ(lines[frame].size(), 1u);
        EXPECT_NEAR(lines[frame][0], 319, 1);
    }
}

// Runs 25 passes seven days apart, then one fresh pass at the instant of the 25th. The two
// pictures must match pixel for pixel. The date is reset for each view because StepClock advances
// the fixture fields.
TEST_F(OrbitViewTest, ManyPassesLeaveTheSamePictureAsOneAtTheLastInstant) {
    for (int planet = kMercury; planet <= kPluto; ++planet) showBody[planet] = 1;
    updateMode = kUpdateDays;
    updateRate = 7;
    constexpr int kPasses = 25;
    for (View view : {View::Top, View::Edge}) {
        SCOPED_TRACE(Name(view));
        month = 1, day = 1, year = 1990, hour = 12;
        std::vector<std::uint8_t> animated, fresh;
        backend.maxFrames = kPasses;
        backend.onFrame = [&](int frame) {
            if (frame == kPasses) animated = Snapshot();
        };
        Run(view);
        int minute = 0, second = 0;
        // The first pass shows the start instant, so 24 steps reach the instant of pass 25.
        for (int i = 1; i < kPasses; ++i)
            StepClock(month, day, year, hour, minute, second, updateMode, updateRate);
        backend.maxFrames = 1;
        backend.onFrame = [&](int) { fresh = Snapshot(); };
        Run(view);
        ASSERT_EQ(animated.size(), fresh.size());
        EXPECT_TRUE(animated == fresh);
    }
}

// 2.828427 is 2 to the power 1.5, the period in years for a = 2 by Kepler's third law. The
// perihelion is a(1 - e) = 2 × 0.5 = 1 AU.
CometRecord TestComet() {
    CometRecord comet;
    comet.kind = kPeriodicComet;
    comet.perihelionTime = 1990.0;
    comet.period = 2.828427;  // a = 2 AU
    comet.semiMajorAxis = 2.0;
    comet.eccentricity = 0.5;  // perihelion 1 AU at longitude 0
    return comet;
}

// On each pass exactly one pixel of the comet's colour is lit, and it must match the screen
// position stored in the record.
TEST_F(OrbitViewTest, CometsMoveAsOnePixelAndRememberWhereTheyWereDrawn) {
    CometRecord comet = TestComet();
    cometList = &comet;
    updateMode = kUpdateDays;
    updateRate = 20;
    std::vector<std::pair<int, int>> places;
    backend.maxFrames = 6;
    backend.onFrame = [&](int) {
        const auto pixels = PixelsOf(BodyColours[kPeriodicCometBody]);
        ASSERT_EQ(pixels.size(), 1u);
        EXPECT_EQ(pixels[0], std::make_pair(int{comet.screenX}, int{comet.screenY}));
        places.push_back(pixels[0]);
    };
    Run(View::Top);
    ASSERT_EQ(places.size(), 6u);
    // Half a day after perihelion: 1 AU to the right of the Sun.
    EXPECT_NEAR(places[0].first, 342, 1);
    EXPECT_NEAR(places[0].second, kCentreY, 1);
    EXPECT_NE(places[0], places[5]);
    EXPECT_EQ(comet.screenX, -1);  // the clear on leaving forgets it
}

TEST_F(OrbitViewTest, CometsAreLeftOutWhenTheirDisplayIsOff) {
    CometRecord comet = TestComet();
    cometList = &comet;
    menuParameters.displayComets = 0;
    // Starts at 1 so that a run which never reached onFrame still fails.
    std::size_t lit = 1;
    backend.maxFrames = 2;
    backend.onFrame = [&](int) { lit = PixelsOf(BodyColours[kPeriodicCometBody]).size(); };
    Run(View::Top);
    EXPECT_EQ(lit, 0u);
}

// ClearOrbitView follows the next links. Both records are seeded with positions, and both must
// come back as -1 while the stray pixel is wiped.
TEST_F(OrbitViewTest, ClearForgetsEveryCometPosition) {
    CometRecord first = TestComet(), second = TestComet();
    first.next = &second;
    first.screenX = 10;
    second.screenX = 20;
    cometList = &first;
    platform::PutPixel(5, 5, 15);
    ClearOrbitView(Catalogues{nullptr, cometList});
    EXPECT_EQ(first.screenX, -1);
    EXPECT_EQ(second.screenX, -1);
    EXPECT_EQ(platform::GetPixel(5, 5), 0);
}

// Pick mode in its orbit form shows its prompts (no outline toggle) while
// the view stands still; Esc returns to the view.
TEST_F(OrbitViewTest, PickModeStopsTheTopViewAtTheEndOfAPass) {
    showBody[kEarth] = 1;
    // 'p', 'P' and the button mask 1 must each enter pick mode.
    for (int input : {int{'p'}, int{'P'}, Mouse(1)}) {
        SCOPED_TRACE(input);
        int picks = 0, frameOfPick = 0;
        backend.onIdle = [&] {
            // The hook waits for the pick prompt and an empty key queue, so it counts the pick
            // only once and not again while its own Esc is still waiting to be read.
            if (TextsWith("Esc to Exit Pick Mode").empty() || platform::QueuedKeys() > 0) return;
            ++picks;
            frameOfPick = backend.frames;
            EXPECT_EQ(TextsWith("s-Select").size(), 1u);
            EXPECT_TRUE(TextsWith("o-Outline").empty());
            platform::PushKey(27);
        };
        int frames = 0;
        backend.onFrame = [&](int frame) {
            frames = frame;
            if (frame == 1) Give(input);
            // The Esc on pass three leaves the view, which proves that pick mode returned to the
            // running view.
            if (frame == 3) platform::PushKey(27);
        };
        Run(View::Top);
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(frameOfPick, 1);  // during the pass after the input
        EXPECT_EQ(frames, 3);
    }
}

TEST_F(OrbitViewTest, EdgeViewPausesOnPUntilAKeyAndIgnoresTheLeftButton) {
    int zoomAfter = 0;
    bool picked = false;
    // Records whether the pick prompt ever appeared while the edge view was waiting.
    backend.onIdle = [&] { picked = picked || !TextsWith("Esc to Exit Pick Mode").empty(); };
    // The '+' is consumed by the pause without changing the zoom, which is why zoomAfter must
    // still equal the default.
    backend.onBlock = [&] { platform::PushKey('+'); };  // ends the pause, unread
    backend.onFrame = [&](int frame) {
        if (frame == 1) Give('p');
        if (frame == 2) Give(Mouse(1));
        if (frame == 4) {
            zoomAfter = KeptOrbitZooms().edge;
            platform::PushKey(27);
        }
    };
    Run(View::Edge);
    // 'p' caused exactly one blocking wait, and the left button on pass two caused none.
    EXPECT_EQ(backend.blockingPumps, 1);
    EXPECT_EQ(zoomAfter, kDefaultEdgeZoom);
    EXPECT_FALSE(picked);
}

// 'l' and 'L' each call the hook once in both views, so the count is two per view.
TEST_F(OrbitViewTest, LPrintsTheScreenInBothViews) {
    for (View view : {View::Top, View::Edge}) {
        SCOPED_TRACE(Name(view));
        prints = 0;
        backend.onFrame = [&](int frame) {
            if (frame == 1) Give('l');
            if (frame == 2) Give('L');
            if (frame == 3) platform::PushKey(27);
        };
        Run(view);
        EXPECT_EQ(prints, 2);
    }
}

// Both Esc and the button mask 3 must end the view on the pass they arrive, return 0 and leave
// every pixel at 0.
TEST_F(OrbitViewTest, EscAndBothButtonsLeaveACleanScreen) {
    showBody[kSun] = 1;
    showBody[kEarth] = 1;
    for (View view : {View::Top, View::Edge}) {
        for (int input : {27, Mouse(3)}) {
            SCOPED_TRACE(std::string(Name(view)) + " " + std::to_string(input));
            int frames = 0;
            backend.onFrame = [&](int frame) {
                frames = frame;
                if (frame == 2) Give(input);
            };
            EXPECT_EQ(Run(view), 0);
            EXPECT_EQ(frames, 2);
            // The count of pixels at 0 equals the screen's size only when the whole screen is
            // dark.
            EXPECT_EQ(PixelsOf(0).size(), Snapshot().size());
        }
    }
}

// In system-clock mode the shown time must follow the wall clock. The test moves the minute to 31
// after pass one, so pass two shows 10:31.
TEST_F(OrbitViewTest, RealTimeReadsTheComputersClockEveryPass) {
    updateMode = kUpdateSystemClock;
    backend.wallClock = platform::WallClock{1991, 3, 5, 10, 30, 0};
    std::vector<std::string> shown;
    backend.maxFrames = 2;
    backend.onFrame = [&](int frame) {
        // Picks up the dates of the 1990s, one per pass in this run.
        for (const platform::ShownText& t : TextsWith("/199")) shown.push_back(t.text);
        backend.wallClock.minute = 30 + frame;
    };
    Run(View::Top);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find(" 3/05/1991  10:30:00"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(" 3/05/1991  10:31:00"), std::string::npos) << shown[1];
}

}  // namespace
