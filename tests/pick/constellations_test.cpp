// Constellation tables and stick figures: the meanings, the shape of the
// tables, strokes between visible points, the 0 h wrap of the Sky Map, and
// erasing that keeps the stars at the corners.
#include "catalog/constellations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "pick_fixture.h"
#include "sky/constellation_figures.h"
#include "sky/projections.h"

namespace {

using pick_test::PickScreen;

// Lookup is exact and case sensitive: a different case, a trailing space or the empty string give
// null, and two constellations (Hercules, Perseus) may share one meaning.
TEST(ConstellationMeaning, ExactCaseSensitiveLookup) {
    const struct {
        const char* latin;
        const char* meaning;  // null: none
    } cases[] = {
        {"Orion", "Hunter"},         {"orion", nullptr},        {"ORION", nullptr},
        {"Hercules", "Hero"},        {"Perseus", "Hero"},       {"Canis Minor", "Little Dog"},
        {"Ursa Minor", "Little Dipper"}, {"Carina", nullptr},   {"", nullptr},
        {"Orion ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latin);
        const char* got = ConstellationMeaning(c.latin);
        // A null result is printed as "(none)" in the failure message rather than passed on as a
        // null string.
        if (c.meaning == nullptr) EXPECT_EQ(got, nullptr);
        else EXPECT_STREQ(got ? got : "(none)", c.meaning);
    }
}

// Each figure holds count used rows; every row from count up to kMaxFigurePoints must be zero.
TEST(ConstellationFigures, CountsSlotsAndPenUpMarkers) {
    int penUps = 0;
    for (const ConstellationFigure& f : ConstellationFigures) {
        SCOPED_TRACE(f.name);
        // Names are stored in at most 16 characters, so longer ones appear cut short, as index 19
        // shows.
        EXPECT_LE(std::strlen(f.name), 16u);
        ASSERT_GE(f.count, 1);
        ASSERT_LE(f.count, kMaxFigurePoints);
        for (int i = 0; i < kMaxFigurePoints; ++i) {
            const float ra = f.points[i][0], dec = f.points[i][1];
            if (i >= f.count) {
                EXPECT_EQ(ra, 0.0f);
                EXPECT_EQ(dec, 0.0f);
            } else if (ra < 0.0f) {
                EXPECT_EQ(ra, -1.0f);
                EXPECT_EQ(dec, 0.0f);
                // A pen-up marker (ra -1, dec 0) lifts the pen between strokes, so it can never
                // come first: there is no point yet to lift from.
                EXPECT_GT(i, 0) << "a figure starts with a point";
                ++penUps;
            } else {
                // Right ascension in hours, within [0, 24); declination in degrees.
                EXPECT_LT(ra, 24.0f);
                EXPECT_LE(std::fabs(dec), 90.0f);
            }
        }
    }
    // These three checks pin the table's content and order; reordering or renaming entries breaks
    // them.
    EXPECT_EQ(penUps, 13);
    EXPECT_STREQ(ConstellationFigures[19].name, "Triangulum Austr");
    EXPECT_STREQ(ConstellationFigures[35].name, "Cephus");
}

class Figures : public PickScreen {
protected:
    // Shared by Draw and Point, so the expected points are projected with the same map edges as
    // the strokes.
    MapEdges edges;

    // Flag 1 draws the figure and 0 erases it, as the erasing test shows; the observer and the
    // instant stay fixed.
    void Draw(const char* name, int flag) {
        ViewSettings view;
        view.viewAzimuth = 180.0;
        view.map = edges;
        DrawConstellation(2, name, flag, Observer{.longitude = 93.21, .latitude = 45.05},
                          SkyInstant{}, view);
    }
    // Projects point i of the figure to the screen; the test fails if that point falls off the
    // map.
    void Point(const ConstellationFigure& f, int i, int& x, int& y) const {
        ASSERT_TRUE(ProjectSkyMap(CurrentViewGeometry(), f.points[i][0], f.points[i][1], edges,
                                  x, y));
    }
    // On an unknown name it records a failure and still returns entry 0, so the caller has a
    // reference to use.
    static const ConstellationFigure& Figure(const char* name) {
        for (const ConstellationFigure& f : ConstellationFigures)
            if (std::strcmp(f.name, name) == 0) return f;
        ADD_FAILURE() << name;
        return ConstellationFigures[0];
    }
    // Whether the stroke passes within a pixel of the point.
    static bool LitNear(int x, int y) { return Lit(x - 1, x + 1, y - 1, y + 1) > 0; }
    // Counts pixels of colour 10, the stroke colour, in the inclusive rectangle.
    static int Lit(int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Pixel(x, y) == 10;
        return n;
    }
};

TEST_F(Figures, CanisMinorIsOneLineBetweenItsTwoStars) {
    // The map from 9 h to 6 h and from 20° down to -5° holds both stars.
    edges = {9.0, 6.0, 20.0, -5.0};
    const ConstellationFigure& f = Figure("Canis Minor");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Point(f, 0, x1, y1);
    Point(f, 1, x2, y2);
    // The end pixels are set first so the test can check that drawing leaves the stars there.
    PlotPixel(x1, y1, 15);  // the stars at the ends
    PlotPixel(x2, y2, 12);
    Draw("Canis Minor", 1);
    EXPECT_EQ(Pixel(x1, y1), 15);
    EXPECT_EQ(Pixel(x2, y2), 12);
    // Every lit pixel lies on the segment, and the segment is drawn through.
    int lit = 0;
    // The perpendicular distance below is the cross product of the two vectors divided by this
    // length.
    const double length = std::hypot(x2 - x1, y2 - y1);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (Pixel(x, y) != 10) continue;
            ++lit;
            const double distance =
                std::fabs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / length;
            EXPECT_LE(distance, 1.0) << x << "," << y;
        }
    }
    // A connected line covers at least its longer axis span less the kept end pixel; from
    // (100,200) to (140,210) that is 39 pixels.
    EXPECT_GE(lit, std::max(std::abs(x2 - x1), std::abs(y2 - y1)) - 1);
}

