// Pixels, lines, rectangles, circles, flood fill and the viewport.
#include <cmath>
#include <cstdlib>

#include "screen_fixture.h"

namespace {

using namespace platform;
using adapter_test::Area;
using adapter_test::Box;
using adapter_test::LitBox;

class Draw : public adapter_test::Screen {};

TEST_F(Draw, LineIsBresenhamWithBothEndPoints) {
    SetColour(5);
    // A shallow line lights two pixels per row and both end points.
    Line(0, 0, 5, 2);
    EXPECT_EQ(Area(0, 0, 5, 2), (std::vector<std::string>{
                                    "55....",
                                    "..55..",
                                    "....55",
                                }));
}

TEST_F(Draw, LinesInEveryDirectionAreConnectedAndEndOnTheirPoints) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{50, 50, 50, 50}, {50, 50, 60, 50}, {60, 50, 50, 50}, {50, 50, 50, 70},
                          {50, 70, 50, 50}, {50, 50, 57, 70}, {57, 70, 50, 50}, {50, 50, 80, 43},
                          {80, 43, 50, 50}, {50, 50, 70, 70}, {70, 30, 50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        ClearDevice();
        SetColour(15);
        Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(GetPixel(c.x1, c.y1), 15);
        EXPECT_EQ(GetPixel(c.x2, c.y2), 15);
        // Bresenham lights max(|dx|, |dy|) + 1 pixels. For example, 50,50 to 57,70 has 20 steps
        // and so 21 pixels. A single point gives 1.
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(LitBox().count, steps + 1);
        EXPECT_EQ(LitBox(), (Box{std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                                 std::max(c.y1, c.y2)}));
    }
}

TEST_F(Draw, ClippedLineKeepsTheUnclippedPixels) {
    SetColour(3);
    // Drawn first without a viewport, as the reference path.
    Line(-100, -40, 300, 120);
    std::vector<std::string> whole = Area(0, 0, 299, 119);
    ClearDevice();
    SetViewport(0, 0, 149, 79, true);
    Line(-100, -40, 300, 120);
    SetViewport(0, 0, MaxX(), MaxY(), true);
    std::vector<std::string> clipped = Area(0, 0, 299, 119);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Inside the 150 by 80 viewport the clipped line must match the reference pixel for
            // pixel, so clipping does not shift the path.
            char want = (x < 150 && y < 80) ? whole[y][x] : '.';
            ASSERT_EQ(clipped[y][x], want) << x << "," << y;
        }
    }
    // A line from far outside the screen is cut without walking every point.
    Line(-2000000000, 5, 2000000000, 5);
    // The huge line still reaches both screen edges on row 5.
    EXPECT_EQ(GetPixel(0, 5), 3);
    EXPECT_EQ(GetPixel(MaxX(), 5), 3);
}

TEST_F(Draw, XorPixelIsReadXorWriteInsideTheClipOnly) {
    PutPixel(10, 10, 6);
    XorPixel(10, 10, 3, false);  // 6 ^ 3
    XorPixel(11, 10, 3, false);  // on black
    XorPixel(12, 10, 6, true);   // an unlit pixel reads as 0 under the mono rule
    PutPixel(13, 10, 2);
    XorPixel(13, 10, 6, true);   // a lit pixel reads as 15: 6 ^ 15
    // The bytes are 6^3 = 5, 0^3 = 3, 0^6 = 6 and 15^6 = 9.
    EXPECT_EQ(Area(10, 10, 13, 10), (std::vector<std::string>{"5369"}));
    XorPixel(10, 10, 3, false);  // twice restores
    EXPECT_EQ(GetPixel(10, 10), 6);
    SetViewport(0, 0, 9, 9, true);
    XorPixel(10, 10, 1, false);  // outside the clip: nothing
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(GetPixel(10, 10), 6);
}

TEST_F(Draw, RectangleOutlinesAndBarFills) {
    SetColour(2);
    Rectangle(1, 1, 5, 3);
    SetFillPattern(kSolidFill, 4);
    // Bar fills its edges too. Corners may be given in any order.
    Bar(8, 3, 7, 1);  // corners in any order
    EXPECT_EQ(Area(0, 0, 9, 4), (std::vector<std::string>{
                                    "..........",
                                    ".22222.44.",
                                    ".2...2.44.",
                                    ".22222.44.",
                                    "..........",
                                }));
    // With the empty pattern, Bar leaves no lit pixel.
    SetFillPattern(kEmptyFill, 4);
    Bar(0, 0, 9, 4);
    EXPECT_EQ(LitBox().count, 0);
}

