// The sky display loop driven frame by frame: key dispatch of the three
// displays, the keys held back while pick mode is pending, the time line with
// trails, the clock copy, and a picture free of residue after many frames.
#include "catalog/comet_file.h"
#include "sky/sky_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "astro/body_place.h"
#include "astro/transforms.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "frame_script.h"
#include "platform/adapter.h"
#include "sky/frames.h"
#include "sky/projections.h"
#include "sky/symbols.h"
#include "sky_screen.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "time/clock_step.h"

namespace {

constexpr int kMarkerX = 300, kMarkerY = 300;

// One key as the keyboard delivers it: "<Left>" and friends as extended
// keys, anything else as its character code.
void Type(const std::string& key) {
    if (key == "<Left>") return platform::PushExtendedKey(75);
    if (key == "<Right>") return platform::PushExtendedKey(77);
    if (key == "<Up>") return platform::PushExtendedKey(72);
    if (key == "<Down>") return platform::PushExtendedKey(80);
    if (key == "^G") return platform::PushKey(7);
    platform::PushKey(static_cast<unsigned char>(key[0]));
}

class SkyViewTest : public SkyScreen {
protected:
    void SetUp() override {
        SkyScreen::SetUp();
        platform::InstallBackend(&script);
        platform::MouseAttach(true);
        platform::MouseReset();
        SetMousePresent(true);
        menuParameters.displayComets = 1;
        menuParameters.zenithViewAngle = 45.0;
        savedComets = cometList;
        cometList = nullptr;
    }
    void TearDown() override {
        cometList = savedComets;
        platform::MouseSetButtons(0);
        SetMousePresent(false);
        platform::InstallBackend(nullptr);
        SkyScreen::TearDown();
    }

    // Runs a view; the inputs are given every fourth frame: an extended key
    // takes two polls (two frames without stars), and a redraw it asks for
    // (which flushes the keyboard) is done before the next input comes.
    // atEnd runs four frames after the last input, before Esc.
    void Run(SkyViewKind kind, const std::vector<std::string>& inputs,
             const std::function<void()>& atEnd = nullptr) {
        script.onFrame = [&](int frame) {
            if (frame == 1) platform::PutPixel(kMarkerX, kMarkerY, 15);
            if (frame % 4 != 1) return;
            const std::size_t index = static_cast<std::size_t>(frame / 4);
            if (index < inputs.size()) {
                const std::string& in = inputs[index];
                if (in.rfind("mouse", 0) == 0) {
                    script.Click(std::atoi(in.c_str() + 5));
                } else {
                    Type(in);
                }
            } else {
                if (atEnd) atEnd();
                platform::PushKey(27);
            }
        };
        RunView(kind);
    }

    // Runs a view with the script's own step.
    void RunView(SkyViewKind kind) {
        script.frames = 0;
        ViewSettings view = View();
        EXPECT_EQ(RunSkyView(kind, Catalogues{&sentinel, cometList}, TestObserver(), Clock(),
                             view),
                  0);
        viewAzimuth = view.viewAzimuth;
        edges = view.map;
    }

    static Observer TestObserver() {
        Observer observer;
        observer.longitude = 93.21;
        observer.latitude = 45.05;
        observer.timeZone = 6;
        return observer;
    }
    SimClock Clock() const {
        return SimClock{UtInstant{year, month, day, hour, 0, 0}, updateMode, updateRate,
                        EphemerisModel::Classic};
    }
    ViewSettings View() const {
        ViewSettings view;
        view.viewAzimuth = viewAzimuth;
        view.map = edges;
        view.trails = trails;
        view.enlarged = enlarge;
        std::copy(std::begin(showBody), std::end(showBody), view.showBody);
        view.showComets = menuParameters.displayComets;
        return view;
    }

    bool MarkerStands() const { return platform::GetPixel(kMarkerX, kMarkerY) == 15; }

