// The title screen drawn on the emulated PC: the layered name per adapter,
// the status lines per option, the ball's path and its clean-up, the star
// field's seed and the pauses.
#include "devices/devices.h"
#include "textui/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>

#include "platform/system.h"
#include "title_fixture.h"

namespace title_test {
namespace {

int CentreX(const platform::ShownText& t) { return (t.left + t.right + 1) / 2; }
int CentreY(const platform::ShownText& t) { return (t.top + t.bottom + 1) / 2; }

// ------------------------------------------------------------- the name --

struct NameCase {
    const char* name;
    ForcedMode mode;
    int layers;
};

class TitleName : public TitleTest, public ::testing::WithParamInterface<NameCase> {};

// Each layer is drawn twice, one pixel apart, and the next lies 8 pixels
// right of and below it; only EGA and VGA get four layers.
TEST_P(TitleName, LayersStackEightPixelsApart) {
    Start(GetParam().mode);
    ShowTitleScreen(1);
    const std::vector<platform::ShownText> name = Shown("Velara");
    ASSERT_EQ(name.size(), std::size_t(2 * GetParam().layers));
    EXPECT_NEAR(CentreX(name[0]), screenInfo.maxX / 2, 1);
    EXPECT_NEAR(CentreY(name[0]), screenInfo.maxY / 4, 1);
    for (std::size_t k = 1; k < name.size(); ++k) {
        const int shift = 8 * int(k / 2) + int(k % 2);
        EXPECT_EQ(name[k].left, name[0].left + shift) << "drawing " << k;
        EXPECT_EQ(name[k].top, name[0].top + shift) << "drawing " << k;
        EXPECT_EQ(name[k].right - name[k].left, name[0].right - name[0].left);
    }
}

INSTANTIATE_TEST_SUITE_P(Title, TitleName,
                         ::testing::Values(NameCase{"Vga", ForcedMode::Vga, 4},
                                           NameCase{"Ega", ForcedMode::Ega, 4},
                                           NameCase{"EgaMono", ForcedMode::EgaMono, 1},
                                           NameCase{"Cga", ForcedMode::Cga, 1},
                                           NameCase{"Hercules", ForcedMode::Hercules, 1},
                                           NameCase{"Ibm8514Low", ForcedMode::Ibm8514Low, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleTest, VgaNameLayersAreBlueLightBlueCyanLightCyanFrom319By119) {
    Start(ForcedMode::Vga);
    ShowTitleScreen(1);
    const std::vector<platform::ShownText> name = Shown("Velara");
    ASSERT_EQ(name.size(), 8u);
    const int colours[4] = {1, 9, 3, 11};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(CentreX(name[2 * i]), 319 + 8 * i, 1) << "layer " << i;
        EXPECT_NEAR(CentreY(name[2 * i]), 119 + 8 * i, 1) << "layer " << i;
        EXPECT_EQ(name[2 * i].colour, colours[i]);
        EXPECT_EQ(name[2 * i + 1].colour, colours[i]);
    }
}

// ----------------------------------------------------- the status lines --

struct StatusCase {
    const char* name;
    int dst, european, australian, mouse;
    const char* dstLine;
    const char* mouseLine;
};

class StatusLines : public TitleTest, public ::testing::WithParamInterface<StatusCase> {};

// Centred, bottom-aligned on maxY - 15, - 30, - 45 and - 60, light red; the
// version line centred at the top in cyan.
TEST_P(StatusLines, ReportTheOptionsTheModeAndTheMouse) {
    const StatusCase& c = GetParam();
    startOptions.dstCorrection = c.dst;
    startOptions.europeanDst = c.european;
    startOptions.australianDst = c.australian;
    SetMousePresent(c.mouse != 0);
    Start(ForcedMode::Vga);
    ShowTitleScreen(1);

    const struct {
        const char* text;
        int bottom;
    } lines[] = {
        {c.dstLine, 479 - 15},
        {"Math Coprocessor Active", 479 - 30},
        {"640 x 480 VGA - 16 colors", 479 - 45},
        {c.mouseLine, 479 - 60},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        const std::vector<platform::ShownText> shown = Shown(line.text);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].bottom, line.bottom);
        EXPECT_EQ(shown[0].bottom - shown[0].top, 7) << "bitmap font, normal size";
        EXPECT_NEAR(CentreX(shown[0]), 319, 1);
        EXPECT_EQ(shown[0].colour, 12);
    }
    const std::vector<platform::ShownText> version = Shown("Version 14.11");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].top, 5);
    EXPECT_NEAR(CentreX(version[0]), 319, 1);
    EXPECT_EQ(version[0].colour, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Title, StatusLines,
    ::testing::Values(
        StatusCase{"Disabled", 0, 1, 0, 0, "Daylight Savings Time Correction DISABLED", "Mouse NOT Installed"},
        StatusCase{"European", 1, 1, 0, 1, "European Daylight Savings Time Correction", "Mouse Installed"},
        StatusCase{"EuropeanBeforeAustralian", 1, 1, 1, 1, "European Daylight Savings Time Correction",
                   "Mouse Installed"},
        StatusCase{"Australian", 1, 0, 1, 0, "Australian Daylight Savings Time Correction", "Mouse NOT Installed"},
        StatusCase{"US", 1, 0, 0, 1, "U.S. Daylight Savings Time Correction", "Mouse Installed"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- the ball --

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The pixels that differ between two screens, as a bounding box (Box{} when
// none differs).
Box Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
    Box box{1 << 20, 1 << 20, -1, -1};
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const int x = int(i) % width, y = int(i) / width;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box.right < 0 ? Box{} : box;
}

struct BallCase {
    const char* name;
    ForcedMode mode;
    int target, radius, steps;
};

class Ball : public TitleTest, public ::testing::WithParamInterface<BallCase> {};

// The ball (a box of 2r + 1 pixels) steps 2r to the right along the line
// from the top-left corner to the target, one step per 10 ms, until its x
// passes the target; its last place then gets the corner's background.
TEST_P(Ball, CrossesInStepsOfItsDiameterAndLeavesNothingBehind) {
    const BallCase& c = GetParam();
    Start(c.mode);
    const int width = screenInfo.maxX + 1;
    std::vector<std::vector<std::uint8_t>> steps;   // at each 5 ms pause
    std::vector<std::uint8_t> before, after;        // around the animation
    backend.onSleep = [&](int ms) {
        if (ms == 5) {
            steps.push_back(Screen());
        } else if (steps.empty()) {
            before = Screen();
        } else if (after.empty()) {
            after = Screen();
        }
    };
    ShowTitleScreen(1);
    backend.onSleep = nullptr;

    ASSERT_EQ(steps.size(), std::size_t(2 * c.steps));
    const int d = 2 * c.radius;
    const int v = screenInfo.maxY / 2 + 5;
    auto place = [&](int j) {
        const int x = d * j;
        const int y = int(double(v) / c.target * x);
        return Box{x, y, x + d, y + d};
    };
    // Between the two pauses of step j the ball is erased at its place j - 1.
    for (int j = 1; j <= c.steps; ++j) {
        EXPECT_EQ(Changed(steps[2 * j - 2], steps[2 * j - 1], width), place(j - 1)) << "step " << j;
    }
    const Box last = place(c.steps);
    EXPECT_LE(last.left - d, c.target);
    EXPECT_GT(last.left, c.target);

    // Afterwards the screen is as before, but for the corner's box copied
    // over the last place.
    std::vector<std::uint8_t> want = before;
    for (int y = 0; y <= d; ++y) {
        for (int x = 0; x <= d; ++x) want[(last.top + y) * width + last.left + x] = before[y * width + x];
    }
    EXPECT_EQ(Changed(after, want, width), Box{});
}

INSTANTIATE_TEST_SUITE_P(Title, Ball,
                         ::testing::Values(BallCase{"Vga", ForcedMode::Vga, 426, 3, 72},
                                           BallCase{"Cga", ForcedMode::Cga, 212, 1, 107}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------- the pauses --

struct PauseCase {
    const char* name;
    int quick;
    std::int64_t total, afterVersion;
};

class Pauses : public TitleTest, public ::testing::WithParamInterface<PauseCase> {};

// Half a second after the name, the ball's 72 steps of 10 ms, half a second
// before the status lines, and 2 s once the version shows unless quick.
TEST_P(Pauses, TwoSecondsAfterTheVersionUnlessQuick) {
    Start(ForcedMode::Vga);
    std::int64_t afterVersion = 0;
    backend.onSleep = [&](int ms) {
        if (!Shown("Version 14.11").empty()) afterVersion += ms;
    };
    ShowTitleScreen(GetParam().quick);
    EXPECT_EQ(backend.sleptMs, GetParam().total);
    EXPECT_EQ(afterVersion, GetParam().afterVersion);
}

INSTANTIATE_TEST_SUITE_P(Title, Pauses,
                         ::testing::Values(PauseCase{"Quick", 1, 500 + 720 + 500, 0},
                                           PauseCase{"Normal", 0, 500 + 720 + 500 + 2000, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------- the star field --

// The generator is seeded with the wall clock as seconds since 1970, as the
// C library's time() counts them: the same clock gives the same field.
TEST_F(TitleTest, StarFieldIsSeededFromTheClock) {
    Start(ForcedMode::Vga);
    backend.wallClock = {1990, 1, 1, 12, 0, 0};
    DrawStarField(500);
    const std::vector<std::uint8_t> drawn = Screen();

    std::tm when{};
    when.tm_year = 90;
    when.tm_mon = 0;
    when.tm_mday = 1;
    when.tm_hour = 12;
    std::srand(static_cast<unsigned>(timegm(&when)));
    std::vector<std::uint8_t> want(drawn.size(), 0);
    const int colours[3] = {15, 7, 8};
    for (int i = 0; i < 500; ++i) {
        const int x = std::rand() % 639;
        const int y = std::rand() % 479;
        want[y * 640 + x] = std::uint8_t(colours[i % 3]);
    }
    EXPECT_EQ(drawn, want);

    ClearScreen();
    backend.wallClock.second = 1;
    DrawStarField(500);
    EXPECT_NE(Screen(), drawn) << "a second later, another field";
}

// Stars never fall on the last column or row.
TEST_F(TitleTest, StarFieldKeepsOffTheLastColumnAndRow) {
    Start(ForcedMode::Cga);
    DrawStarField(5000);
    const std::vector<std::uint8_t> screen = Screen();
    int lit = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (screen[y * 320 + x] == 0) continue;
            ++lit;
            EXPECT_LT(x, 319);
            EXPECT_LT(y, 199);
        }
    }
    EXPECT_GT(lit, 1000);
}

}  // namespace
}  // namespace title_test
