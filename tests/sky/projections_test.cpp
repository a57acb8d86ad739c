// The projections of the sky displays and orbit views: the worked screen
// positions, the visibility edges and forward/inverse round trips.
#include "sky/projections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 640x480 with square pixels: maxX 639, maxY 479, aspect ratio 1.
const ViewGeometry kVga{639, 479, 1.0};

// One expected projection. When shown is false, the projection must also set both coordinates to
// -1.
struct SkyCase {
    const char* what;
    double a, b;  // alt/az, or ra/dec
    bool shown;
    int x, y;     // expected point when shown
};

// Callers start x and y at 0, so the -1 check proves the projection wrote them even for hidden
// points.
void ExpectPoint(const SkyCase& c, bool shown, int x, int y) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shown, c.shown);
    if (!c.shown) {
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        return;
    }
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
}

TEST(ProjectHorizon, FacingSouthEdgesAndZenith) {
    const SkyCase cases[] = {
        {"east on the horizon at the left end", 0.0, 90.0, true, 9, 449},
        {"west on the horizon at the right end", 0.0, 270.0, true, 628, 449},
        {"due south on the horizon, centre", 0.0, 180.0, true, 628 - 309, 449},
        {"zenith", 90.0, 180.0, true, 319, 10},
        {"just below the horizon", -0.01, 180.0, false, 0, 0},
        {"behind the observer", 30.0, 0.0, false, 0, 0},
        {"just outside the window", 10.0, 89.99, false, 0, 0},
    };
    for (const SkyCase& c : cases) {
        int x = 0, y = 0;
        // At view azimuth 180 the window spans azimuth 90 at the left to 270 at the right. The
        // horizon is row 449, the zenith is (319, 10), and due south lands at 628 - 309 = 319.
        const bool shown = ProjectHorizon(kVga, c.a, c.b, 180.0, x, y);
        ExpectPoint(c, shown, x, y);
    }
}

TEST(ProjectHorizon, WindowAcrossNorth) {
    struct Window { double view, az; bool shown; };
    const Window cases[] = {
        {315.0, 230.0, true}, {315.0, 40.0, true}, {315.0, 100.0, false},
        {315.0, 225.0, true}, {315.0, 45.0, true}, {315.0, 224.9, false},
        {315.0, 45.1, false}, {315.0, 360.0, true}, {315.0, 0.0, true},
        {0.0, 270.0, true},   {0.0, 90.0, true},   {0.0, 360.0, true},
        {0.0, 180.0, false},  {0.0, 269.9, false},
        {270.0, 360.0, true}, {270.0, 180.0, true}, {270.0, 90.0, false},
        {90.0, 0.0, true},    {90.0, 180.0, true},  {90.0, 270.0, false},
    };
    for (const Window& c : cases) {
        int x = 0, y = 0;
        // Tested at altitude 5 only. With view 315 the window runs 225 through north to 45, both
        // ends inclusive, and both 360 and 0 count as north.
        EXPECT_EQ(ProjectHorizon(kVga, 5.0, c.az, c.view, x, y), c.shown)
            << "view " << c.view << " az " << c.az;
    }
}

TEST(ProjectZenith, RimAndPoints) {
    struct Case { double angle, alt, az; bool shown; int x, y; };
    // The rim is the altitude equal to the view angle, so alt 45 at angle 45 lands where alt 0
    // does at angle 0. East lands 219 columns left of the centre, and west 220 to the right.
    const Case cases[] = {
        {0.0, 0.0, 90.0, true, 100, 239},   // east on the rim, left
        {45.0, 45.0, 90.0, true, 100, 239}, // the rim at exactly the view angle
        {45.0, 44.9, 90.0, false, -1, -1},
        {45.0, 90.0, 0.0, true, 319, 239},  // zenith in the centre
        {0.0, 0.0, 270.0, true, 539, 239},  // west on the right
        {0.0, 0.0, 180.0, true, 319, 459},  // south down
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(ProjectZenith(kVga, c.alt, c.az, c.angle, x, y), c.shown)
            << c.angle << " " << c.alt << " " << c.az;
        EXPECT_EQ(x, c.x) << c.alt << " " << c.az;
        EXPECT_EQ(y, c.y) << c.alt << " " << c.az;
    }
    int x = 0, y = 0;
    ProjectZenith(kVga, 0.0, 0.0, 0.0, x, y);  // north up
    // North is at the top of the disc: 239 - 219 = 20.
    EXPECT_EQ(y, 20);
}