    FrameScript script;
    StarRecord sentinel;
    CometRecord* savedComets = nullptr;
    int showBody[kBodySlots] = {};
    double viewAzimuth = 180.0;
    MapEdges edges{8.0, 2.0, 30.0, -30.0};
    int trails = 0;
    int month = 1, day = 1, year = 1990, hour = 18;
    int updateMode = 1, updateRate = 0;
    int enlarge = 0;
};

TEST_F(SkyViewTest, HorizonTurnsByFortyFiveDegreesAcrossNorth) {
    struct Case { double from; const char* key; double to; };
    const Case cases[] = {
        {0.0, "<Left>", 315.0}, {315.0, "<Right>", 0.0}, {180.0, "K", 135.0},
        {180.0, "M", 225.0},    {90.0, "mouse5", 45.0},  {90.0, "mouse6", 135.0},
        {180.0, "<Up>", 180.0}, {180.0, "+", 180.0},
    };
    for (const Case& c : cases) {
        viewAzimuth = c.from;
        Run(kHorizonView, {c.key});
        EXPECT_EQ(viewAzimuth, c.to) << c.from << " " << c.key;
    }
}

TEST_F(SkyViewTest, ZenithIgnoresTurnPanZoomAndAxisInputs) {
    Run(kZenithView,
        {"<Left>", "<Right>", "<Up>", "<Down>", "+", "-", "m", "^G", "mouse5", "mouse6",
         "mouse7", "mouse4", "mouse2"},
        [&] { EXPECT_TRUE(MarkerStands()) << "no redraw"; });
    EXPECT_EQ(viewAzimuth, 180.0);
    EXPECT_EQ(script.Notes(), 0);  // the axis switch beeps only on the Sky Map
}

TEST_F(SkyViewTest, SkyMapMovesWriteTheEdgesBack) {
    struct Case {
        const char* what;
        MapEdges from;
        std::vector<std::string> inputs;
        MapEdges to;
        bool redraw;
    };
    const std::vector<Case> cases = {
        {"pan up stops at the pole", {5, 1, 88, 48}, {"<Up>"}, {5, 1, 90, 50}, true},
        {"pan left across 0 h", {2.25, 19.75, 10, -10}, {"<Left>"}, {3.55, 21.05, 10, -10}, true},
        {"pan right below 0 h", {0.5, 18.0, 10, -10}, {"M"}, {23.2, 16.7, 10, -10}, true},
        {"zoom in at h = 0.5 does nothing", {5, 1, 10.5, 10}, {"+"}, {5, 1, 10.5, 10}, false},
        {"zoom out from 85/5 does nothing", {8, 2, 85, 5}, {"-"}, {8, 2, 85, 5}, false},
        {"zoom out", {8, 2, 30, -30}, {"-"}, {8.6, 1.4, 36, -36}, true},
        {"full map twice restores", {2.25, 19.75, 49, 12}, {"m", "m"}, {2.25, 19.75, 49, 12}, true},
        {"left and centre buttons pan left", {8, 2, 30, -30}, {"mouse5"}, {9.2, 3.2, 30, -30}, true},
        {"after the axis switch they pan up", {8, 2, 30, -30}, {"mouse7", "mouse5"},
         {8, 2, 42, -18}, true},
    };
    for (const Case& c : cases) {
        edges = c.from;
        bool redrawn = false;
        Run(kSkyMapView, c.inputs, [&] { redrawn = !MarkerStands(); });
        EXPECT_NEAR(edges.leftRa, c.to.leftRa, 1e-9) << c.what;
        EXPECT_NEAR(edges.rightRa, c.to.rightRa, 1e-9) << c.what;
        EXPECT_NEAR(edges.topDec, c.to.topDec, 1e-9) << c.what;
        EXPECT_NEAR(edges.bottomDec, c.to.bottomDec, 1e-9) << c.what;
        EXPECT_EQ(redrawn, c.redraw) << c.what;
    }
}

// Several polls per frame: a few stars that never leave the picture.
class SkyViewWithStars : public SkyViewTest {
protected:
    void SetUp() override {
        SkyViewTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            stars[i].displayClass = 13;
            stars[i].rightAscension = 6.0f;
            stars[i].declination = 80.0f + i;
            stars[i].next = i < 2 ? &stars[i + 1] : nullptr;
        }
        sentinel.next = &stars[0];
    }
    StarRecord stars[3];
};

struct PickCall {
    int count = 0;
    SkyViewKind kind = -1;
    double direction = 0.0;
};
PickCall pickCall;

void RecordPick(SkyViewKind kind, const PickContext& context) {
    ++pickCall.count;
    pickCall.kind = kind;
    pickCall.direction = context.view.viewAzimuth;
    EXPECT_EQ(context.zoom, 0);
}

