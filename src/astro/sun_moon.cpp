/*
 * Gives low-precision places of the Sun and the Moon from mean elements at the DayNumber epoch.
 * SunPosition adds an equation of centre to the mean anomaly. MoonPosition recomputes the Sun's
 * longitude the same way and applies evection, the annual equation and other corrections to the
 * Moon's mean longitude and anomaly. It then projects the result onto the ecliptic through the
 * moving node. It also returns the Sun's longitude minus the Moon's in [0, 360).
 */
#include "astro/sun_moon.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/math_errors.h"

namespace {

constexpr double kSunMeanMotion = 0.9856473320990837;  // 360 / 365.2422, degrees per day
constexpr double kSunPerigee = 282.596403;             // degrees
constexpr double kSunAnomalyOffset = 3.762863;         // epoch longitude and perigee folded
constexpr double kEquationOfCentre = 1.9157416837994206;  // (360 / pi) x 0.016718

constexpr double kMoonMeanLongitude = 64.975464;  // at the epoch, degrees
constexpr double kMoonDailyMotion = 13.1763966;   // degrees per day
constexpr double kMoonPerigee = 349.383063;       // at the epoch, degrees
constexpr double kMoonPerigeeMotion = 0.111404;   // degrees per day
constexpr double kMoonNode = 151.950429;          // at the epoch, degrees
constexpr double kMoonNodeMotion = 0.0529539;     // degrees per day, decreasing
constexpr double kMoonInclinationRad = 0.08980410151894615;  // 5.145396 degrees

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }

}  // namespace

void SunPosition(DayNumber day, double& longitude, double& latitude)
{
    // The mean motion times the day gives the Sun's mean longitude, reduced to one turn.
    const double n = ReduceModulo(kSunMeanMotion * day, 360.0);
    const double m = n - kSunAnomalyOffset;
    // Mean anomaly plus the equation of centre plus the perigee gives the true longitude; the Sun
    // is taken to lie on the ecliptic.
    longitude = m + kEquationOfCentre * SinDeg(m) + kSunPerigee;
    latitude = 0.0;
}

void MoonPosition(DayNumber day, double& longitude, double& latitude, double& sunMinusMoon)
{
    const double n = ReduceModulo(kSunMeanMotion * day + 360.0, 360.0);
    const double m = n - kSunAnomalyOffset;
    // The same Sun longitude as SunPosition, with 360 added before the reduction.
    const double sunLongitude = m + kEquationOfCentre * SinDeg(m) + kSunPerigee;

    const double l =
        ReduceModulo(ReduceModulo(kMoonDailyMotion * day + kMoonMeanLongitude, 360.0) + 360.0,
                     360.0);
    // Mean anomaly is the mean longitude minus the perigee, which advances each day.
    const double mm = l - kMoonPerigeeMotion * day - kMoonPerigee;
    // The node regresses, so its motion is subtracted.
    const double node = kMoonNode - kMoonNodeMotion * day;

    const double evection = 1.2739 * SinDeg(2.0 * (l - sunLongitude) - mm);
    const double annual = 0.1858 * SinDeg(m);
    const double third = 0.37 * SinDeg(m);
    // Evection and the two terms in the Sun's anomaly correct the Moon's anomaly before the
    // equation of centre uses it.
    const double mmCorrected = mm + evection - annual - third;
    const double centre = 6.2886 * SinDeg(mmCorrected);
    const double fourth = 0.214 * SinDeg(2.0 * mmCorrected);
    const double lCorrected = l + evection + centre - annual + fourth;
    // Variation depends on the elongation from the Sun after the earlier corrections.
    const double variation = 0.6583 * SinDeg(2.0 * (lCorrected - sunLongitude));
    const double trueLongitude = lCorrected + variation;
    const double nodeCorrected = node - 0.16 * SinDeg(m);

    // Argument of latitude: angle along the orbit from the ascending node.
    const double u = trueLongitude - nodeCorrected;
    // Projects the orbital angle u onto the ecliptic through the inclination and adds the node
    // back.
    longitude = std::atan2(SinDeg(u) * std::cos(kMoonInclinationRad), CosDeg(u)) * kRadToDeg +
                nodeCorrected;
    latitude = CheckedAsin(SinDeg(u) * std::sin(kMoonInclinationRad)) * kRadToDeg;

    // Whole turns are added while negative, then the result is reduced into [0, 360).
    double s = sunLongitude - trueLongitude;
    s = AddTurnsWhileNegative(s, 360.0);
    sunMinusMoon = ReduceModulo(s, 360.0);
}
