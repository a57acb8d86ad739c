// The Sun, the Moon and the planets against the worked examples of 1990 and
// of the epoch, the Earth cache, distances and magnitudes.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "time/calendar.h"

namespace {

// Day 0 is the epoch in the cases below; these two instants fall on the same date and lie six
// hours apart, so the evening one is the noon one plus 0.25 day.
const DayNumber kNewYear1990Noon = ToDayNumber(1, 1, 1990, 12, 0, 0);
const DayNumber kNewYear1990Evening = ToDayNumber(1, 1, 1990, 18, 0, 0);

TEST(SunPosition, EpochAndNewYear1990)
{
    // Each case checks only the Sun's ecliptic longitude to 0.005 degree; its latitude must come
    // out exactly zero.
    const struct {
        DayNumber day;
        double want;
    } cases[] = {{0, 278.71}, {kNewYear1990Noon, 280.82}};
    for (const auto& c : cases) {
        double lambda, beta;
        SunPosition(c.day, lambda, beta);
        EXPECT_NEAR(lambda, c.want, 0.005) << "day " << c.day;
        EXPECT_EQ(beta, 0.0);
    }
    // Before 1980 the mean longitude is negative; the formula still holds.
    double lambda, beta;
    // One tropical year (365.2422 days) before the epoch gives the epoch's longitude less a full
    // turn, about -81.29, because the result is not brought into 0..360.
    SunPosition(-365.2422, lambda, beta);
    EXPECT_NEAR(lambda, 278.71 - 360, 0.05);
}

TEST(SunPosition, RightAscensionAndDeclination)
{
    double lambda, beta, ra, dec;
    SunPosition(kNewYear1990Evening, lambda, beta);
    EclipticToEquatorial(lambda, beta, ra, dec);
    // 18h 48m is 18.8 hours; the tolerance of 1/120 hour is half a minute of time.
    EXPECT_NEAR(ra, 18.0 + 48.0 / 60, 1.0 / 120);  // 18h 48m
    EXPECT_NEAR(dec, -22.98, 0.005);               // -22 59'
}

TEST(MoonPosition, EpochAndNewYear1990)
{
    const struct {
        DayNumber day;
        double lambda, beta, sunMinusMoon;
    } cases[] = {
        {kNewYear1990Noon, -26.68, 1.33, 307.44},  // longitude not brought into 0..360
        {0, 69.88, -5.10, 208.86},
    };
    for (const auto& c : cases) {
        double lambda, beta, s;
        // The third output is the Sun's longitude minus the Moon's; DayOfMoonPhase below searches
        // on it.
        MoonPosition(c.day, lambda, beta, s);
        EXPECT_NEAR(lambda, c.lambda, 0.005) << "day " << c.day;
        EXPECT_NEAR(beta, c.beta, 0.005) << "day " << c.day;
        EXPECT_NEAR(s, c.sunMinusMoon, 0.005) << "day " << c.day;
    }
}

TEST(PlanetHeliocentric, EarthOnNewYear1990)
{
    double l, r;
    PlanetHeliocentric(kNewYear1990Noon, kEarth, l, r);
    EXPECT_NEAR(l, 100.68, 0.005);
    EXPECT_NEAR(r, 0.98, 0.005);
}

TEST(PlanetGeocentric, NewYear1990)
{
    const struct {
        BodyId planet;
        double lambda, beta;
        // Mars gets a latitude tolerance of 0.05 where the others get 0.005; the longitude
        // tolerance is the same for all.
        double betaTolerance;
    } cases[] = {
        {kJupiter, 94.93, -0.12, 0.005},
        {kSaturn, 285.50, 0.30, 0.005},
        {kMars, -110.24, -0.03, 0.05},  // longitude not brought into 0..360
        {kPluto, 226.80, 15.29, 0.005},
    };
    for (const auto& c : cases) {
        double lambda, beta, q, z;
        // Of the last two outputs, the loop checks only that q lies in 0..360; z is checked once,
        // for Pluto, after the loop.
        PlanetGeocentric(kNewYear1990Noon, c.planet, lambda, beta, q, z);
        EXPECT_NEAR(lambda, c.lambda, 0.005) << "planet " << c.planet;
        EXPECT_NEAR(beta, c.beta, c.betaTolerance) << "planet " << c.planet;
        EXPECT_GE(q, 0.0);
        EXPECT_LE(q, 360.0);
    }
    double lambda, beta, q, z;
    PlanetGeocentric(kNewYear1990Noon, kPluto, lambda, beta, q, z);
    EXPECT_NEAR(z, 8.28, 0.005);
}

TEST(PlanetGeocentric, EarthCacheComputesOncePerDayNumber)
{
    double lambda, beta, q, z;
    // The first call fills the Earth cache for this day number. Later calls for other planets on
    // the same day must reuse it, so the computation count stays put.
    PlanetGeocentric(kNewYear1990Noon + 0.125, kMars, lambda, beta, q, z);
    const long before = CurrentEarthCache().computations;
    PlanetGeocentric(kNewYear1990Noon + 0.125, kJupiter, lambda, beta, q, z);
    PlanetGeocentric(kNewYear1990Noon + 0.125, kVenus, lambda, beta, q, z);
    EXPECT_EQ(CurrentEarthCache().computations, before);
    EXPECT_EQ(CurrentEarthCache().day, kNewYear1990Noon + 0.125);

    // A new day number costs exactly one computation. The cached longitude and radius must then
    // equal PlanetHeliocentric's figures for the Earth bit for bit.
    PlanetGeocentric(kNewYear1990Noon + 0.25, kJupiter, lambda, beta, q, z);
    EXPECT_EQ(CurrentEarthCache().computations, before + 1);
    double l, r;
    PlanetHeliocentric(kNewYear1990Noon + 0.25, kEarth, l, r);
    EXPECT_EQ(CurrentEarthCache().longitude, l);
    EXPECT_EQ(CurrentEarthCache().radius, r);
}

TEST(BodyDistances, SunEarthAndPlanets)
{
    double earthL, earthR;
    // The Earth's radius anchors the exact cases. The Sun is 0 from itself and earthR from the
    // Earth, and the Earth the other way round, both to 1e-12.
    PlanetHeliocentric(kNewYear1990Evening, kEarth, earthL, earthR);
    const struct {
        BodyId body;
        double fromSun, fromEarth, tolerance;
    } cases[] = {
        {kSun, 0, earthR, 1e-12},
        {kEarth, earthR, 0, 1e-12},
        {kMercury, 0.31, 0.76, 0.005},
        {kJupiter, 5.16, 4.18, 0.005},
    };
    for (const auto& c : cases) {
        double fromSun, fromEarth;
        BodyDistances(c.body, kNewYear1990Evening, fromSun, fromEarth);
        EXPECT_NEAR(fromSun, c.fromSun, c.tolerance) << "body " << c.body;
        EXPECT_NEAR(fromEarth, c.fromEarth, c.tolerance) << "body " << c.body;
    }
    EXPECT_NEAR(earthR, 0.98, 0.005);
}

// The day nearest to a Sun-minus-Moon longitude, by bisection on one lunation.
DayNumber DayOfMoonPhase(double target)
{
    // std::remainder folds the difference into -180..180, so s = 359 with target 1 gives -2 rather
    // than 358.
    auto offset = [target](DayNumber d) {
        double lambda, beta, s;
        MoonPosition(d, lambda, beta, s);
        return std::remainder(s - target, 360.0);
    };
    // Step through two lunations for a sign change from + to - (s decreases).
    for (DayNumber d = 3650; d < 3710; d += 0.5) {
        // Only a change from positive (and under 90) to zero or below within half a day is taken.
        // Since s decreases, that is the crossing of the target, not the jump at the ends of the
        // fold.
        if (offset(d) > 0 && offset(d + 0.5) <= 0 && offset(d) < 90) {
            DayNumber lo = d, hi = d + 0.5;
            // Sixty halvings shrink the half-day bracket to about 4e-19 day, well below the
            // spacing of doubles near 3650.
            for (int i = 0; i < 60; ++i) {
                DayNumber mid = (lo + hi) / 2;
                (offset(mid) > 0 ? lo : hi) = mid;
            }
            // lo is always the side where the offset is still positive.
            return lo;
        }
    }
    // If no crossing is found, the day returned is 0, the epoch.
    return 0;
}

TEST(VisualMagnitude, SunEarthAndMoonPhases)
{
    // The Sun always gives -26.74, and the Earth gives 999.0, whatever the day.
    EXPECT_DOUBLE_EQ(VisualMagnitude(kSun, kNewYear1990Noon), -26.74);
    EXPECT_DOUBLE_EQ(VisualMagnitude(kEarth, kNewYear1990Noon), 999.0);
    // Full is 2.0 - 14.73 = -12.73 and new is 2.0. Half phase lands halfway, at 2.0 - 7.365 =
    // -5.365.
    EXPECT_NEAR(VisualMagnitude(kMoon, DayOfMoonPhase(180)), -12.73, 1e-6);  // full
    EXPECT_NEAR(VisualMagnitude(kMoon, DayOfMoonPhase(0)), 2.0, 1e-6);       // new
    EXPECT_NEAR(VisualMagnitude(kMoon, DayOfMoonPhase(90)), 2.0 - 14.73 / 2, 1e-6);
}

TEST(VisualMagnitude, PlanetsOnNewYear1990)
{
    // Distances, phase and factor: 5 log10(r D / (A sqrt F)) - 26.7, 0.8 less
    // beyond the Earth. Jupiter: r 5.156, D 4.177 (in the plane), q 358.9.
    const struct {
        BodyId planet;
        double want;
    } cases[] = {{kJupiter, -2.33}, {kSaturn, 1.53}, {kMars, 2.01}, {kPluto, 14.22}};
    for (const auto& c : cases) {
        // All four planets are held to 0.005 magnitude.
        EXPECT_NEAR(VisualMagnitude(c.planet, kNewYear1990Noon), c.want, 0.005)
            << "planet " << c.planet;
    }
}

}  // namespace
