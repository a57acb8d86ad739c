/*
 * Converts positions between ecliptic, equatorial and horizontal coordinates, turning degrees and
 * hours into radians for the trigonometry and back on return. Every equatorial-to-horizontal
 * overload ends in HorizontalOf. It gets a HorizontalFrame with the observer's and the instant's
 * terms, and a DeclinationTerms with the object's terms. Callers that build these once per frame
 * or per object therefore get the same numbers as the one-shot form.
 */
#include "astro/transforms.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/math_errors.h"
#include "astro/sidereal.h"

void EclipticToEquatorial(double longitude, double latitude, double& ra, double& dec)
{
    const double lambda = longitude * kDegToRad;
    const double beta = latitude * kDegToRad;
    const double sinE = std::sin(kObliquityRad);
    const double cosE = std::cos(kObliquityRad);
    // atan2 yields -180..180 degrees, so dividing by 15 gives -12..12 hours; for longitude 180 and
    // latitude 0 it gives 12 h.
    ra = std::atan2(std::sin(lambda) * cosE - std::tan(beta) * sinE, std::cos(lambda)) *
         kRadToDeg / 15.0;
    // Folds negative hours into [0, 24): -3 h becomes 21 h.
    if (ra < 0) ra += 24.0;
    dec = CheckedAsin(std::sin(beta) * cosE + std::cos(beta) * sinE * std::sin(lambda)) *
          kRadToDeg;
}

void EquatorialToHorizontal(double ra, double dec, const Observer& observer, DayNumber day,
                            double ut, double& altitude, double& azimuth)
{
    EquatorialToHorizontal(MakeHorizontalFrame(observer, day, ut), ra, dec, altitude, azimuth);
}

HorizontalFrame MakeHorizontalFrame(const Observer& observer, DayNumber day, double ut)
{
    HorizontalFrame frame;
    // Sidereal time depends only on the instant and the longitude, so it is worked out once per
    // frame, not once per object.
    frame.localSidereal = LocalSiderealTime(GreenwichSiderealTime(ut, day), observer.longitude);
    const double phi = observer.latitude * kDegToRad;
    frame.sinLatitude = std::sin(phi);
    frame.cosLatitude = std::cos(phi);
    return frame;
}

namespace {

// The transform, stopping early (false) when aboveOnly and the altitude's
// sine is negative yet in range: the arcsine would give a negative altitude
// and raise nothing, and the azimuth's arccosine raises nothing it does not
// repair quietly.
bool HorizontalOf(const HorizontalFrame& frame, double ra, const DeclinationTerms& dec,
                  bool aboveOnly, double& altitude, double& azimuth)
{
    const double h = HourAngleAtLst(frame.localSidereal, ra) * 15.0 * kDegToRad;
    const double sinD = dec.sinDeclination;
    const double sinAlt = std::cos(h) * dec.cosDeclination * frame.cosLatitude + sinD * frame.sinLatitude;
    // Only a sine inside [-1, 0) stops early, leaving altitude and azimuth untouched; a value
    // below -1 still goes on to CheckedAsin as in the plain transform.
    if (aboveOnly && sinAlt >= -1.0 && sinAlt < 0.0) return false;
    const double alt = CheckedAsin(sinAlt);
    altitude = alt * kRadToDeg;
    // The arccosine gives 0..180 degrees from north on either side of the meridian; the division
    // needs a latitude strictly inside +-90.
    azimuth = CheckedAcos((sinD - frame.sinLatitude * std::sin(alt)) / (frame.cosLatitude * std::cos(alt))) *
              kRadToDeg;
    // A non-negative sine of the hour angle puts the object on the west side, so the azimuth is
    // mirrored; on the meridian sin 0 is 0, turning due north from 0 into 360 while due south
    // stays 180.
    if (std::sin(h) >= 0) azimuth = 360.0 - azimuth;
    return true;
}

}  // namespace

DeclinationTerms MakeDeclinationTerms(double dec)
{
    const double d = dec * kDegToRad;
    return DeclinationTerms{std::sin(d), std::cos(d)};
}

void EquatorialToHorizontal(const HorizontalFrame& frame, double ra, double dec, double& altitude,
                            double& azimuth)
{
    HorizontalOf(frame, ra, MakeDeclinationTerms(dec), false, altitude, azimuth);
}

bool EquatorialToHorizontalAbove(const HorizontalFrame& frame, double ra, double dec,
                                 double& altitude, double& azimuth)
{
    return HorizontalOf(frame, ra, MakeDeclinationTerms(dec), true, altitude, azimuth);
}

void EquatorialToHorizontal(const HorizontalFrame& frame, double ra, const DeclinationTerms& dec,
                            double& altitude, double& azimuth)
{
    HorizontalOf(frame, ra, dec, false, altitude, azimuth);
}

bool EquatorialToHorizontalAbove(const HorizontalFrame& frame, double ra,
                                 const DeclinationTerms& dec, double& altitude, double& azimuth)
{
    return HorizontalOf(frame, ra, dec, true, altitude, azimuth);
}

void HorizontalToEquatorial(double altitude, double azimuth, const Observer& observer,
                            DayNumber day, double ut, double& ra, double& dec)
{
    const double alt = altitude * kDegToRad;
    const double az = azimuth * kDegToRad;
    const double phi = observer.latitude * kDegToRad;
    const double d =
        CheckedAsin(std::sin(alt) * std::sin(phi) + std::cos(alt) * std::cos(phi) * std::cos(az));
    dec = d * kRadToDeg;
    double h = CheckedAcos((std::sin(alt) - std::sin(phi) * std::sin(d)) /
                           (std::cos(phi) * std::cos(d))) *
               kRadToDeg;
    // Mirror of the step in HorizontalOf: an azimuth with sin >= 0 (east side) gives hour angle
    // 360 - h, so h of 30 degrees becomes 330, that is 22 hours.
    if (std::sin(az) >= 0) h = 360.0 - h;
    ra = RaFromHourAngle(h / 15.0, observer.longitude, ut, day);
}
