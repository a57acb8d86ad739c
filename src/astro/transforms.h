// Transforms between ecliptic, equatorial and horizontal coordinates, all
// referred to the fixed ecliptic and equator of 1980 January 0.0.
#pragma once

#include "time/calendar.h"
#include "time/context.h"

// Ecliptic to equatorial coordinates.
//   given:    lambda      ecliptic longitude (degrees, any turn)
//             beta        ecliptic latitude (degrees)
//   returned: ra          right ascension (hours), [0, 24)
//             dec         declination (degrees)
void EclipticToEquatorial(double lambda, double beta, double& ra, double& dec);

// Equatorial to horizontal coordinates for an observer and an instant.
//   given:    ra          right ascension (hours)
//             dec         declination (degrees)
//             observer    its latitude (strictly inside +-90) and longitude
//             day         DayNumber of the instant
//             ut          UT time of day of the same instant (hours)
//   returned: altitude    degrees
//             azimuth     degrees from north through east; on the meridian
//                         due south is 180 and due north 360
void EquatorialToHorizontal(double ra, double dec, const Observer& observer, DayNumber day,
                            double ut, double& altitude, double& azimuth);

// The terms of EquatorialToHorizontal that depend only on the observer and
// the instant, worked out once for the many objects of one frame. The
// transform through them gives the very same numbers as the one above.
struct HorizontalFrame {
    double localSidereal = 0.0;  // local sidereal time (hours), 0..24
    double sinLatitude = 0.0;    // of the observer's latitude
    double cosLatitude = 1.0;
};

//   given:    observer, day, ut   as for EquatorialToHorizontal
HorizontalFrame MakeHorizontalFrame(const Observer& observer, DayNumber day, double ut);

// Equatorial to horizontal coordinates in a frame made by MakeHorizontalFrame.
//   given:    ra, dec             hours, degrees
//   returned: altitude, azimuth   degrees, as EquatorialToHorizontal
void EquatorialToHorizontal(const HorizontalFrame& frame, double ra, double dec, double& altitude,
                            double& azimuth);

// The same for an object that matters only above the horizon: false, with
// altitude and azimuth left as they were, when it is certainly below (a
// negative altitude); else true with the very numbers of the one above.
bool EquatorialToHorizontalAbove(const HorizontalFrame& frame, double ra, double dec,
                                 double& altitude, double& azimuth);

// The terms of the transform that depend only on the declination, worked out
// once for an object that keeps its declination. The transforms through them
// give the very same numbers as the ones above.
struct DeclinationTerms {
    double sinDeclination = 0.0;
    double cosDeclination = 1.0;
};

//   given:    dec   declination (degrees)
DeclinationTerms MakeDeclinationTerms(double dec);

//   given:    ra (hours), the declination's terms
//   returned: as EquatorialToHorizontal and EquatorialToHorizontalAbove
void EquatorialToHorizontal(const HorizontalFrame& frame, double ra, const DeclinationTerms& dec,
                            double& altitude, double& azimuth);
bool EquatorialToHorizontalAbove(const HorizontalFrame& frame, double ra,
                                 const DeclinationTerms& dec, double& altitude, double& azimuth);

// Horizontal to equatorial coordinates for an observer and an instant.
//   given:    altitude, azimuth   degrees (azimuth from north through east)
//             observer            its latitude (strictly inside +-90) and longitude
//             day                 DayNumber of the instant
//             ut                  UT time of day (hours)
//   returned: ra                  right ascension (hours), [0, 24)
//             dec                 declination (degrees)
void HorizontalToEquatorial(double altitude, double azimuth, const Observer& observer,
                            DayNumber day, double ut, double& ra, double& dec);
