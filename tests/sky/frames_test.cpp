// Legend, outlines, labels, message slots and the time line.
#include "sky/frames.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/adapter.h"
#include "sky_screen.h"

namespace {

// The shown graphics text with this content, or null.
const platform::ShownText* Shown(const std::string& text) {
    // When several entries share the text, the last one in ShownTextEntries order is returned.
    const platform::ShownText* found = nullptr;
    for (const platform::ShownText& t : platform::ShownTextEntries())
        if (t.text == text) found = &t;
    return found;
}

// Slot 1 is expected right-aligned left of the centre and slot 2 left-aligned right of it, both
// centred 13 rows above the bottom. Redrawing a slot in colour 0 removes only that slot's text.
TEST_F(SkyScreen, StatusMessagesSitEitherSideOfTheCentre) {
    ShowStatusMessage(1, "Pick Mode Pending", 4);
    ShowStatusMessage(2, "Wait ...", 4);
    const platform::ShownText* left = Shown("Pick Mode Pending");
    const platform::ShownText* right = Shown("Wait ...");
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->right, 279, 1);  // right-aligned at maxX / 2 - 40
    EXPECT_EQ(right->left, 359);       // left-aligned at maxX / 2 + 40
    EXPECT_EQ(left->colour, 4);
    // Adding 1 before halving rounds the vertical centre up: a 10-row text from 461 to 470 gives
    // 466.
    EXPECT_EQ((left->top + left->bottom + 1) / 2, 479 - 13);
    ShowStatusMessage(1, "Pick Mode Pending", 0);  // removed by colour 0
    EXPECT_EQ(Shown("Pick Mode Pending"), nullptr);
    EXPECT_NE(Shown("Wait ..."), nullptr);
}

// The fourth argument is the time in hours and the fifth the kind. The test expects kind 2 centred
// on the top row, kind 1 at 5/16 of the width, and kind 3 at 11/16.
TEST_F(SkyScreen, TimeLineKindsKeepTheStartTimeAtTheLeft) {
    DrawTimeLine(1, 1, 1990, 6.0, 2, DstRule::Us);
    const platform::ShownText* centred = Shown(" 1/01/1990   6:00:00    ");
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ((centred->left + centred->right + 1) / 2, 319);
    EXPECT_EQ(centred->top, 0);

    DrawTimeLine(1, 1, 1990, 7.0, 1, DstRule::Us);  // erases the centred line, draws at the left
    EXPECT_EQ(Shown(" 1/01/1990   6:00:00    "), nullptr);
    const platform::ShownText* start = Shown(" 1/01/1990   7:00:00    ");
    ASSERT_NE(start, nullptr);
    // Integer arithmetic: 639 * 5 = 3195, and 3195 / 16 = 199.
    EXPECT_EQ((start->left + start->right + 1) / 2, 639 * 5 / 16);

    DrawTimeLine(1, 1, 1990, 8.0, 3, DstRule::Us);  // a kind-1 line is not erased
    DrawTimeLine(1, 1, 1990, 9.0, 3, DstRule::Us);  // a kind-3 line is
    // Drawing kind 3 erases only the previous kind-3 text, so the kind-1 start line survives both
    // calls and the 8:00 text is replaced by 9:00.
    EXPECT_NE(Shown(" 1/01/1990   7:00:00    "), nullptr);
    EXPECT_EQ(Shown(" 1/01/1990   8:00:00    "), nullptr);
    const platform::ShownText* current = Shown(" 1/01/1990   9:00:00    ");
    ASSERT_NE(current, nullptr);
    // 639 * 11 = 7029, and 7029 / 16 = 439.
    EXPECT_EQ((current->left + current->right + 1) / 2, 639 * 11 / 16);

    DrawTimeLine(1, 1, 1990, -9.0, 2, DstRule::Us);  // sidereal time: a negative value
    // The magnitude of the negative time is shown, with "Sidereal" in place of the trailing
    // spaces.
    EXPECT_NE(Shown(" 1/01/1990   9:00:00 Sidereal"), nullptr);
}

