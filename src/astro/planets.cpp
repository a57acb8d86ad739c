/*
 * Computes planet positions from the fixed elements in PlanetElements. PlanetHeliocentric turns a
 * day number into a longitude and radius in the orbit, and PlanetGeocentric projects that onto the
 * ecliptic and refers it to the Earth. BodyDistances and VisualMagnitude build on both. The
 * Earth's place for the last day seen is held in earthCache, which only PlanetGeocentric refreshes
 * and CurrentEarthCache exposes.
 */
#include "astro/planets.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/math_errors.h"
#include "astro/sun_moon.h"

// Rows follow the PlanetElementRow field order. The Earth's row has inclination and node 0, so it
// lies in the ecliptic.
const PlanetElementRow PlanetElements[10] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0.24085, 231.2973, 77.1442128, 0.2056306, 0.3870986, 7.0043579, 48.0941733},
    {0.61521, 355.73352, 131.2895792, 0.0067826, 0.7233316, 3.394435, 76.4997524},
    {1.00004, 98.83354, 102.596403, 0.016718, 1.0, 0, 0},
    {1.88089, 126.30783, 335.6908166, 0.0933865, 1.5236883, 1.8498011, 49.4032001},
    {11.86224, 146.966365, 14.0095493, 0.0484658, 5.202561, 1.3041819, 100.2520175},
    {29.45771, 165.322242, 92.6653974, 0.0556155, 9.554747, 2.4893741, 113.4888341},
    {84.01247, 228.0708551, 172.7363288, 0.0463232, 19.21814, 0.7729895, 73.8768642},
    {164.79558, 260.3578998, 47.8672148, 0.0090021, 30.10957, 1.7716017, 131.5606494},
    {250.9, 209.439, 222.972, 0.25387, 39.78459, 17.137, 109.941},
};

const double PlanetMagnitudeFactors[10] = {0,         1.918e-06, 1.721e-05, 0,        4.539e-06,
                                           1.994e-04, 1.740e-04, 7.768e-05, 7.597e-05, 4.073e-06};

namespace {

EarthCache earthCache;

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }
double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }
double AtanDeg(double x) { return std::atan(x) * kRadToDeg; }

// A faint magnitude for a planet showing no lit part (the formula would
// divide by zero).
constexpr double kUnlitMagnitude = 99.9;

}  // namespace

const EarthCache& CurrentEarthCache() { return earthCache; }

void PlanetHeliocentric(DayNumber day, BodyId planet, double& longitude, double& radius)
{
    const PlanetElementRow& p = PlanetElements[planet];
    // n is the mean motion accumulated since the epoch, reduced to one turn. m is then the mean
    // anomaly, and v the true anomaly, formed by adding a term proportional to e sin m.
    const double n = ReduceModulo(0.9856473320990837 * day / p.period + 360.0, 360.0);
    const double m = n + p.epochLongitude - p.perihelion;
    const double v = m + 114.59155902616465 * p.eccentricity * SinDeg(m);
    longitude = ReduceModulo(p.perihelion + v + 360.0, 360.0);
    // The distance follows from the polar equation of the ellipse, a(1 - e^2) / (1 + e cos v).
    radius = p.semiMajorAxis * (1.0 - p.eccentricity * p.eccentricity) /
             (1.0 + p.eccentricity * CosDeg(v));
}

void PlanetGeocentric(DayNumber day, BodyId planet, double& longitude, double& latitude,
                      double& phaseAngle, double& height)
{
    double l, rp;
    PlanetHeliocentric(day, planet, l, rp);
    // A different day number, compared exactly, recomputes the Earth and counts the computation;
    // the same day reuses the cached longitude and radius.
    if (day != earthCache.day) {
        PlanetHeliocentric(day, kEarth, earthCache.longitude, earthCache.radius);
        earthCache.day = day;
        ++earthCache.computations;
    }
    const double le = earthCache.longitude;
    const double re = earthCache.radius;
    const PlanetElementRow& p = PlanetElements[planet];

    // psi is the heliocentric latitude, lp the longitude projected onto the ecliptic, and
    // rProjected the distance projected onto it.
    const double psi = CheckedAsin(SinDeg(l - p.ascendingNode) * SinDeg(p.inclination)) * kRadToDeg;
    const double lp = std::atan2(SinDeg(l - p.ascendingNode) * CosDeg(p.inclination),
                                 CosDeg(l - p.ascendingNode)) *
                          kRadToDeg +
                      p.ascendingNode;
    const double rProjected = rp * CosDeg(psi);

    double lambda;
    // Planets with a BodyId below the Earth's use the form measured from the Earth's opposite
    // longitude; the others measure from their own projected longitude.
    if (planet < kEarth) {
        lambda = 180.0 + le +
                 AtanDeg(rProjected * SinDeg(le - lp) / (re - rProjected * CosDeg(le - lp)));
    } else {
        lambda = lp + AtanDeg(re * SinDeg(lp - le) / (rProjected - re * CosDeg(lp - le)));
    }
    longitude = lambda;
    latitude = AtanDeg(rProjected * TanDeg(psi) * SinDeg(lambda - lp) / (re * SinDeg(lp - le)));

    // The phase angle q is the geocentric minus the heliocentric longitude, brought out of
    // negative values before it is reduced to 0..360.
    double q = lambda - l;
    q = AddTurnsWhileNegative(q, 360.0);
    phaseAngle = ReduceModulo(q, 360.0);
    height = rp * TanDeg(psi);
}

void BodyDistances(BodyId body, DayNumber day, double& fromSun, double& fromEarth)
{
    double le, re;
    PlanetHeliocentric(day, kEarth, le, re);
    if (body == kEarth) {
        fromSun = re;
        fromEarth = 0.0;
        return;
    }
    double l = 0.0, r = 0.0;
    // The Sun keeps l and r at 0, so its distance from the Earth is the Earth's radius.
    if (body != kSun) PlanetHeliocentric(day, body, l, r);
    double xe, ye, x, y;
    PolarToRect(le, re, xe, ye);
    PolarToRect(l, r, x, y);
    fromEarth = CheckedSqrt((x - xe) * (x - xe) + (y - ye) * (y - ye));
    fromSun = r;
}

double VisualMagnitude(BodyId body, DayNumber day)
{
    if (body == kSun) return -26.74;
    if (body == kEarth) return 999.0;
    if (body == kMoon) {
        double lambda, beta, sunMinusMoon;
        MoonPosition(day, lambda, beta, sunMinusMoon);
        // f is the illuminated fraction. At full Moon sunMinusMoon is 180, so f is 1 and the
        // magnitude is 2.0 - 14.73 = -12.73.
        const double f = (1.0 - CosDeg(sunMinusMoon)) / 2.0;
        return 2.0 - 14.73 * f;
    }
    double fromSun, fromEarth;
    BodyDistances(body, day, fromSun, fromEarth);
    double lambda, beta, q, z;
    PlanetGeocentric(day, body, lambda, beta, q, z);
    // At q = 0, f is 1 and the result reduces to 5 log10(r D / A) - 26.7.
    const double f = (1.0 + CosDeg(q)) / 2.0;
    if (f == 0.0) return kUnlitMagnitude;
    double magnitude =
        5.0 * CheckedLog10(fromSun * fromEarth /
                           (PlanetMagnitudeFactors[body] * CheckedSqrt(f))) -
        26.7;
    if (body > kEarth) magnitude -= 0.8;
    return magnitude;
}
