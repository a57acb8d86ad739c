// Modes: screen facts, colour masking, start and end of graphics.
#include <cstring>

#include "platform/console.h"
#include "screen_fixture.h"
#include "stand_in/stand_in_backend.h"

namespace {

using namespace platform;

// One row of expectations per supported driver and mode pair.
struct ModeCase {
    int driver, mode, width, height, maxColour, paletteSize;
    const char* name;
};

const ModeCase kModes[] = {
    {kVga, kVgaHi, 640, 480, 15, 16, "640 x 480 VGA"},
    {kEga, kEgaHi, 640, 350, 15, 16, "640 x 350 EGA"},
    {kEgaMono, kEgaMonoMode, 640, 350, 1, 2, "640 x 350 EGA MONO"},
    {kCga, kCgaC1, 320, 200, 3, 4, "320 x 200 CGA C1"},
    {kCga, kCgaHi, 640, 200, 1, 2, "640 x 200 CGA"},
    {kHercMono, kHercMonoHi, 720, 348, 1, 2, "720 x 348 HERCULES"},
    {kIbm8514, kIbm8514Lo, 640, 480, 255, 256, "640 x 480 8514"},
    {kIbm8514, kIbm8514Hi, 1024, 768, 255, 256, "1024 x 768 8514"},
};

// Modes are opened one after another with no close in between, so each OpenGraphics must replace
// the previous mode and reset its state. EndGraphics runs only once, at the end.
TEST(AdapterModes, EachModeReportsItsFactsAndA43Picture) {
    for (const ModeCase& m : kModes) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(OpenGraphics(m.driver, m.mode), kGraphicsOk);
        EXPECT_TRUE(GraphicsOpen());
        EXPECT_EQ(MaxX(), m.width - 1);
        EXPECT_EQ(MaxY(), m.height - 1);
        EXPECT_EQ(ScreenWidth(), m.width);
        EXPECT_EQ(ScreenHeight(), m.height);
        EXPECT_EQ(MaxColour(), m.maxColour);
        EXPECT_EQ(PaletteSize(), m.paletteSize);
        EXPECT_STREQ(ModeName(), m.name);
        EXPECT_LE(std::strlen(ModeName()), 19u);
        EXPECT_EQ(CurrentDriver(), m.driver);
        EXPECT_EQ(CurrentMode(), m.mode);
        int xa = 0, ya = 0;
        GetAspectRatio(xa, ya);
        // xa is fixed at 10000 and ya carries the ratio. For 320x200, 0.75 * 320 / 200 = 1.2, so
        // ya must be 12000.
        EXPECT_EQ(xa, 10000);
        // width pixels of w/h aspect fill 4/3 of the height.
        EXPECT_NEAR(static_cast<double>(ya) / xa, 0.75 * m.width / m.height, 1e-4);
        // Fresh state: blank screen, largest colour, full-screen clipped viewport.
        EXPECT_EQ(GetColour(), m.maxColour);
        // A count of 0 means no pixel on the whole screen is non-zero.
        EXPECT_EQ(adapter_test::LitBox().count, 0);
        int l, t, r, b;
        bool clip = false;
        GetViewport(l, t, r, b, clip);
        EXPECT_EQ(l, 0);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(r, m.width - 1);
        EXPECT_EQ(b, m.height - 1);
        EXPECT_TRUE(clip);
    }
    EndGraphics();
}

// Detection settles on VGA high. Opening with kDetect and mode 0 must then pick that same pair.
TEST(AdapterModes, DetectionReportsVgaHigh) {
    int driver = -1, mode = -1;
    DetectAdapter(driver, mode);
    EXPECT_EQ(driver, kVga);
    EXPECT_EQ(mode, kVgaHi);
    ASSERT_EQ(OpenGraphics(kDetect, 0), kGraphicsOk);
    EXPECT_EQ(CurrentDriver(), kVga);
    EXPECT_EQ(CurrentMode(), kVgaHi);
    EndGraphics();
}

TEST(AdapterModes, UnknownPairsFailAndChangeNothing) {
    ASSERT_EQ(OpenGraphics(kEga, kEgaHi), kGraphicsOk);
    PutPixel(3, 4, 9);
    // A known driver with an unknown mode gives kGraphicsInvalidMode. Drivers with no mode table
    // here give kGraphicsNotDetected.
    EXPECT_EQ(OpenGraphics(kVga, 7), kGraphicsInvalidMode);
    EXPECT_EQ(OpenGraphics(kMcga, 0), kGraphicsNotDetected);
    EXPECT_EQ(OpenGraphics(kPc3270, 0), kGraphicsNotDetected);
    // After the failed opens, the EGA mode is still current, with its height and the pixel drawn
    // earlier.
    EXPECT_EQ(CurrentDriver(), kEga);
    EXPECT_EQ(MaxY(), 349);
    EXPECT_EQ(GetPixel(3, 4), 9);
    EndGraphics();
}