TEST_F(SkyViewWithStars, WhilePickModeIsPendingMostKeysWait) {
    pickCall = PickCall{};
    skyViewHooks.runPickMode = RecordPick;
    // p and four held-back keys reach the polls of one frame, before pick mode.
    script.onFrame = [&](int frame) {
        if (frame == 1) {
            platform::PutPixel(kMarkerX, kMarkerY, 15);
            for (const char* k : {"p", "K", "t", "l"}) Type(k);
        }
        if (frame == 2) {
            EXPECT_EQ(pickCall.count, 1);
            EXPECT_TRUE(MarkerStands()) << "t and the arrow did not redraw";
            Type("K");  // no longer pending: turns
        }
        if (frame == 4) platform::PushKey(27);
    };
    RunView(kHorizonView);
    skyViewHooks.runPickMode = nullptr;
    EXPECT_EQ(pickCall.kind, kHorizonView);
    EXPECT_EQ(pickCall.direction, 180.0);
    EXPECT_EQ(viewAzimuth, 135.0);
}

int findResult = 0;
int FakeFind(SkyViewKind kind, const Catalogues&, const Observer&, const SkyInstant&,
             MapEdges& edges, ViewSettings&) {
    EXPECT_EQ(kind, kSkyMapView);
    if (findResult == 2) {  // brought the object in by moving the map
        edges.leftRa = 20.0;
        edges.rightRa = 14.0;
    }
    return findResult;
}

TEST_F(SkyViewTest, ObjectSearchAsksForPickModeAndMayMoveTheMap) {
    skyViewHooks.runPickMode = RecordPick;
    skyViewHooks.findObjectByName = FakeFind;
    struct Case { int result; int picks; bool redraw; double left; };
    const Case cases[] = {{0, 0, false, 8.0}, {1, 1, false, 8.0}, {2, 1, true, 20.0}};
    for (const Case& c : cases) {
        pickCall = PickCall{};
        findResult = c.result;
        edges = MapEdges{8.0, 2.0, 30.0, -30.0};
        bool redrawn = false;
        Run(kSkyMapView, {"f"}, [&] { redrawn = !MarkerStands(); });
        EXPECT_EQ(pickCall.count, c.picks) << c.result;
        EXPECT_EQ(redrawn, c.redraw) << c.result;
        EXPECT_EQ(edges.leftRa, c.left) << c.result;
    }
    skyViewHooks = SkyViewHooks{};
}

TEST_F(SkyViewWithStars, TwoStarsOnOnePixelShowOnlyTheFirst) {
    viewAzimuth = 0.0;  // facing the pole, where the stars stand
    stars[1].declination = stars[0].declination;
    Run(kHorizonView, {}, [&] {
        EXPECT_NE(stars[0].screenX, -1);
        EXPECT_EQ(stars[1].screenX, -1);
        EXPECT_NE(stars[2].screenX, -1);
    });
}

// The center of the time line's text, or -1 when no such line is shown.
int TimeLineCentre(const char* ending) {
    for (const platform::ShownText& t : platform::ShownTextEntries()) {
        if (t.top == 0 && t.text.size() > 20 &&
            t.text.compare(t.text.size() - std::string(ending).size(), std::string::npos,
                           ending) == 0) {
            return (t.left + t.right + 1) / 2;
        }
    }
    return -1;
}

TEST_F(SkyViewTest, TrailsKeepTheStartTimeLeftAndTheCurrentTimeRight) {
    trails = 1;
    updateMode = kUpdateMinutes;
    updateRate = 1;
    std::vector<std::vector<std::string>> lines;
    script.onFrame = [&](int frame) {
        std::vector<std::string> shown;
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.top == 0 && t.text.size() > 20) shown.push_back(t.text);
        lines.push_back(shown);
        if (frame == 3) Type("t");  // trails off: one centred line
        if (frame == 5) platform::PushKey(27);
    };
    RunView(kHorizonView);
    ASSERT_EQ(lines.size(), 5u);
    // Frame 1: the start time at the left; 2 and 3: start and current time.
    EXPECT_EQ(lines[0], (std::vector<std::string>{" 1/01/1990  12:00:00    "}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{" 1/01/1990  12:00:00    ",
                                                  " 1/01/1990  12:01:00    "}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{" 1/01/1990  12:00:00    ",
                                                  " 1/01/1990  12:02:00    "}));
    EXPECT_EQ(lines[4], (std::vector<std::string>{" 1/01/1990  12:04:00    "}));
}