// Points of an ellipse drawn for radius r must lie on x²/rx² + y²/ry² = 1
// within half a pixel, cover its extremes, and be 8-connected.
void ExpectEllipse(int cx, int cy, int rx, int ry) {
    // The lit box must reach exactly the x and y radii and no further.
    Box box = LitBox();
    EXPECT_EQ(box, (Box{cx - rx, cy - ry, cx + rx, cy + ry}));
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (!GetPixel(x, y)) continue;
            const double dx = x - cx, dy = y - cy;
            const double radial = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
            // The tolerance shrinks with size. For a radius of 10 it is 0.06.
            EXPECT_NEAR(radial, 1.0, 0.6 / std::min(rx, ry)) << x << "," << y;
            // mirror images are drawn too
            EXPECT_TRUE(GetPixel(2 * cx - x, y) && GetPixel(x, 2 * cy - y));
            // Each point needs at least two of its 8 neighbours lit, so the outline has no gaps or
            // loose ends.
            int neighbours = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    if ((i || j) && GetPixel(x + i, y + j)) ++neighbours;
            EXPECT_GE(neighbours, 2) << x << "," << y;
        }
    }
}

TEST_F(Draw, CircleIsRoundOnSquarePixels) {
    SetColour(7);
    Circle(100, 100, 10);
    ExpectEllipse(100, 100, 10, 10);
    ClearDevice();
    // A radius of 0 lights one pixel.
    Circle(50, 50, 0);
    EXPECT_EQ(LitBox().count, 1);
}

TEST_F(Draw, CircleIsCorrectedForTallPixels) {
    ASSERT_EQ(OpenGraphics(kEga, kEgaHi), kGraphicsOk);
    SetColour(7);
    // pixels are 1.3714 times as tall as wide: 20 across, 15 down
    Circle(100, 100, 20);
    ExpectEllipse(100, 100, 20, 15);
    ASSERT_EQ(OpenGraphics(kCga, kCgaHi), kGraphicsOk);
    SetColour(1);
    Circle(100, 100, 24);  // aspect 2.4: 10 down
    ExpectEllipse(100, 100, 24, 10);
    ClearDevice();
    Circle(10, 10, 1);     // the y radius rounds to 0: a flat line of 3
    EXPECT_EQ(Area(8, 9, 12, 11), (std::vector<std::string>{".....", ".111.", "....."}));
}

TEST_F(Draw, FloodFillStopsOnlyAtTheBorderColour) {
    SetColour(4);
    Rectangle(10, 10, 20, 16);
    SetColour(2);
    Line(12, 11, 12, 15);  // another colour inside: filled over
    PutPixel(30, 13, 4);   // border colour outside: untouched
    SetFillPattern(kSolidFill, 1);
    // The fill stops only at colour 4, so it paints over the colour-2 line inside but never
    // reaches the colour-4 pixel outside.
    FillRegion(15, 13, 4);
    EXPECT_EQ(Area(9, 9, 21, 17), (std::vector<std::string>{
                                      ".............",
                                      ".44444444444.",
                                      ".41111111114.",
                                      ".41111111114.",
                                      ".41111111114.",
                                      ".41111111114.",
                                      ".41111111114.",
                                      ".44444444444.",
                                      ".............",
                                  }));
    // Started on the border colour nothing happens.
    FillRegion(10, 10, 4);
    EXPECT_EQ(GetPixel(10, 10), 4);
}

