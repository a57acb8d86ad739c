/*
 * Each test starts graphics in a forced mode through the fixture, draws through the device
 * routines and checks the framebuffer or the recorded text entries. It covers screen info for each
 * mode, colour folding of plotted pixels, exclusive-or plotting, text scale and colour on CGA,
 * bitmap text size and flood-fill borders. TearDown clears exclusive-or plotting and closes
 * graphics, so each Start begins from the defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics_fixture.h"

namespace {

using devices_test::GraphicsTest;

TEST_F(GraphicsTest, StartGraphicsFillsScreenInfoForEachForcedMode) {
    struct Case {
        ForcedMode forced;
        int driver, mode, maxX, maxY, colourCount;
    } cases[] = {
        {ForcedMode::Vga, platform::kVga, platform::kVgaHi, 639, 479, 16},
        {ForcedMode::Ega, platform::kEga, platform::kEgaHi, 639, 349, 16},
        {ForcedMode::EgaMono, platform::kEgaMono, platform::kEgaMonoMode, 639, 349, 2},
        {ForcedMode::Cga, platform::kCga, platform::kCgaC1, 319, 199, 4},
        {ForcedMode::CgaMono, platform::kCga, platform::kCgaHi, 639, 199, 2},
        {ForcedMode::Hercules, platform::kHercMono, platform::kHercMonoHi, 719, 347, 2},
        {ForcedMode::Ibm8514Low, platform::kIbm8514, platform::kIbm8514Lo, 639, 479, 256},
        {ForcedMode::Ibm8514High, platform::kIbm8514, platform::kIbm8514Hi, 1023, 767, 256},
        // Nothing forced: detection finds VGA and its recommended mode.
        {ForcedMode::None, platform::kVga, platform::kVgaHi, 639, 479, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.forced));
        Start(c.forced);
        EXPECT_EQ(screenInfo.driver, c.driver);
        EXPECT_EQ(screenInfo.mode, c.mode);
        EXPECT_EQ(screenInfo.maxX, c.maxX);
        EXPECT_EQ(screenInfo.maxY, c.maxY);
        EXPECT_EQ(screenInfo.colourCount, c.colourCount);
        // Every mode fills a 4:3 picture.
        double expectedAspect = 0.75 * (c.maxX + 1) / (c.maxY + 1);
        EXPECT_NEAR(screenInfo.aspectRatio, expectedAspect, 1e-3);
        EXPECT_NEAR(screenInfo.aspectRatio,
                    static_cast<double>(screenInfo.yAspect) / screenInfo.xAspect, 1e-12);
        // The mode name must be non-empty and at most 19 characters.
        EXPECT_GT(std::string(screenInfo.modeName).size(), 0u);
        EXPECT_LE(std::string(screenInfo.modeName).size(), 19u);
    }
}

TEST_F(GraphicsTest, PlotPixelFoldsColoursToTheMode) {
    struct Case {
        ForcedMode forced;
        int colour, shown;  // shown: the pixel value in the mode's framebuffer
    } cases[] = {
        {ForcedMode::Cga, 12, 1},     {ForcedMode::Cga, 10, 2},
        {ForcedMode::Cga, 14, 3},     {ForcedMode::Cga, 7, 3},
        {ForcedMode::CgaMono, 4, 1},  {ForcedMode::Hercules, 9, 1},
        {ForcedMode::Vga, 12, 12},    {ForcedMode::Vga, 0, 0},
    };
    // The framebuffer holds the mode's own pixel value, not the folded colour: on CGA, 7 folds to
    // 15 and shows as 3, 12 folds to 1, and in the two-colour modes any non-zero colour shows as
    // 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.forced) << " colour " << c.colour);
        Start(c.forced);
        PlotPixel(10, 20, c.colour);
        EXPECT_EQ(Pixel(10, 20), c.shown);
    }
}

// Plotting every colour twice over every colour in exclusive-or mode gives
// the screen back; the first plot does change it.
TEST_F(GraphicsTest, XorPlotTwiceRestoresThePixel) {
    for (ForcedMode mode : {ForcedMode::Vga, ForcedMode::Cga, ForcedMode::CgaMono,
                            ForcedMode::EgaMono, ForcedMode::Hercules}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Start(mode);
        // Row under is filled with raw value under across columns 0 to 15, then colour c is
        // plotted at column c of every row, once to change the block and once more to undo it.
        for (int under = 0; under < 16; ++under)
            for (int c = 0; c < 16; ++c) platform::PutPixel(c, under, under);
        std::vector<std::uint8_t> before(platform::Framebuffer(),
                                         platform::Framebuffer() + 16 * platform::ScreenWidth());
        SetXorPlot();
        for (int under = 0; under < 16; ++under)
            for (int c = 0; c < 16; ++c) PlotPixel(c, under, c);
        int changed = 0;
        // Column 0 is skipped because plotting colour 0 with exclusive-or leaves the pixel as it
        // was; the other 15 columns on 16 rows give 16 × 15 = 240 changed pixels.
        for (int under = 0; under < 16; ++under)
            for (int c = 1; c < 16; ++c) changed += Pixel(c, under) != before[under * platform::ScreenWidth() + c];
        EXPECT_EQ(changed, 16 * 15) << "every non-zero colour changes the pixel";
        for (int under = 0; under < 16; ++under)
            for (int c = 0; c < 16; ++c) PlotPixel(c, under, c);
        // Exclusive-or is switched off before the second snapshot, so the comparison reads the
        // block as the two passes left it.
        ClearXorPlot();
        std::vector<std::uint8_t> after(platform::Framebuffer(),
                                        platform::Framebuffer() + 16 * platform::ScreenWidth());
        EXPECT_EQ(after, before);
    }
}

TEST_F(GraphicsTest, XorPlotOffSetsThePixel) {
    // Without exclusive-or plotting, PlotPixel overwrites the pixel: the 5 under it is replaced
    // and a second plot of 9 still leaves 9.
    Start(ForcedMode::Vga);
    platform::PutPixel(3, 3, 5);
    PlotPixel(3, 3, 9);
    PlotPixel(3, 3, 9);
    EXPECT_EQ(Pixel(3, 3), 9);
}

// The text drawn and its size: on the CGA driver DrawText draws at half the
// scale MeasureText reports for the same arguments, in the text colour rule.
TEST_F(GraphicsTest, DrawTextScaleAndColourFollowTheDriver) {
    struct Case {
        ForcedMode forced;
        int colour, shownColour, measuredDivisor;
    } cases[] = {
        {ForcedMode::Vga, 7, 7, 1},
        {ForcedMode::Cga, 7, 2, 2},
        {ForcedMode::CgaMono, 7, 1, 2},
    };
    // DrawText records one shown entry whose width (right - left + 1) must match MeasureText with
    // divisor 1 on VGA and 2 on CGA. The colour follows the text rule: 7 stays 7 on VGA, gives 2
    // on four-colour CGA and shows as 1 on two-colour CGA.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.forced));
        Start(c.forced);
        DrawText(20, 20, "Velara", {.font = 1, .multiplier = 4, .colour = c.colour});
        const auto& shown = platform::ShownTextEntries();
        ASSERT_EQ(shown.size(), 1u);
        int height = 0, width = 0;
        MeasureText("Velara", 1, 0, 4, c.measuredDivisor, height, width);
        EXPECT_EQ(shown[0].text, "Velara");
        EXPECT_EQ(shown[0].right - shown[0].left + 1, width);
        EXPECT_EQ(shown[0].colour, c.shownColour);
    }
}

TEST_F(GraphicsTest, BitmapFontKeepsItsSizeWhateverTheScale) {
    Start(ForcedMode::Vga);
    int height = 0, width = 0;
    // Font 0 is a bitmap font, 8 pixels high and 8 wide per character, so "ABC" measures 8 by 24
    // even with multiplier 7 and divisor 2.
    MeasureText("ABC", 0, 0, 7, 2, height, width);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(width, 24);
}

TEST_F(GraphicsTest, FloodFillStopsAtTheFoldedBorderColour) {
    // On CGA the border colour 12 folds to 1 and the fill colour 14 to 3, and FloodFill folds its
    // border argument the same way. The fill therefore stops at the rectangle: inside reads 3, the
    // edge at x 10 reads 1, and x 25 outside the rectangle (10..20) stays 0.
    Start(ForcedMode::Cga);
    // A border in colour 12 is drawn as 1; FloodFill with border 12 must stop there.
    SetDrawColour(12);
    platform::Rectangle(10, 10, 20, 20);
    SetFillStyle(platform::kSolidFill, 14);
    FloodFill(15, 15, 12);
    EXPECT_EQ(Pixel(15, 15), 3);
    EXPECT_EQ(Pixel(10, 15), 1);
    EXPECT_EQ(Pixel(25, 15), 0);
}

}  // namespace