TEST_F(SkyViewTest, TimeLinePositionsByKind) {
    trails = 1;
    script.onFrame = [&](int frame) {
        if (frame == 1) {
            EXPECT_EQ(TimeLineCentre("    "), 639 * 5 / 16);
            Type("t");  // read in frame 2; frame 3 is redrawn without trails
        }
        if (frame == 3) {
            EXPECT_EQ(TimeLineCentre("    "), 639 / 2);
            Type("s");  // sidereal time, drawn at once in frame 4
        }
        if (frame == 4) {
            EXPECT_EQ(TimeLineCentre("Sidereal"), 639 / 2);
            EXPECT_EQ(script.Notes(), 3);  // one beep of three notes
            Type("s");
        }
        if (frame == 5) {
            EXPECT_EQ(TimeLineCentre("    "), 639 / 2);
            platform::PushKey(27);
        }
    };
    RunView(kHorizonView);
}

TEST_F(SkyViewTest, ClockCopyReadsTheComputerClockOnlyInModeZero) {
    updateMode = 0;
    std::vector<std::string> seen;
    script.onFrame = [&](int frame) {
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.top == 0 && t.text.size() > 20) seen.push_back(t.text);
        script.wallClock.hour = 6 + frame;  // the wall clock moves on between frames
        if (frame == 3) platform::PushKey(27);
    };
    RunView(kHorizonView);
    // Local civil time (zone 6, no DST in January): the wall clock itself.
    EXPECT_EQ(seen, (std::vector<std::string>{" 1/01/1990   6:00:00    ",
                                              " 1/01/1990   7:00:00    ",
                                              " 1/01/1990   8:00:00    "}));
    updateMode = kUpdateHours;
    updateRate = 0;  // the instant stays while the display keeps drawing
    seen.clear();
    RunView(kHorizonView);
    for (const std::string& s : seen) EXPECT_EQ(s, " 1/01/1990  12:00:00    ");
}

TEST_F(SkyViewTest, OnlyBodiesFlaggedExactlyOneArePlotted) {
    edges = MapEdges{23.99, 0.0, 180.0, -180.0};  // the whole sky
    auto litInsideMap = [] {
        int lit = 0;
        for (int y = 11; y < 448; ++y)
            for (int x = 77; x < 562; ++x) lit += platform::GetPixel(x, y) != 0;
        return lit;
    };
    int lit = -1;
    showBody[kMars] = 2;
    Run(kSkyMapView, {}, [&] { lit = litInsideMap(); });
    EXPECT_EQ(lit, 1);  // the test's marker only
    showBody[kMars] = 1;
    Run(kSkyMapView, {}, [&] { lit = litInsideMap(); });
    EXPECT_EQ(lit, 1 + 5);  // and Mars
}

TEST_F(SkyViewWithStars, SkyMapRedrawLeavesNoSymbolPixelsOnTheRectangle) {
    // An enlarged bright star just inside the right edge: its symbol reaches
    // the rectangle (x 562) and the margin beside it (x 563). The key is read
    // before the first star, and only that one is plotted again before the
    // redraw.
    enlarge = 1;
    stars[1].displayClass = 11;
    stars[1].rightAscension = 2.0185f;
    stars[1].declination = 0.0f;
    stars[1].next = nullptr;
    edges = MapEdges{8.0, 2.0, 30.0, -30.0};
    script.onFrame = [&](int frame) {
        if (frame == 1) {
            ASSERT_EQ(stars[1].screenX, 561);
            EXPECT_EQ(platform::GetPixel(563, stars[1].screenY), 15);
            Type("m");  // the full map: the star moves away from the edge
        }
        if (frame == 3) {
            for (int y = 226; y <= 232; ++y) {
                EXPECT_EQ(platform::GetPixel(562, y), 8) << y;
                EXPECT_EQ(platform::GetPixel(563, y), 0) << y;
            }
            Type("m");
        }
        if (frame == 5) platform::PushKey(27);
    };
    RunView(kSkyMapView);
}

