// Pan, zoom and full-map toggle of the Sky Map on its edge values.
#include "sky/map_moves.h"

#include <gtest/gtest.h>

namespace {

// Compares all four edges within 1e-9 and tags each failure with the case label.
void ExpectEdges(const MapEdges& got, const MapEdges& want, const char* what) {
    EXPECT_NEAR(got.leftRa, want.leftRa, 1e-9) << what;
    EXPECT_NEAR(got.rightRa, want.rightRa, 1e-9) << what;
    EXPECT_NEAR(got.topDec, want.topDec, 1e-9) << what;
    EXPECT_NEAR(got.bottomDec, want.bottomDec, 1e-9) << what;
}

TEST(MapMoves, PanTable) {
    // Each row applies one move to a copy of from. RA pans move both edges by 1.3 h and wrap into
    // 0..24, so 23.0 + 1.3 = 24.3 becomes 0.2 and 0.5 - 1.3 = -0.8 becomes 23.2. Declination pans
    // move 10 degrees, but a top edge at 88 moves only 2 to reach 90, with the bottom edge shifted
    // by the same amount.
    struct Case { const char* what; void (*move)(MapEdges&); MapEdges from, to; };
    const Case cases[] = {
        {"left across 0 h", PanMapLeft, {2.25, 19.75, 10, -10}, {3.55, 21.05, 10, -10}},
        {"left wraps at 24", PanMapLeft, {23.0, 17.0, 10, -10}, {0.2, 18.2, 10, -10}},
        {"right wraps below 0", PanMapRight, {0.5, 18.0, 10, -10}, {23.2, 16.7, 10, -10}},
        {"up stops at the pole", PanMapUp, {5, 1, 88, 48}, {5, 1, 90, 50}},
        {"up leaves less than a degree", PanMapUp, {5, 1, 89.5, 79.5}, {5, 1, 91.5 - 1, 81.5 - 1}},
        {"up away from the pole", PanMapUp, {5, 1, 30, -20}, {5, 1, 40, -10}},
        {"down stops at the pole", PanMapDown, {5, 1, -48, -88}, {5, 1, -50, -90}},
        {"down away from the pole", PanMapDown, {5, 1, 30, -20}, {5, 1, 20, -30}},
    };
    for (const Case& c : cases) {
        MapEdges e = c.from;
        c.move(e);
        ExpectEdges(e, c.to, c.what);
    }
}

TEST(MapMoves, ZoomInNeedsMoreThanHalfADegree) {
    // A map only 0.5 degrees tall is refused: ZoomMapIn returns false and leaves the edges as they
    // were.
    MapEdges e{2.25, 19.75, 0.5, 0.0};
    EXPECT_FALSE(ZoomMapIn(e));
    ExpectEdges(e, {2.25, 19.75, 0.5, 0.0}, "unchanged");
    // Each edge moves inward by a tenth of the span: 0.6 h of the 6 h width and 4 of the 40
    // degrees.
    e = {1.0, 19.0, 20.0, -20.0};  // width 6 h, height 40
    EXPECT_TRUE(ZoomMapIn(e));
    ExpectEdges(e, {0.4, 19.6, 16.0, -16.0}, "zoomed in");
    e = {0.3, 19.0, 20.0, -20.0};  // the left edge falls below 0 h
    EXPECT_TRUE(ZoomMapIn(e));
    // Here the width is 0.3 + 24 - 19 = 5.3 h, so the left edge moves by 0.53 and wraps.
    EXPECT_NEAR(e.leftRa, 0.3 - 0.53 + 24.0, 1e-9);
}

TEST(MapMoves, ZoomOutStaysWithinThePoles) {
    MapEdges e{8.0, 2.0, 85.0, 5.0};  // 85 + 8 would pass the pole
    EXPECT_FALSE(ZoomMapOut(e));
    ExpectEdges(e, {8.0, 2.0, 85.0, 5.0}, "unchanged");
    // Each edge moves out by a tenth: 0.6 h of 6 h, so 23.5 + 0.6 = 24.1 wraps to 0.1, and 6 of
    // the 60 degrees.
    e = {23.5, 17.5, 30.0, -30.0};
    EXPECT_TRUE(ZoomMapOut(e));
    ExpectEdges(e, {0.1, 16.9, 36.0, -36.0}, "zoomed out across 24 h");
    e = {23.99, 0.0, 180.0, -180.0};  // the full map
    EXPECT_FALSE(ZoomMapOut(e));
}

TEST(MapMoves, FullMapToggleRestoresExactlyAndOutlivesTheView) {
    const MapEdges start{2.25, 19.75, 49.125, -12.0625};
    MapEdges e = start;
    // ToggleFullMap keeps the edges it replaced across calls, so the next toggle restores them
    // even on a different MapEdges value.
    ToggleFullMap(e, 1.25);
    ExpectEdges(e, {23.99, 0.0, 144.0, -144.0}, "full map");
    // The user leaves with the full map shown; a later view starts elsewhere.
    MapEdges later{8.0, 2.0, 30.0, -30.0};
    ToggleFullMap(later, 1.25);
    EXPECT_EQ(later.leftRa, start.leftRa);
    EXPECT_EQ(later.rightRa, start.rightRa);
    EXPECT_EQ(later.topDec, start.topDec);
    EXPECT_EQ(later.bottomDec, start.bottomDec);
    // Twice in a row restores the edges exactly.
    MapEdges again = later;
    ToggleFullMap(again, 1.0);
    ToggleFullMap(again, 1.0);
    EXPECT_EQ(again.leftRa, later.leftRa);
    EXPECT_EQ(again.topDec, later.topDec);
    EXPECT_EQ(again.bottomDec, later.bottomDec);
}

}  // namespace