// Symbols are checked by single pixel colours: the Sun and Moon near the top-left corner and Pluto
// near the top-right. The left-hand names start at x = 20, and the right-hand names end near x =
// 619.
TEST_F(SkyScreen, LegendPutsSymbolsAndNamesInTheTopCorners) {
    DrawSkyLegend();
    EXPECT_EQ(platform::GetPixel(10, 10), 15);  // the Sun
    EXPECT_EQ(platform::GetPixel(8, 9), 15);
    EXPECT_EQ(platform::GetPixel(10, 30), 14);  // the full Moon is a disc
    EXPECT_EQ(platform::GetPixel(629, 90), 8);  // Pluto
    const platform::ShownText* sun = Shown("Sun");
    const platform::ShownText* pluto = Shown("Plu");
    ASSERT_TRUE(sun && pluto);
    EXPECT_EQ(sun->left, 20);
    EXPECT_NEAR(pluto->right, 619, 1);
    EXPECT_EQ(Shown("Ear"), nullptr);  // no Earth in the sky
    // The Moon's name is expected in colour 8, while its disc pixel above is colour 14.
    EXPECT_EQ(Shown("Moon")->colour, 8);
}

// At view azimuth 45 the compass shows the directions 45 degrees either side: N-West at the left
// edge, N-East in the centre and S-East at the right edge. The third argument appears in the
// status text as "Updating: 10 Minutes".
TEST_F(SkyScreen, HorizonFrameFacingNorthEast) {
    DrawHorizonFrame(45.0, 2, 10);
    const platform::ShownText* left = Shown("N-West");
    const platform::ShownText* centre = Shown("N-East");
    const platform::ShownText* right = Shown("S-East");
    ASSERT_TRUE(left && centre && right);
    EXPECT_EQ(left->left, 0);
    EXPECT_EQ(right->right, 639);
    EXPECT_LT(left->top, centre->top);  // the centre text hangs below the horizon
    EXPECT_EQ(centre->top, 479 - 25);
    EXPECT_NE(Shown("Updating: 10 Minutes"), nullptr);
    // The horizon line and the dome: its ends on the horizon, its top at the zenith.
    for (int x : {10, 100, 319, 629}) EXPECT_EQ(platform::GetPixel(x, 449), 8) << x;
    // The dome's top reaches the zenith row at the centre column, while its inside, such as (319,
    // 200), stays black.
    EXPECT_EQ(platform::GetPixel(319, 10), 8);
    EXPECT_EQ(platform::GetPixel(319, 200), 0);
    // Either of two adjacent columns may carry the dome's end, so their colours are ORed.
    EXPECT_EQ(platform::GetPixel(9, 440) | platform::GetPixel(10, 440), 8);
    EXPECT_EQ(platform::GetPixel(629, 440) | platform::GetPixel(630, 440), 8);
}

TEST_F(SkyScreen, HorizonCompassForEveryDirection) {
    const char* const centres[8] = {"North", "N-East", "East", "S-East",
                                    "South", "S-West", "West", "N-West"};
    for (int i = 0; i < 8; ++i) {
        platform::ClearDevice();
        // The view azimuth steps through 0, 45, ... 315, and the device is cleared between
        // drawings, so each lookup sees only that frame's text. centres[i] is the name expected at
        // azimuth 45 * i.
        DrawHorizonFrame(45.0 * i, 0, 1);
        const platform::ShownText* centre = Shown(centres[i]);
        ASSERT_NE(centre, nullptr) << i;
        EXPECT_EQ(centre->top, 479 - 25) << i;
    }
}

TEST_F(SkyScreen, ZenithFrameCircleAndSides) {
    DrawZenithFrame(0, 1);
    // (479 - 40) / 2 = 219.5, truncated to 219; with aspect ratio 1 the same radius holds across
    // and down.
    const int r = static_cast<int>((479.0 - 40) / 2.0);  // 219 on square pixels
    EXPECT_EQ(platform::GetPixel(319 - r, 239), 8);
    EXPECT_EQ(platform::GetPixel(319 + r, 239), 8);
    EXPECT_EQ(platform::GetPixel(319, 239 - r), 8);
    const platform::ShownText* e = Shown("E");
    const platform::ShownText* w = Shown("W");
    ASSERT_TRUE(e && w);
    EXPECT_NEAR(e->right, 319 - 219.5 - 10, 1);  // 89
    EXPECT_EQ(w->left, 548);                     // 319 + 219.5 + 10
    EXPECT_NE(Shown("Updating: Real Time"), nullptr);
}