// After many frames of a fast clock without trails the picture holds the
// frame, the labels and the symbols at their current places only: erasing
// every current symbol leaves exactly a freshly drawn empty frame.
class SkyViewResidue : public SkyViewTest {
protected:
    void Check(SkyViewKind kind) {
        std::vector<StarRecord> stars(1500);
        unsigned seed = 12345;
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        for (std::size_t i = 0; i < stars.size(); ++i) {
            stars[i].rightAscension = static_cast<float>(next() % 24000) / 1000.0f;
            stars[i].declination = static_cast<float>(next() % 180000) / 1000.0f - 90.0f;
            stars[i].displayClass = static_cast<std::int8_t>(11 + next() % 3);
            stars[i].next = i + 1 < stars.size() ? &stars[i + 1] : nullptr;
        }
        stars[7] = stars[6];  // a pair on one pixel
        stars[7].next = &stars[8];
        sentinel.next = &stars[0];
        CometRecord comet;
        comet.kind = 16;
        comet.perihelionTime = 1990.2;
        comet.period = 5.0;
        comet.semiMajorAxis = 2.9;
        comet.eccentricity = 0.6;
        comet.inclination = 10.0;
        cometList = &comet;
        for (int& b : showBody) b = 1;
        updateMode = kUpdateDays;
        updateRate = 60;
        edges = MapEdges{23.99, 0.0, 180.0, -180.0};
        const int frames = 40;
        std::vector<std::uint8_t> residue, reference;
        script.onFrame = [&](int frame) {
            if (frame < frames) return;
            // The instant of this frame: the clock has already stepped past it.
            int mo = month, d = day, y = year, h = hour, mi = 0, s = 0;
            for (int k = 1; k < frame; ++k) StepClock(mo, d, y, h, mi, s, updateMode, updateRate);
            EraseBodies(kind, ToDayNumber(mo, d, y, h, mi, s), DecimalHours(h, mi, s));
            for (StarRecord& st : stars)
                if (st.screenX != -1) ReplotBody(st.screenX, st.screenY, st.displayClass, 0, 0, 0);
            if (comet.screenX != -1) ReplotBody(comet.screenX, comet.screenY, 16, 0, 0, 0);
            residue = Snapshot();
            ClearScreen();
            if (kind == kHorizonView) DrawHorizonFrame(viewAzimuth, updateMode, updateRate);
            if (kind == kZenithView) DrawZenithFrame(updateMode, updateRate);
            if (kind == kSkyMapView) {  // as the view draws it: the first call, a redraw
                for (int first : {1, 0}) {
                    DrawSkyMapFrame(first, updateMode, updateRate, edges.leftRa, edges.rightRa,
                                    edges.topDec, edges.bottomDec);
                }
            }
            CivilHour civil;
            DrawTimeLine(mo, d, y, UtToCivil(UtInstant{y, mo, d, h, mi, s}, TestObserver(), civil),
                         2, DstRule::Us);
            reference = Snapshot();
            platform::PushKey(27);
        };
        ViewSettings view = View();
        view.trails = 0;
        view.enlarged = 0;
        RunSkyView(kind, Catalogues{&sentinel, cometList}, TestObserver(), Clock(), view);
        edges = view.map;
        cometList = nullptr;
        ASSERT_EQ(residue.size(), reference.size());
        int differing = 0;
        for (std::size_t i = 0; i < residue.size(); ++i) differing += residue[i] != reference[i];
        EXPECT_EQ(differing, 0) << "kind " << kind;
        EXPECT_EQ(stars[7].screenX, -1) << "the second star on one pixel is held back";
    }

    // Erases the Sun, Moon and planets where this frame drew them.
    void EraseBodies(SkyViewKind kind, DayNumber dayNumber, double ut) {
        for (int body = 0; body < kBodySlots; ++body) {
            if (body == kEarth) continue;
            const BodyPlace place = PlaceOfBody(
                static_cast<BodyId>(body),
                MakeSkyInstant(dayNumber, ut, TestObserver(), EphemerisModel::Classic),
                TestObserver());
            const double phase = body == kSun ? 0.0 : place.phase;
            const double ra = place.rightAscension, dec = place.declination;
            double alt = 0, az = 0;
            EquatorialToHorizontal(ra, dec, TestObserver(), dayNumber, ut, alt, az);
            int x = -1, y = -1;
            const PlotMark pointOnly;
            if (kind == kHorizonView) PlotHorizon(alt, az, viewAzimuth, pointOnly, x, y);
            if (kind == kZenithView) PlotZenith(alt, az, View().zenithViewAngle, pointOnly, x, y);
            if (kind == kSkyMapView) PlotSkyMap(ra, dec, edges, pointOnly, x, y);
            if (x != -1) ReplotBody(x, y, body, 0, static_cast<int>(phase), 0);
        }
    }
};

TEST_F(SkyViewResidue, Horizon) { Check(kHorizonView); }
TEST_F(SkyViewResidue, Zenith) { Check(kZenithView); }
TEST_F(SkyViewResidue, SkyMap) { Check(kSkyMapView); }

}  // namespace
