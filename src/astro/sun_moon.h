// Geocentric ecliptic positions of the Sun and the Moon: mean elements of
// 1980 January 0.0 and a handful of periodic terms. Longitudes are not
// brought into 0..360 (they may be negative or above 360).
#pragma once

#include "time/calendar.h"

// The Sun.
//   given:    day         DayNumber
//   returned: lambda   ecliptic longitude (degrees, not reduced)
//             beta     ecliptic latitude (degrees), always 0
void SunPosition(DayNumber day, double& lambda, double& beta);

// The Moon.
//   given:    day            DayNumber
//   returned: lambda         ecliptic longitude (degrees, not reduced)
//             beta           ecliptic latitude (degrees)
//             sunMinusMoon   Sun's minus Moon's longitude (degrees, 0..360):
//                            0 new Moon, 90 last quarter, 180 full, 270 first quarter
void MoonPosition(DayNumber day, double& lambda, double& beta, double& sunMinusMoon);
