// Comets on Keplerian orbits: an ellipse for a periodic comet (kind 16), a
// parabola for any other kind. Elements are those of a CometRecord.
#pragma once

#include "astro/comet_record.h"
#include "time/calendar.h"

// Heliocentric position of a comet.
//   given:    day         DayNumber
//             comet       elements; a periodic comet has eccentricity below 1
//   returned: longitude   heliocentric ecliptic longitude (degrees), (0, 360]
//             radius      distance from the Sun projected on the ecliptic r' (AU)
//             height      height above the ecliptic z (AU, signed)
void CometHeliocentric(DayNumber day, const CometRecord& comet, double& longitude,
                       double& radius, double& height);

// Kepler's equation E - e sin E = M by Newton's method, to a residual of 1e-10.
//   given:    e   eccentricity, 0 <= e < 1
//             m   mean anomaly (radians)
//   returned: eccentric anomaly E (radians); NaN when an argument is NaN
//             rounds   when given, the number of Newton steps taken
double SolveKepler(double e, double m, int* rounds = nullptr);

// Barker's equation s^3 + 3 s = W by Newton's method, to a residual of 1e-10.
//   given:    w   0.0364911624 x days since perihelion / (q sqrt q)
//   returned: s = tan(true anomaly / 2); not finite when w is not finite
double SolveParabolic(double w);

// Geocentric position of a comet.
//   given:    day          DayNumber
//             comet        elements
//   returned: lambda       geocentric ecliptic longitude (degrees)
//             beta         geocentric ecliptic latitude (degrees)
//             phaseAngle   q (degrees, 0..360)
void CometGeocentric(DayNumber day, const CometRecord& comet, double& lambda, double& beta,
                     double& phaseAngle);

// Distances in the plane of the ecliptic (the comet's height is not used).
//   given:    comet       elements
//             day         DayNumber
//   returned: fromSun     r' (AU)
//             fromEarth   AU
void CometDistances(const CometRecord& comet, DayNumber day, double& fromSun, double& fromEarth);

// Magnitude 5 + 5 log10(distance from Earth) + 10.55 log10(distance from Sun).
//   given:    comet, day   as above
//   returned: magnitude
double CometMagnitude(const CometRecord& comet, DayNumber day);