TEST_F(Draw, FloodFillPassesOtherColoursUpToTheViewportEdge) {
    SetColour(4);
    Rectangle(2, 2, 6, 6);  // colour 4 does not stop a fill bounded by 2
    SetViewport(100, 100, 109, 107, true);
    Rectangle(2, 2, 6, 6);
    SetFillPattern(kSolidFill, 3);
    // Coordinates are relative to the viewport. Neither colour-4 rectangle stops a fill bounded by
    // 2, so the whole 10 by 8 viewport turns 3.
    FillRegion(0, 0, 2);
    SetViewport(0, 0, MaxX(), MaxY(), true);
    std::vector<std::string> want(8, std::string(10, '3'));
    EXPECT_EQ(Area(100, 100, 109, 107), want);
    EXPECT_EQ(Area(99, 99, 99, 99)[0], ".");
    EXPECT_EQ(Area(110, 108, 110, 108)[0], ".");
    EXPECT_EQ(GetPixel(4, 4), 0);  // the first rectangle is outside the viewport
}

TEST_F(Draw, FloodFillInTheRegionsOwnColourEnds) {
    SetColour(9);
    Rectangle(0, 0, 8, 8);
    SetFillPattern(kSolidFill, 0);
    FillRegion(4, 4, 9);  // fill colour equals the region's colour
    // The fill is bounded by 9 and its pattern colour is 0, so nothing new is lit. Only the
    // rectangle's 4 * 8 = 32 border pixels stay.
    EXPECT_EQ(LitBox().count, 32);
    SetColour(1);
    Circle(100, 100, 20);
    SetFillPattern(kSolidFill, 1);
    FillRegion(100, 100, 1);  // a circle holds a 4-connected fill
    EXPECT_EQ(GetPixel(100, 70), 0);
    EXPECT_EQ(GetPixel(100, 100), 1);
    // 114,114 is about 19.8 from the centre, inside the radius of 20. 100,70 lies outside the
    // circle.
    EXPECT_EQ(GetPixel(114, 114), 1);
}

TEST_F(Draw, ViewportMovesTheOriginAndClips) {
    SetViewport(10, 20, 29, 39, true);
    PutPixel(0, 0, 1);
    PutPixel(19, 19, 2);
    PutPixel(20, 5, 3);   // right of the viewport: clipped
    PutPixel(-1, 5, 3);
    EXPECT_EQ(GetPixel(0, 0), 1);
    EXPECT_EQ(GetPixel(20, 5), 0);
    SetColour(6);
    // Clipped to the 20 columns of the viewport, on screen row 20 + 10 = 30.
    Line(-5, 10, 40, 10);
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(GetPixel(10, 20), 1);
    EXPECT_EQ(GetPixel(29, 39), 2);
    EXPECT_EQ(LitBox(), (Box{10, 20, 29, 39}));
    EXPECT_EQ(Area(9, 30, 30, 30)[0], ".66666666666666666666.");

    SetViewport(10, 20, 29, 39, false);  // no clipping: relative only
    // With clipping off, the pixel lands at 10 + 25, 20 + 0, outside the viewport's own width.
    PutPixel(25, 0, 5);
    int l, t, r, b;
    bool clip = true;
    GetViewport(l, t, r, b, clip);
    EXPECT_EQ(l + t + r + b, 10 + 20 + 29 + 39);
    EXPECT_FALSE(clip);
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(GetPixel(35, 20), 5);

    // A viewport starting off the screen is refused, so the full screen one set just before stays
    // in place.
    SetViewport(-1, 0, 10, 10, true);  // off the screen: refused
    GetViewport(l, t, r, b, clip);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, MaxX());
}

TEST_F(Draw, ClearViewportAndClearDevice) {
    SetFillPattern(kSolidFill, 7);
    Bar(0, 0, 40, 40);
    SetViewport(10, 10, 19, 19, true);
    ClearViewport();
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(Area(9, 9, 20, 9)[0], "777777777777");
    EXPECT_EQ(Area(9, 10, 20, 10)[0], "7..........7");
    EXPECT_EQ(Area(9, 19, 20, 20)[0], "7..........7");
    // The 41 by 41 bar minus the 10 by 10 cleared square gives 1681 - 100 = 1581.
    EXPECT_EQ(LitBox().count, 41 * 41 - 100);

    SetViewport(5, 5, 30, 30, true);
    // ClearDevice also resets the viewport to the full screen.
    ClearDevice();
    EXPECT_EQ(LitBox().count, 0);
    int l, t, r, b;
    bool clip = false;
    GetViewport(l, t, r, b, clip);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(b, MaxY());
}

}  // namespace