// Colours above the mode's largest colour lose their high bits.
TEST(AdapterModes, ColoursAreMaskedToTheMode) {
    struct Case {
        int driver, mode, colour, stored;
    };
    // Each colour is ANDed down to the mode's largest colour. For example 14 & 3 = 2 and 12 & 3 =
    // 0 in CGA C1, 31 & 15 = 15 in VGA, and 300 & 255 = 44 on the 8514.
    const Case cases[] = {
        {kCga, kCgaHi, 15, 1},      {kCga, kCgaHi, 14, 0},    {kHercMono, 0, 7, 1},
        {kEgaMono, 0, 8, 0},        {kCga, kCgaC1, 14, 2},    {kCga, kCgaC1, 7, 3},
        {kCga, kCgaC1, 12, 0},      {kVga, kVgaHi, 31, 15},   {kIbm8514, 0, 300, 44},
    };
    // The mask is checked through four paths: a pixel, the current colour, a one-point line and a
    // solid bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.driver << "/" << c.mode << " colour " << c.colour);
        ASSERT_EQ(OpenGraphics(c.driver, c.mode), kGraphicsOk);
        PutPixel(1, 1, c.colour);
        EXPECT_EQ(GetPixel(1, 1), c.stored);
        SetColour(c.colour);
        EXPECT_EQ(GetColour(), c.stored);
        // A line from a point to itself draws that single pixel in the current colour.
        Line(5, 5, 5, 5);
        EXPECT_EQ(GetPixel(5, 5), c.stored);
        SetFillPattern(kSolidFill, c.colour);
        Bar(10, 10, 12, 12);
        EXPECT_EQ(GetPixel(11, 11), c.stored);
    }
    EndGraphics();
}

TEST(AdapterModes, PalettesOfTwoFourAndSixteenColourModes) {
    // Packs the palette entry as 0xRRGGBB for comparison.
    auto rgb = [](int index) {
        std::uint8_t r, g, b;
        PaletteRgb(index, r, g, b);
        return (r << 16) | (g << 8) | b;
    };
    ASSERT_EQ(OpenGraphics(kCga, kCgaC1), kGraphicsOk);
    EXPECT_EQ(rgb(0), 0x000000);
    EXPECT_EQ(rgb(1), 0x55FFFF);
    EXPECT_EQ(rgb(2), 0xFF55FF);
    EXPECT_EQ(rgb(3), 0xFFFFFF);
    // Two-colour modes map 0 to black and 1 to white.
    ASSERT_EQ(OpenGraphics(kHercMono, 0), kGraphicsOk);
    EXPECT_EQ(rgb(0), 0x000000);
    EXPECT_EQ(rgb(1), 0xFFFFFF);
    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
    // Sixteen-colour modes use the standard text palette: 4 is 0xAA0000 and 14 is 0xFFFF55.
    EXPECT_EQ(rgb(4), 0xAA0000);
    EXPECT_EQ(rgb(14), 0xFFFF55);
    EndGraphics();
}

TEST(AdapterModes, CloseReturnsToAClearedTextScreenAndTellsTheBackend) {
    stand_in::Backend backend;  // counts the mode changes
    SetTextMode();
    ConsoleWrite("left over");
    // The count is zeroed after the text screen is prepared, so only the changes made by opening
    // and closing graphics are counted.
    backend.modeChanges = 0;

    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
    EXPECT_GE(backend.modeChanges, 1);
    const int afterOpen = backend.modeChanges;
    EndGraphics();
    EXPECT_FALSE(GraphicsOpen());
    EXPECT_GT(backend.modeChanges, afterOpen);
    // Closing clears the text screen. Only the low byte of each cell, the character, is checked,
    // so "left over" must be gone whatever the attributes are.
    for (int i = 0; i < kConsoleColumns * kConsoleRows; ++i) {
        ASSERT_EQ(ConsoleCells()[i] & 0xFF, ' ') << "cell " << i;
    }
    int column = 0, row = 0;
    CursorPosition(column, row);
    // The cursor returns home, at 1-based column 1, row 1.
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);

    // Closing again, and text mode set while graphics are open, do not loop.
    const int afterClose = backend.modeChanges;
    EndGraphics();
    // Ending graphics when none are open must not change mode again.
    EXPECT_EQ(backend.modeChanges, afterClose);
    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
    // Setting text mode while graphics are open also closes graphics.
    SetTextMode();
    EXPECT_FALSE(GraphicsOpen());
    // Detaches the backend before the local object is destroyed.
    InstallBackend(nullptr);
}

// A pixel, a text and a clear each must move the framebuffer generation counter forward.
TEST(AdapterModes, EveryChangeAdvancesTheGeneration) {
    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
    std::uint64_t g = FramebufferGeneration();
    PutPixel(0, 0, 1);
    EXPECT_GT(FramebufferGeneration(), g);
    g = FramebufferGeneration();
    OutTextXY(10, 10, "x");
    EXPECT_GT(FramebufferGeneration(), g);
    g = FramebufferGeneration();
    ClearDevice();
    EXPECT_GT(FramebufferGeneration(), g);
    EndGraphics();
}

}  // namespace
