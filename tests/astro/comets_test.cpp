// Comet orbits: the two solvers, perihelion, the parabola either side of it,
// the perihelion-time fraction in a leap year, geocentric position and magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/comets.h"
#include "astro/planets.h"
#include "time/calendar.h"

namespace {

CometRecord Periodic(double perihelionTime, double a, double e, double inclination)
{
    CometRecord c;
    c.kind = kPeriodicComet;
    c.perihelionTime = perihelionTime;
    c.perihelionLongitude = 111.0;
    c.ascendingNode = 58.0;
    c.semiMajorAxis = a;
    c.eccentricity = e;
    c.period = std::pow(a, 1.5);
    c.inclination = inclination;
    return c;
}

CometRecord Parabolic(double perihelionTime, double q, double inclination)
{
    CometRecord c;
    c.kind = kParabolicComet;
    c.perihelionTime = perihelionTime;
    c.perihelionLongitude = 350.0;
    c.ascendingNode = 250.0;
    c.perihelionDistance = q;
    c.inclination = inclination;
    return c;
}

TEST(SolveKepler, ConvergesInThreeRounds)
{
    int rounds = -1;
    const double e = SolveKepler(0.5, std::numbers::pi / 2, &rounds);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(e, 2.02, 0.005);
    EXPECT_LE(std::fabs(e - 0.5 * std::sin(e) - std::numbers::pi / 2), 1e-10);
}

TEST(SolveKepler, HighEccentricityAndSmallAnomaly)
{
    for (double m : {1e-4, 0.01, 0.3, 3.0, 6.2}) {
        const double e = SolveKepler(0.97, m);
        EXPECT_LE(std::fabs(e - 0.97 * std::sin(e) - m), 1e-10) << "M " << m;
    }
}

TEST(SolveParabolic, SymmetricAboutPerihelion)
{
    const double w = 0.0364911624 * 100;  // q = 1, 100 days
    const double after = SolveParabolic(w);
    const double before = SolveParabolic(-w);
    EXPECT_NEAR(after, -before, 1e-12);
    EXPECT_GT(after, 0.0);
    EXPECT_NEAR(1 + after * after, 1.88, 0.005);  // r = q (1 + s^2)
    EXPECT_EQ(SolveParabolic(0.0), 0.0);
}

TEST(SolveParabolic, NonFiniteInputEndsTheSearch)
{
    // A perihelion distance of 0 in the comet file gives W = infinity.
    EXPECT_FALSE(std::isfinite(SolveParabolic(INFINITY)));
    EXPECT_TRUE(std::isnan(SolveKepler(0.5, NAN)));
}

// Far from perihelion (|W| of 3e5..7e5 is a bundled comet some thousands of
// years away) the residual cannot reach the fixed bound of 1e-10 in doubles;
// the search still ends, at a root good to rounding.
TEST(SolveParabolic, EndsAtTheRootForAnyW)
{
    for (double w : {3e5, 4.7e5, 7e5, -6e5, 1e9, -1e15, 1e100, 1e300}) {
        const double s = SolveParabolic(w);
        ASSERT_TRUE(std::isfinite(s)) << "W " << w;
        EXPECT_NEAR((s * s * s + 3.0 * s) / w, 1.0, 1e-14) << "W " << w;
    }
}

TEST(SolveKepler, EndsForElementsOutsideTheEllipse)
{
    for (double e : {-1e6, 1.0, 1.5, 50.0}) {
        int rounds = -1;
        SolveKepler(e, 1.0, &rounds);
        EXPECT_LE(rounds, 100) << "e " << e;
    }
}

// Orbits the loader keeps out still end when given straight to the model,
// with a place that is either finite or not finite at all.
TEST(CometHeliocentric, EndsForHostileElements)
{
    const DayNumber day = ToDayNumber(1, 1, 1990, 21, 0, 0);
    CometRecord grazing = Parabolic(1990.5, 1e-9, 10.0);
    CometRecord ancient = Parabolic(-1e9, 0.5, 10.0);
    CometRecord beyondYears = Parabolic(1e300, 0.5, 10.0);
    CometRecord zeroPeriod = Periodic(2000.0, 4.0, 0.5, 6.0);
    zeroPeriod.period = 0.0;
    CometRecord nanE = Periodic(2000.0, 4.0, NAN, 6.0);
    for (const CometRecord* c : {&grazing, &ancient, &beyondYears, &zeroPeriod, &nanE}) {
        double l = 0, r = 0, z = 0;
        CometHeliocentric(day, *c, l, r, z);
        const bool finite = std::isfinite(l) && std::isfinite(r) && std::isfinite(z);
        const bool noneFinite = !std::isfinite(l) && !std::isfinite(r) && !std::isfinite(z);
        EXPECT_TRUE(finite || noneFinite) << c->perihelionTime << " " << c->perihelionDistance;
    }
    double l = 0, r = 0, z = 0;
    CometHeliocentric(day, grazing, l, r, z);
    EXPECT_TRUE(std::isfinite(l) && r > 1.0) << "a grazing comet half a year out is far away";
    CometHeliocentric(day, beyondYears, l, r, z);
    EXPECT_TRUE(std::isnan(r)) << "no year holds that perihelion time";
}

TEST(CometHeliocentric, AtPerihelion)
{
    const DayNumber perihelion = ToDayNumber(1, 1, 1990, 0, 0, 0);
    double l, r, z;
    CometRecord ellipse = Periodic(1990.0, 3.0, 0.6, 0.0);
    CometHeliocentric(perihelion, ellipse, l, r, z);
    EXPECT_NEAR(r, 3.0 * (1 - 0.6), 1e-12);
    EXPECT_NEAR(l, 111.0, 1e-9);
    EXPECT_NEAR(z, 0.0, 1e-12);

    CometRecord parabola = Parabolic(1990.0, 0.7, 0.0);
    CometHeliocentric(perihelion, parabola, l, r, z);
    EXPECT_NEAR(r, 0.7, 1e-12);
    EXPECT_NEAR(l, 350.0, 1e-9);
}

TEST(CometHeliocentric, ParabolaHundredDaysEitherSide)
{
    const DayNumber perihelion = ToDayNumber(1, 1, 1990, 0, 0, 0);
    CometRecord parabola = Parabolic(1990.0, 1.0, 0.0);
    double l1, r1, z1, l2, r2, z2;
    CometHeliocentric(perihelion + 100, parabola, l1, r1, z1);
    CometHeliocentric(perihelion - 100, parabola, l2, r2, z2);
    EXPECT_NEAR(r1, r2, 1e-12);
    EXPECT_NEAR(r1, 1.88, 0.005);
    // The true anomalies have opposite signs about the perihelion longitude 350.
    EXPECT_NEAR(std::remainder(l1 - 350.0, 360.0), -std::remainder(l2 - 350.0, 360.0), 1e-9);
    EXPECT_GT(std::remainder(l1 - 350.0, 360.0), 0.0);
}

TEST(CometHeliocentric, LeapYearFractionCountsIn366Days)
{
    // Half of 1992 (a leap year) lies 183 days after January 1, 0:00.
    CometRecord parabola = Parabolic(1992.5, 1.0, 0.0);
    const DayNumber perihelion = ToDayNumber(1, 1, 1992, 0, 0, 0) + 183;
    double l, r, z;
    CometHeliocentric(perihelion, parabola, l, r, z);
    EXPECT_NEAR(r, 1.0, 1e-12);
    CometHeliocentric(perihelion - 0.5, parabola, l, r, z);
    EXPECT_GT(r, 1.0);
}

TEST(CometHeliocentric, InclinedOrbitLiftsOutOfTheEcliptic)
{
    CometRecord ellipse = Periodic(1990.0, 3.0, 0.6, 30.0);
    const DayNumber perihelion = ToDayNumber(1, 1, 1990, 0, 0, 0);
    double l, r, z;
    CometHeliocentric(perihelion, ellipse, l, r, z);
    // At perihelion the true distance is 1.2 AU, split into r' and z.
    EXPECT_NEAR(std::hypot(r, z), 1.2, 1e-12);
    const double psi = std::asin(std::sin((111.0 - 58.0) * std::numbers::pi / 180) *
                                 std::sin(30.0 * std::numbers::pi / 180));
    EXPECT_NEAR(z, 1.2 * std::sin(psi), 1e-12);
    EXPECT_GT(l, 0.0);
    EXPECT_LE(l, 360.0);
}

TEST(CometGeocentric, AgreesWithThePlanetFormulaForAnOrbitLikeJupiters)
{
    // A near-circular comet on Jupiter's orbit and a planet-style computation
    // see it at almost the same longitude: check the sum of both arctangent forms.
    CometRecord outer = Periodic(1990.0, 5.2, 0.0, 0.0);
    outer.perihelionLongitude = 0.0;
    outer.ascendingNode = 0.0;
    const DayNumber day = ToDayNumber(1, 1, 1990, 12, 0, 0);
    double lambda, beta, q;
    CometGeocentric(day, outer, lambda, beta, q);
    double l, r, z;
    CometHeliocentric(day, outer, l, r, z);
    double le, re;
    PlanetHeliocentric(day, kEarth, le, re);
    // Geometry in the plane: direction from the Earth to the comet.
    const double rad = std::numbers::pi / 180;
    const double x = r * std::cos(l * rad) - re * std::cos(le * rad);
    const double y = r * std::sin(l * rad) - re * std::sin(le * rad);
    const double want = std::fmod(std::atan2(y, x) / rad + 360, 360);
    EXPECT_NEAR(std::fmod(lambda + 360, 360), want, 0.05);
    EXPECT_NEAR(beta, 0.0, 1e-9);
    EXPECT_GE(q, 0.0);
    EXPECT_LE(q, 360.0);
}

TEST(CometDistancesAndMagnitude, InThePlaneOfTheEcliptic)
{
    CometRecord parabola = Parabolic(1990.0, 1.0, 0.0);
    const DayNumber day = ToDayNumber(1, 1, 1990, 0, 0, 0) + 100;
    double fromSun, fromEarth;
    CometDistances(parabola, day, fromSun, fromEarth);
    double l, r, z;
    CometHeliocentric(day, parabola, l, r, z);
    EXPECT_DOUBLE_EQ(fromSun, r);
    EXPECT_GT(fromEarth, 0.0);
    EXPECT_NEAR(CometMagnitude(parabola, day),
                5 + 5 * std::log10(fromEarth) + 10.55 * std::log10(fromSun), 1e-12);
}

}  // namespace