TEST_F(Figures, CanesVenaticiIsTwoLines) {
    edges = {15.0, 11.0, 60.0, 20.0};
    const ConstellationFigure& f = Figure("Canes Venatici");
    int x[3], y[3];
    for (int i = 0; i < 3; ++i) Point(f, i, x[i], y[i]);
    Draw("Canes Venatici", 1);
    EXPECT_TRUE(LitNear((x[0] + x[1]) / 2, (y[0] + y[1]) / 2));
    EXPECT_TRUE(LitNear((x[1] + x[2]) / 2, (y[1] + y[2]) / 2));
    // Points 0 and 2 are not joined, so the midpoint between them lies off both strokes unless the
    // three points were in line.
    EXPECT_FALSE(LitNear((x[0] + x[2]) / 2, (y[0] + y[2]) / 2)) << "the ends are not joined";
}

TEST_F(Figures, StrokesAcross0hAreLeftOutOfTheFullMapButDrawnWhereTheMapSpans0h) {
    edges = {23.99, 0.0, 180.0, -180.0};  // the full map at an aspect ratio of 1
    Draw("Pegasus", 1);
    Draw("Pisces1", 1);
    EXPECT_GT(Lit(0, 639, 0, 479), 0) << "the strokes on either side are drawn";
    // On the full map a stroke between 0.2 h and 23 h would cross the middle, so the band from x
    // 200 to 440 stays dark.
    EXPECT_EQ(Lit(200, 440, 0, 479), 0) << "no stroke jumps across the map";

    ClearScreen();
    // This map runs from 2 h to 22 h across 0 h, so the same stroke is short and must be drawn.
    edges = {2.0, 22.0, 40.0, 0.0};
    Draw("Pegasus", 1);
    const ConstellationFigure& f = Figure("Pegasus");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Point(f, 1, x1, y1);  // 0.221 h
    Point(f, 2, x2, y2);  // 23.079 h
    EXPECT_TRUE(LitNear((x1 + x2) / 2, (y1 + y2) / 2));
}

TEST_F(Figures, ErasingKeepsTheCornerStarsButNotStarsUnderTheLine) {
    edges = {9.0, 6.0, 20.0, -5.0};
    const ConstellationFigure& f = Figure("Canis Minor");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Point(f, 0, x1, y1);
    Point(f, 1, x2, y2);
    Draw("Canis Minor", 1);
    // A pixel of the stroke halfway.
    int mx = -1, my = -1;
    // Scans the 3x3 block around the midpoint and keeps the last stroke pixel found.
    for (int y = (y1 + y2) / 2 - 1; y <= (y1 + y2) / 2 + 1; ++y)
        for (int x = (x1 + x2) / 2 - 1; x <= (x1 + x2) / 2 + 1; ++x)
            if (Pixel(x, y) == 10) mx = x, my = y;
    ASSERT_NE(mx, -1);
    ClearScreen();
    PlotPixel(x1, y1, 15);
    PlotPixel(x2, y2, 11);
    PlotPixel(mx, my, 7);  // a star the line crosses
    Draw("Canis Minor", 1);
    // Erasing restores the end stars, but the star the line crossed is cleared to 0 and not
    // remembered.
    Draw("Canis Minor", 0);
    EXPECT_EQ(Pixel(x1, y1), 15);
    EXPECT_EQ(Pixel(x2, y2), 11);
    EXPECT_EQ(Pixel(mx, my), 0);
    EXPECT_EQ(Lit(0, 639, 0, 479), 0);

    // A name not in the table draws nothing.
    const auto before = Snapshot();
    // Lookup is case sensitive, so "Canis minor" matches no entry and the screen is untouched.
    Draw("Canis minor", 1);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