// When the left edge is below the right one, the span runs through 0 h and 24 is added before
// averaging. (2 + 24 + 22) / 2 = 24 stays 24, and (3 + 24 + 23) / 2 = 25 is shown as 1. Otherwise
// the centre is the plain mean, as in (8 + 2) / 2 = 5.
TEST_F(SkyScreen, SkyMapLabelsAcrossZeroHours) {
    struct Case { double left, right; const char* l; const char* c; const char* r; };
    const Case cases[] = {
        {2.0, 22.0, " 2h 00m", "24h 00m", "22h 00m"},  // 24 stays 24
        {3.0, 23.0, " 3h 00m", " 1h 00m", "23h 00m"},  // 25 becomes 1
        {24.0, 18.0, " 0h 00m", "21h 00m", "18h 00m"}, // an edge of 24 reads 0
        {8.0, 2.0, " 8h 00m", " 5h 00m", " 2h 00m"},
    };
    const Case* previous = nullptr;
    for (const Case& c : cases) {
        // Only the first drawing passes 1 as the first argument. Later ones pass 0 and must still
        // erase the labels of the drawing before.
        DrawSkyMapFrame(previous ? 0 : 1, 0, 1, c.left, c.right, 40.0, -20.0);
        const platform::ShownText* l = Shown(c.l);
        const platform::ShownText* m = Shown(c.c);
        const platform::ShownText* r = Shown(c.r);
        ASSERT_TRUE(l && m && r) << c.left << " " << c.right;
        EXPECT_EQ((l->left + l->right + 1) / 2, 76);
        EXPECT_EQ((m->left + m->right + 1) / 2, 319);
        // The right label is centred 76 from the right edge: 639 - 76 = 563.
        EXPECT_EQ((r->left + r->right + 1) / 2, 639 - 76);
        if (previous) {  // the labels of the last drawing are gone
            for (const char* old : {previous->l, previous->c, previous->r}) {
                const std::string o = old;
                // A label that the new drawing shows again is skipped, since its presence proves
                // nothing about erasing.
                if (o != c.l && o != c.c && o != c.r) {
                    EXPECT_EQ(Shown(o), nullptr) << o;
                }
            }
        }
        previous = &c;
    }
    // The last drawing has top 40 and bottom -20, so the middle declination is (40 + -20) / 2 =
    // +10.
    EXPECT_NE(Shown("+10\xF8 00'"), nullptr);  // middle declination
    EXPECT_NE(Shown("-20\xF8 00'"), nullptr);  // bottom declination
}

// A redraw with first argument 0 must clear the map interior and the strip above it, including row
// 5 where the time line sits. It must keep the rectangle, the legend drawn by the first call, and
// the RA labels, where (8 + 2) / 2 gives " 5h 00m".
TEST_F(SkyScreen, SkyMapRedrawClearsOnlyTheMapAndTheStripAbove) {
    DrawSkyMapFrame(1, 0, 1, 8.0, 2.0, 30.0, -30.0);
    EXPECT_EQ(platform::GetPixel(76, 10), 8);    // rectangle corners
    EXPECT_EQ(platform::GetPixel(562, 448), 8);
    // Pixels planted to see which regions the redraw clears.
    platform::PutPixel(300, 200, 15);            // a star inside
    platform::PutPixel(300, 5, 15);              // the time line above
    DrawSkyMapFrame(0, 0, 1, 8.0, 2.0, 30.0, -30.0);
    EXPECT_EQ(platform::GetPixel(300, 200), 0);
    EXPECT_EQ(platform::GetPixel(300, 5), 0);
    EXPECT_EQ(platform::GetPixel(76, 10), 8);    // the rectangle stays
    EXPECT_EQ(platform::GetPixel(10, 10), 15);   // and the legend
    EXPECT_NE(Shown("Sun"), nullptr);
    EXPECT_NE(Shown(" 5h 00m"), nullptr);
}

}  // namespace
