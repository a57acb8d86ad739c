// Text: the bitmap font, the stroked font, justification, direction, metrics.
#include "screen_fixture.h"

namespace {

using namespace platform;
using adapter_test::Area;
using adapter_test::Box;
using adapter_test::LitBox;

class Text : public adapter_test::Screen {};

TEST_F(Text, BitmapFontDrawsTheCodePageGlyphAtItsNormalSize) {
    SetColour(14);
    SetUserCharSize(3, 1, 3, 1);  // the bitmap font ignores the user size
    SetTextStyle(kBitmapFont, kHorizDir, 0);
    OutTextXY(10, 10, "A\xF8");
    EXPECT_EQ(Area(10, 10, 25, 17), (std::vector<std::string>{
                                        "..EE......EEE...",
                                        ".EEEE....EE.EE..",
                                        "EE..EE...EE.EE..",
                                        "EE..EE....EEE...",
                                        "EEEEEE..........",
                                        "EE..EE..........",
                                        "EE..EE..........",
                                        "................",
                                    }));
    EXPECT_EQ(LitBox(), (Box{10, 10, 23, 16}));
    EXPECT_EQ(TextWidth("abc"), 24);
    EXPECT_EQ(TextHeight("abc"), 8);
    SetTextStyle(kBitmapFont, kHorizDir, 2);  // the classic size multiplier
    EXPECT_EQ(TextWidth("abc"), 48);
    EXPECT_EQ(TextHeight("abc"), 16);
    ClearDevice();
    OutTextXY(0, 0, "\xDB");
    EXPECT_EQ(LitBox(), (Box{0, 0, 15, 15}));
    EXPECT_EQ(LitBox().count, 256);
}

// Three full blocks fill their 24x8 box exactly, so the lit pixels show the box.
TEST_F(Text, JustificationPlacesTheBoxInBothDirections) {
    struct Case {
        int direction, horizontal, vertical;
        Box want;  // for the anchor (100, 100)
    };
    const Case cases[] = {
        {kHorizDir, kLeftText, kTopText, {100, 100, 123, 107}},
        {kHorizDir, kCentreText, kTopText, {88, 100, 111, 107}},
        {kHorizDir, kRightText, kTopText, {77, 100, 100, 107}},
        {kHorizDir, kLeftText, 1, {100, 96, 123, 103}},
        {kHorizDir, kLeftText, kBottomText, {100, 93, 123, 100}},
        {kHorizDir, kRightText, kBottomText, {77, 93, 100, 100}},
        {kVertDir, kLeftText, kTopText, {100, 100, 107, 123}},
        {kVertDir, kCentreText, kTopText, {96, 100, 103, 123}},
        {kVertDir, kRightText, kTopText, {93, 100, 100, 123}},
        {kVertDir, kLeftText, 1, {100, 88, 107, 111}},
        {kVertDir, kLeftText, kBottomText, {100, 77, 107, 100}},
        {kVertDir, kCentreText, 1, {96, 88, 103, 111}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " justify " << c.horizontal << "/"
                                        << c.vertical);
        ClearDevice();
        SetTextStyle(kBitmapFont, c.direction, 1);
        SetTextJustify(c.horizontal, c.vertical);
        OutTextXY(100, 100, "\xDB\xDB\xDB");
        EXPECT_EQ(LitBox(), c.want);
        EXPECT_EQ(LitBox().count, 24 * 8);
    }
}

TEST_F(Text, VerticalTextIsTurnedALeftQuarterAndReadsUpward) {
    SetTextStyle(kBitmapFont, kHorizDir, 1);
    OutTextXY(100, 100, "Ag");
    std::vector<std::string> across = Area(100, 100, 115, 107);
    ClearDevice();
    SetTextStyle(kBitmapFont, kVertDir, 1);
    OutTextXY(200, 100, "Ag");
    std::vector<std::string> up = Area(200, 100, 207, 115);
    // Column u of the horizontal text is row 15 - u of the vertical one, its
    // row v the vertical one's column v: the first letter at the bottom, tops left.
    for (int u = 0; u < 16; ++u)
        for (int v = 0; v < 8; ++v) ASSERT_EQ(up[15 - u][v], across[v][u]) << u << "," << v;
}

TEST_F(Text, TriplexCapitalsAreAbout21PixelsAtNormalSize) {
    SetTextStyle(kTriplexFont, kHorizDir, 0);
    SetUserCharSize(1, 1, 1, 1);
    OutTextXY(50, 50, "H");
    Box h = LitBox();
    EXPECT_EQ(h.bottom - h.top + 1, 22);  // from the cap line to the baseline
    EXPECT_EQ(h.top, 50 + 3);             // 3 below the box top (unit -15 to -12)
    EXPECT_EQ(TextHeight("H"), 31);
}

TEST_F(Text, TriplexMetricsAtTheScalesInUse) {
    struct Case {
        int mult, div, height, width;  // width of "Velara": 108 units
    };
    const Case cases[] = {{1, 1, 31, 108}, {1, 2, 15, 54},   {9, 16, 17, 60}, {2, 3, 20, 72},
                          {7, 8, 27, 94},  {3, 2, 46, 162}, {7, 2, 108, 378}, {3, 3, 31, 108}};
    SetTextStyle(kTriplexFont, kHorizDir, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mult << "/" << c.div);
        SetUserCharSize(c.mult, c.div, c.mult, c.div);
        EXPECT_EQ(TextHeight("Velara"), c.height);
        EXPECT_EQ(TextWidth("Velara"), c.width);
        // What is drawn lies in the measured box and spans most of its width.
        ClearDevice();
        OutTextXY(20, 20, "Velara");
        Box lit = LitBox();
        EXPECT_GE(lit.left, 20);
        EXPECT_LE(lit.right, 20 + c.width - 1);
        EXPECT_GE(lit.top, 20);
        EXPECT_LE(lit.bottom, 20 + c.height - 1);
        EXPECT_GE(lit.right - lit.left + 1, c.width * 85 / 100);
        // Centred both ways, the box is centred on the anchor.
        ClearDevice();
        SetTextJustify(kCentreText, 1);
        OutTextXY(300, 200, "Velara");
        lit = LitBox();
        EXPECT_NEAR((lit.left + lit.right) / 2.0, 300, 1 + c.width * 0.05);
        SetTextJustify(kLeftText, kTopText);
    }
}

TEST_F(Text, TriplexVerticalAndCharactersWithoutGlyphs) {
    SetTextStyle(kTriplexFont, kVertDir, 0);
    SetUserCharSize(1, 1, 1, 1);
    SetTextJustify(kLeftText, kBottomText);
    OutTextXY(100, 300, "Velara");
    Box lit = LitBox();
    EXPECT_GE(lit.left, 100);
    EXPECT_LE(lit.right, 100 + 30);
    EXPECT_LE(lit.bottom, 300);
    EXPECT_GE(lit.top, 300 - 107);
    EXPECT_GT(lit.bottom - lit.top, 90);  // runs up the screen
    EXPECT_EQ(TextWidth("A\xF8\x01"), TextWidth("A"));
}

TEST_F(Text, TextIsClippedToTheViewport) {
    SetViewport(10, 10, 13, 13, true);
    SetTextStyle(kBitmapFont, kHorizDir, 1);
    OutTextXY(0, 0, "\xDB\xDB");
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(LitBox(), (Box{10, 10, 13, 13}));
}

}  // namespace