TEST(ProjectZenith, HorizontalRadiusFollowsAspect) {
    // 640x350 EGA: pixels are taller than wide; the disc keeps its round look.
    const ViewGeometry ega{639, 349, 0.75 * 640 / 350};
    int x = 0, y = 0;
    ASSERT_TRUE(ProjectZenith(ega, 0.0, 90.0, 0.0, x, y));
    // The horizontal radius is (aspectRatio * 349 - 40) / 2 to the left of 319.5, truncated, while
    // the vertical centre for maxY 349 is 174.
    EXPECT_EQ(x, static_cast<int>(-(ega.aspectRatio * 349 - 40) / 2.0 + 319.5));
    EXPECT_EQ(y, 174);
}

TEST(ProjectSkyMap, EdgesExcludedAndSpanOfZeroHours) {
    // Points exactly on any edge are hidden. With left 2 and right 22, the map runs from 2 h down
    // through 0 h to 22 h, a 4 h width, so 1 h lies a quarter across, 23 h three quarters, and 12
    // h outside.
    EXPECT_EQ(MapMargin(kVga), 76);
    const MapEdges plain{8.0, 2.0, 30.0, -30.0};
    const MapEdges span{2.0, 22.0, 30.0, -30.0};
    struct Case { const char* what; MapEdges e; double ra, dec; bool shown; int x, y; };
    const Case cases[] = {
        {"ra on the left edge", plain, 8.0, 0.0, false, -1, -1},
        {"ra on the right edge", plain, 2.0, 0.0, false, -1, -1},
        {"dec on the top edge", plain, 5.0, 30.0, false, -1, -1},
        {"dec on the bottom edge", plain, 5.0, -30.0, false, -1, -1},
        {"centre", plain, 5.0, 0.0, true, 76 + 243, 10 + 219},
        {"span: ra 1 a quarter from the left", span, 1.0, 0.0, true, 76 + 121, 229},
        {"span: ra 23 three quarters", span, 23.0, 0.0, true, 76 + 365, 229},
        {"span: ra 12 not shown", span, 12.0, 0.0, false, -1, -1},
        {"span: ra 0 in the middle", span, 0.0, 15.0, true, 76 + 243, 10 + 109},
        {"equal edges show nothing", MapEdges{5.0, 5.0, 30.0, -30.0}, 5.0, 0.0, false, -1, -1},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(ProjectSkyMap(kVga, c.ra, c.dec, c.e, x, y), c.shown) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST(ProjectOrbit, SunInTheCentreAndScale) {
    int x = 0, y = 0;
    // Longitude 0 points right and 90 up. With zoom 21 one AU is 479 / 21 = 22.8 pixels, so 239.5
    // - 22.8 truncates to row 216.
    ProjectOrbitTop(kVga, 0.0, 0.0, 21, x, y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 239);
    ProjectOrbitTop(kVga, 90.0, 1.0, 21, x, y);  // longitude 90 points up
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 216);
    ProjectOrbitTop(kVga, 0.0, 21.0, 21, x, y);  // zoom AU span the screen height
    EXPECT_EQ(x, 319 + 479);
    ProjectOrbitEdge(kVga, 123.0, 3.0, 0.0, 4, x, y);  // ecliptic on the centre line
    EXPECT_EQ(y, 239);
    ProjectOrbitEdge(kVga, 0.0, 1.0, 1.0, 4, x, y);
    // With zoom 4 each unit is 639 / 4 = 159.75 pixels in both directions from (319.5, 239.5),
    // truncated.
    EXPECT_EQ(x, static_cast<int>(639.0 / 4 + 319.5));
    EXPECT_EQ(y, static_cast<int>(239.5 - 639.0 / 4));
}

TEST(ProjectOrbit, FarBodiesStayOffScreenInsteadOfWrapping) {
    int x = 0, y = 0;
    // Results beyond the 16-bit range are clamped to 32767 or -32768 rather than wrapping. A NaN
    // third argument to the edge view gives -32768.
    ProjectOrbitTop(kVga, 0.0, 5000.0, 1, x, y);
    EXPECT_EQ(x, 32767);
    ProjectOrbitTop(kVga, 180.0, 5000.0, 1, x, y);
    EXPECT_EQ(x, -32768);
    ProjectOrbitEdge(kVga, 0.0, 1.0, NAN, 4, x, y);
    EXPECT_EQ(y, -32768);
}

TEST(UnprojectHorizon, EdgesAndOutside) {
    double alt = 0, az = 0;
    // With view 0 the horizon ends unproject at x = 10 and 628, while x = 9 is rejected even
    // though ProjectHorizon placed east there when facing south.
    ASSERT_EQ(UnprojectHorizon(kVga, 10, 449, alt, az, 0.0), 0);
    EXPECT_DOUBLE_EQ(alt, 0.0);
    EXPECT_DOUBLE_EQ(az, -90.0);  // not reduced into 0..360
    ASSERT_EQ(UnprojectHorizon(kVga, 628, 449, alt, az, 0.0), 0);
    EXPECT_NEAR(az, 90.0, 1e-9);
    EXPECT_EQ(UnprojectHorizon(kVga, 319, 450, alt, az, 0.0), -1);  // below the horizon
    EXPECT_EQ(UnprojectHorizon(kVga, 319, 5, alt, az, 0.0), -1);    // above the zenith
    EXPECT_EQ(UnprojectHorizon(kVga, 9, 449, alt, az, 0.0), -1);    // beyond the dome
    EXPECT_EQ(UnprojectHorizon(kVga, 600, 40, alt, az, 0.0), -1);   // outside the dome
}

TEST(UnprojectZenith, OutsideAndCentre) {
    double alt = 0, az = 0;
    EXPECT_EQ(UnprojectZenith(kVga, 10, 239, alt, az, 45.0), -1);
    EXPECT_EQ(UnprojectZenith(kVga, 319, 10, alt, az, 45.0), -1);
    // One pixel right of and below the centre (319, 239) reads within 0.3 degrees of the zenith.
    ASSERT_EQ(UnprojectZenith(kVga, 320, 240, alt, az, 45.0), 0);
    EXPECT_NEAR(alt, 90.0, 0.3);
}

TEST(UnprojectSkyMap, InsideIsStrict) {
    const MapEdges e{8.0, 2.0, 30.0, -30.0};
    double ra = 0, dec = 0;
    EXPECT_EQ(UnprojectSkyMap(kVga, 76, 200, ra, dec, e), -1);   // 76 < 76.68
    EXPECT_EQ(UnprojectSkyMap(kVga, 563, 200, ra, dec, e), -1);  // 639 - 76.68 = 562.32
    EXPECT_EQ(UnprojectSkyMap(kVga, 300, 10, ra, dec, e), -1);
    EXPECT_EQ(UnprojectSkyMap(kVga, 300, 449, ra, dec, e), -1);
    // (77, 11) is the first point inside: it is 0.32 past the left margin, which truncates to no
    // RA step, and one row below the top at 10, so dec drops by one of 439 rows spanning 60
    // degrees.
    ASSERT_EQ(UnprojectSkyMap(kVga, 77, 11, ra, dec, e), 0);
    EXPECT_DOUBLE_EQ(ra, 8.0);  // k = trunc(0.32) = 0
    EXPECT_NEAR(dec, 30.0 - 60.0 / 439, 1e-12);
    const MapEdges span{2.0, 22.0, 30.0, -30.0};
    ASSERT_EQ(UnprojectSkyMap(kVga, 77, 200, ra, dec, span), 0);
    EXPECT_DOUBLE_EQ(ra, 2.0);
    // RA falls from left to right, from 2 h through 0 h to 22 h, at 4 h over 485.64 pixels.
    ASSERT_EQ(UnprojectSkyMap(kVga, 562, 200, ra, dec, span), 0);
    EXPECT_NEAR(ra, 22.0, 4.0 / 485.64 * 2);  // wrapped back below 24
    EXPECT_LT(ra, 24.0);
}

// Screen point -> sky -> screen point lands within a pixel of where it began,
// across each display's whole area.
TEST(Projections, InverseThenForwardReturnsThePoint) {
    // Three screen sizes with their aspect ratios. Every seventh pixel in each direction is tried.
    const ViewGeometry screens[] = {kVga, {639, 349, 0.75 * 640 / 350}, {319, 199, 0.75 * 320 / 200}};
    const MapEdges maps[] = {{8.0, 2.0, 30.0, -30.0}, {2.25, 19.75, 49.0, -49.0}};
    int checked = 0;
    for (const ViewGeometry& g : screens) {
        for (int y = 0; y <= g.maxY; y += 7) {
            for (int x = 0; x <= g.maxX; x += 7) {
                double a = 0, b = 0;
                int fx = 0, fy = 0;
                for (double view : {0.0, 180.0, 315.0}) {
                    if (UnprojectHorizon(g, x, y, a, b, view) == 0) {
                        // UnprojectHorizon can return a negative azimuth, as the -90 case shows,
                        // so it is moved into 0..360 before projecting forward.
                        if (b < 0) b += 360.0;
                        ASSERT_TRUE(ProjectHorizon(g, a, b, view, fx, fy)) << x << "," << y;
                        EXPECT_NEAR(fx, x, 1) << x << "," << y << " view " << view;
                        EXPECT_NEAR(fy, y, 1) << x << "," << y << " view " << view;
                        ++checked;
                    }
                }
                if (UnprojectZenith(g, x, y, a, b, 30.0) == 0) {
                    ASSERT_TRUE(ProjectZenith(g, a, b, 30.0, fx, fy));
                    EXPECT_NEAR(fx, x, 1) << x << "," << y;
                    EXPECT_NEAR(fy, y, 1) << x << "," << y;
                    ++checked;
                }
                for (const MapEdges& e : maps) {
                    // Sky-map points are compared only when both directions accept the point.
                    if (UnprojectSkyMap(g, x, y, a, b, e) == 0 &&
                        ProjectSkyMap(g, a, b, e, fx, fy)) {
                        EXPECT_NEAR(fx, x, 1) << x << "," << y;
                        EXPECT_NEAR(fy, y, 1) << x << "," << y;
                        ++checked;
                    }
                }
                // The orbit top view has no visibility test, so every sampled pixel must
                // round-trip. These checks are not counted.
                UnprojectOrbitTop(g, x, y, a, b, 21);
                ProjectOrbitTop(g, a, b, 21, fx, fy);
                EXPECT_NEAR(fx, x, 1) << x << "," << y;
                EXPECT_NEAR(fy, y, 1) << x << "," << y;
            }
        }
    }
    // Fails if the loops compared too few points, for instance because nearly every unprojection
    // returned -1.
    EXPECT_GT(checked, 1000);
}

TEST(UnprojectOrbitTop, AngleBelowTheSun) {
    double angle = 0, radius = 0;
    int x = 0, y = 0;
    ProjectOrbitTop(kVga, 300.0, 5.0, 21, x, y);
    UnprojectOrbitTop(kVga, x, y, angle, radius, 21);
    EXPECT_NEAR(angle, 300.0, 0.5);
    EXPECT_NEAR(radius, 5.0, 0.05);
    // The angle comes back in 0..360 (300, not -60). Even at the Sun's own point, where the radius
    // is near zero, the angle is not negative.
    UnprojectOrbitTop(kVga, 319, 240, angle, radius, 21);  // the Sun's own point
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(radius, 0.05);
}

}  // namespace
