#include "astro/comets.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/math_errors.h"
#include "astro/planets.h"

namespace {

constexpr double kDaysPerYear = 365.2422;
constexpr double kBarkerConstant = 0.0364911624;  // 3k / sqrt(2), k Gaussian constant
constexpr double kTolerance = 1e-10;
// Newton's method doubles its correct digits each round near the root; a
// search that has not met its bound in this many rounds never will.
constexpr int kMaxRounds = 100;
// Beyond this |w| the classic start w/3 would take dozens of rounds.
constexpr double kFarParabolicW = 1e6;

// True when a residual is no larger than the rounding error of terms whose
// magnitudes add up to `scale`: no further round can make it smaller.
bool AtRoundingFloor(double residual, double scale)
{
    return std::fabs(residual) <= 8.0 * std::numeric_limits<double>::epsilon() * scale;
}

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }
double AtanDeg(double x) { return std::atan(x) * kRadToDeg; }

}  // namespace

double SolveKepler(double e, double m, int* rounds)
{
    double ea = m + e * std::sin(m) + 0.25 * e * e * std::sin(2.0 * m);
    for (int round = 0;; ++round) {
        const double f = ea - e * std::sin(ea) - m;
        // The negated test also ends the search on a NaN residual. A residual
        // at the rounding floor of the terms, or the cap on rounds, ends a search
        // that the fixed bound alone would never end.
        if (!(std::fabs(f) > kTolerance) ||
            AtRoundingFloor(f, std::fabs(ea) + std::fabs(e * std::sin(ea)) + std::fabs(m)) ||
            round >= kMaxRounds) {
            if (rounds) *rounds = round;
            return ea;
        }
        ea -= f / (1.0 - e * std::cos(ea));
    }
}

double SolveParabolic(double w)
{
    // Far from perihelion the classic start w/3 lies far above the root and
    // Newton's method creeps down by a third a round: start near the root.
    double s = std::fabs(w) > kFarParabolicW ? std::cbrt(w) : w / 3.0;
    for (int round = 0;; ++round) {
        const double f = s * s * s + 3.0 * s - w;
        if (!(std::fabs(f) > kTolerance) ||
            AtRoundingFloor(f, std::fabs(s * s * s) + std::fabs(3.0 * s) + std::fabs(w)) ||
            round >= kMaxRounds) {
            return s;
        }
        s = (2.0 * s * s * s + w) / (3.0 * s * s + 3.0);
    }
}

void CometHeliocentric(DayNumber day, const CometRecord& comet, double& longitude,
                       double& radius, double& height)
{
    // A perihelion time no year can hold gives no place (and no undefined
    // conversion); the comet file loader keeps such lines out.
    if (!(std::fabs(comet.perihelionTime) < 1e6)) {
        longitude = radius = height = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const int year = static_cast<int>(std::floor(comet.perihelionTime));
    const double fraction = comet.perihelionTime - year;
    const double t = day - ToDayNumber(1, 1, year, 0, 0, 0) -
                     fraction * (IsLeapYear(year) ? 366.0 : 365.0);

    double v, r;
    if (comet.kind == kPeriodicComet) {
        // The comet file loader ends the program on a periodic comet with an
        // eccentricity of 1 or more, so none reaches this ellipse.
        assert(!(comet.eccentricity >= 1.0));
        const double e = comet.eccentricity;
        double m = 360.0 * t / (kDaysPerYear * comet.period);
        m = ReduceModulo(m + 720.0, 360.0) * kDegToRad;
        const double ea = SolveKepler(e, m);
        v = 2.0 * std::atan(CheckedSqrt((1.0 + e) / (1.0 - e)) * std::tan(ea / 2.0)) * kRadToDeg;
        r = comet.semiMajorAxis * (1.0 - e * e) / (1.0 + e * CosDeg(v));
    } else {
        const double q = comet.perihelionDistance;
        const double w = kBarkerConstant * t / (q * CheckedSqrt(q));
        const double s = SolveParabolic(w);
        v = 2.0 * std::atan(s) * kRadToDeg;
        r = q * (1.0 + s * s);
    }
    const double orbitLongitude = comet.perihelionLongitude + v;
    const double u = orbitLongitude - comet.ascendingNode;
    const double psi = CheckedAsin(SinDeg(u) * SinDeg(comet.inclination)) * kRadToDeg;
    radius = r * CosDeg(psi);
    height = r * SinDeg(psi);
    const double inPlane =
        std::atan2(SinDeg(u) * CosDeg(comet.inclination), CosDeg(u)) * kRadToDeg;
    longitude = ReduceModulo(comet.ascendingNode + ReduceModulo(inPlane + 360.0, 360.0), 360.0);
}

void CometGeocentric(DayNumber day, const CometRecord& comet, double& longitude,
                     double& latitude, double& phaseAngle)
{
    double l, rp, z;
    CometHeliocentric(day, comet, l, rp, z);

    // The Earth by its own formulas (the Earth's row of the planet elements).
    const double n = ReduceModulo(360.0 * day / 365.256809688 + 720.0, 360.0);
    const double m = n + 98.83354 - 102.596403;
    const double le = ReduceModulo(n + 1.9157416837994206 * SinDeg(m) + 98.83354 + 360.0, 360.0);
    const double re = 0.999720508476 / (1.0 + 0.016718 * CosDeg(le - 102.596403));

    double lambda;
    if (rp < re) {
        lambda = 180.0 + le + AtanDeg(rp * SinDeg(le - l) / (re - rp * CosDeg(le - l)));
    } else {
        lambda = l + AtanDeg(re * SinDeg(l - le) / (rp - re * CosDeg(l - le)));
    }
    if (lambda < 0) lambda = ReduceModulo(lambda + 720.0, 360.0);
    longitude = lambda;
    latitude = AtanDeg(z * SinDeg(lambda - l) / (re * SinDeg(l - le)));

    double q = lambda - l;
    q = AddTurnsWhileNegative(q, 360.0);
    phaseAngle = ReduceModulo(q, 360.0);
}

void CometDistances(const CometRecord& comet, DayNumber day, double& fromSun, double& fromEarth)
{
    double le, re;
    PlanetHeliocentric(day, kEarth, le, re);
    double l, rp, z;
    CometHeliocentric(day, comet, l, rp, z);
    double xe, ye, x, y;
    PolarToRect(le, re, xe, ye);
    PolarToRect(l, rp, x, y);
    fromEarth = CheckedSqrt((x - xe) * (x - xe) + (y - ye) * (y - ye));
    fromSun = rp;
}

double CometMagnitude(const CometRecord& comet, DayNumber day)
{
    double fromSun, fromEarth;
    CometDistances(comet, day, fromSun, fromEarth);
    return 5.0 + 5.0 * CheckedLog10(fromEarth) + 10.55 * CheckedLog10(fromSun);
}
