// Body symbols pixel for pixel, the Moon's phase bands, exclusive-or erasure
// and the rule that keeps stars off lit pixels.
#include "sky/symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/devices.h"
#include "platform/adapter.h"
#include "sky_screen.h"

namespace {

// The 7x7 area around (cx, cy) as rows of '#' (lit) and '.' (black).
std::vector<std::string> Area(int cx, int cy) {
    std::vector<std::string> rows;
    for (int y = cy - 3; y <= cy + 3; ++y) {
        std::string row;
        for (int x = cx - 3; x <= cx + 3; ++x) row += platform::GetPixel(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// A 5x5 pattern framed by the empty border of a 7x7 area.
std::vector<std::string> Framed(std::vector<std::string> five) {
    std::vector<std::string> rows{"......."};
    for (const std::string& r : five) rows.push_back("." + r + ".");
    rows.push_back(".......");
    return rows;
}

const std::vector<std::string> kSun = {".###.", "#####", "#####", "#####", ".###."};
const std::vector<std::string> kBig = {"..#..", ".###.", "#####", ".###.", "..#.."};
const std::vector<std::string> kSmall = {".....", "..#..", ".###.", "..#..", "....."};
const std::vector<std::string> kDot = {".....", ".....", "..#..", ".....", "....."};
const std::vector<std::string> kCross = {"..#..", "..#..", "#####", "..#..", "..#.."};

TEST_F(SkyScreen, SymbolShapesPixelForPixel) {
    struct Case { int body, enlarge; const std::vector<std::string>* shape; };
    const Case cases[] = {
        {0, 0, &kSun},   {0, 1, &kSun},   {5, 0, &kBig},   {6, 0, &kBig},
        {11, 1, &kBig},  {1, 0, &kSmall}, {2, 0, &kSmall}, {3, 0, &kSmall},
        {4, 0, &kSmall}, {7, 0, &kSmall}, {8, 0, &kSmall}, {9, 1, &kSmall},
        {12, 1, &kSmall}, {11, 0, &kDot}, {12, 0, &kDot}, {13, 0, &kDot},
        {13, 1, &kDot},  {14, 1, &kDot},  {15, 1, &kDot},  {16, 0, &kDot},
        {17, 0, &kDot},  {16, 1, &kCross}, {17, 1, &kCross},
    };
    for (const Case& c : cases) {
        platform::ClearDevice();
        DrawSymbol(c.body, 50, 40, 15, 0, c.enlarge);
        EXPECT_EQ(Area(50, 40), Framed(*c.shape)) << "body " << c.body << " enlarge " << c.enlarge;
    }
}

TEST_F(SkyScreen, MoonPatternsAtThePhaseBoundaries) {
    const std::vector<std::string> outline = {".#.#.", "#...#", "#...#", "#...#", ".#.#."};
    const std::vector<std::string> left2 = {".##..", "##...", "##...", "##...", ".##.."};
    const std::vector<std::string> left3 = {".##..", "###..", "###..", "###..", ".##.."};
    const std::vector<std::string> left4 = {".##..", "####.", "####.", "####.", ".##.."};
    const std::vector<std::string> right4 = {"..##.", ".####", ".####", ".####", "..##."};
    const std::vector<std::string> right3 = {"..##.", "..###", "..###", "..###", "..##."};
    const std::vector<std::string> right2 = {"..##.", "...##", "...##", "...##", "..##."};
    struct Case { int phase; const std::vector<std::string>* shape; };
    const Case cases[] = {
        {0, &outline},  {21, &outline}, {22, &left2},   {66, &left2},   {67, &left3},
        {111, &left3},  {112, &left4},  {156, &left4},  {157, &kSun},   {180, &kSun},
        {201, &kSun},   {202, &right4}, {246, &right4}, {247, &right3}, {270, &right3},
        {291, &right3}, {292, &right2}, {337, &right2}, {338, &outline}, {360, &outline},
    };
    for (const Case& c : cases) {
        platform::ClearDevice();
        DrawSymbol(10, 50, 40, 14, c.phase, 1);
        EXPECT_EQ(Area(50, 40), Framed(*c.shape)) << "phase " << c.phase;
    }
}

TEST_F(SkyScreen, ReplotTwiceInExclusiveOrRestoresTheScreen) {
    // A busy background: every symbol overlaps lit pixels of other colours.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) platform::PutPixel(x, y, (x * 7 + y * 3) % 16);
    const std::vector<std::uint8_t> before = Snapshot();
    for (int body = 0; body <= 17; ++body) {
        for (int phase : {0, 30, 90, 180, 250, 300}) {
            for (int enlarge : {0, 1}) {
                ReplotBody(30, 30, body, 0, phase, enlarge);
                // Class 14 is black: its exclusive-or changes nothing at all.
                EXPECT_EQ(Snapshot() != before, body != 14) << "body " << body;
                ReplotBody(30, 30, body, 0, phase, enlarge);
                ASSERT_TRUE(Snapshot() == before) << "body " << body << " phase " << phase;
            }
        }
    }
}

TEST_F(SkyScreen, ReplotWithTrailsDrawsNormallyAndStays) {
    ReplotBody(30, 30, 0, 1, 0, 0);
    ReplotBody(30, 30, 0, 1, 0, 0);
    EXPECT_EQ(platform::GetPixel(30, 30), 15);
    EXPECT_EQ(platform::GetPixel(32, 31), 15);
}

TEST_F(SkyScreen, StarsAreNeverDrawnOnLitPixelsWithoutTrails) {
    int x = 100, y = 100;
    DrawPlottedBody(12, x, y, 0, 0, 0);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(platform::GetPixel(100, 100), 7);
    int x2 = 100, y2 = 100;  // a second star on the same pixel
    DrawPlottedBody(11, x2, y2, 0, 0, 0);
    EXPECT_EQ(x2, -1);
    EXPECT_EQ(y2, -1);
    EXPECT_EQ(platform::GetPixel(100, 100), 7);  // neither mixed nor cancelled
    int x3 = 100, y3 = 100;  // with trails a star is drawn even there
    DrawPlottedBody(11, x3, y3, 1, 0, 0);
    EXPECT_EQ(x3, 100);
    EXPECT_EQ(platform::GetPixel(100, 100), 15);
    int x4 = 100, y4 = 100;  // bodies are not held back by lit pixels
    DrawPlottedBody(4, x4, y4, 0, 0, 0);
    EXPECT_EQ(x4, 100);
    EXPECT_EQ(platform::GetPixel(100, 100), 15 ^ 12);
}

TEST_F(SkyScreen, RedrawChangesNothingOnlyWhenEraseAndRedrawLeaveTheScreenAsItIs) {
    // Every star class, enlargement and trails setting over pixels of every
    // value, in a colour mode and the modes that fold or read colours as lit:
    // whenever the shortcut says so, erasing and drawing again changes nothing.
    for (ForcedMode mode : {ForcedMode::Vga, ForcedMode::EgaMono, ForcedMode::Cga}) {
        CloseGraphics();
        startOptions.forcedGraphicsMode = mode;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
        int kept = 0;
        for (int body = 11; body <= 13; ++body) {
            for (int enlarge : {0, 1}) {
                for (int trails : {0, 1}) {
                    for (int under = 0; under < 16; ++under) {
                        platform::ClearDevice();
                        platform::PutPixel(60, 50, under);
                        const std::vector<std::uint8_t> before = Snapshot();
                        const bool nothing = RedrawChangesNothing(60, 50, body, trails, enlarge);
                        ReplotBody(60, 50, body, trails, 0, enlarge);
                        int x = 60, y = 50;
                        DrawPlottedBody(body, x, y, trails, 0, enlarge);
                        if (!nothing) continue;
                        ++kept;
                        EXPECT_TRUE(Snapshot() == before && x == 60 && y == 50)
                            << "mode " << static_cast<int>(mode) << " body " << body << " enlarge "
                            << enlarge << " trails " << trails << " under " << under;
                    }
                }
            }
        }
        // The common case, a one-pixel star alone on its pixel, takes the shortcut.
        EXPECT_GE(kept, 3) << "mode " << static_cast<int>(mode);
    }
    // Outside the clip area neither the erasing nor the drawing shows.
    EXPECT_TRUE(RedrawChangesNothing(-5, 50, 12, 0, 0));
}

TEST(BodyColours, TableAndOutOfRange) {
    const int expected[] = {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14, 15, 7, 8, 0, 11, 12, 13};
    for (int b = 0; b < kBodyColourCount; ++b) EXPECT_EQ(BodyColourOf(b), expected[b]) << b;
    EXPECT_EQ(BodyColourOf(-1), 0);
    EXPECT_EQ(BodyColourOf(18), 0);
}

}  // namespace
