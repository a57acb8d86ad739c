// Geometric rising and setting of a fixed point of the sky (altitude 0, no
// refraction, no semidiameter).
#pragma once

#include "time/calendar.h"
#include "time/context.h"

// Marker results of RiseSetTimes.
constexpr double kNeverRises = -99.9;
constexpr double kNeverSets = 99.9;

// UT of rising and setting of a point on a day.
//   given:    ra          right ascension (hours)
//             dec         declination (degrees)
//             observer    its latitude and longitude
//             day         DayNumber of the day
//   returned: rise, set   UT (hours), 0 up to 24 x 0.99727; both kNeverRises
//                         when the point stays below the horizon, both
//                         kNeverSets when it stays above
void RiseSetTimes(double ra, double dec, const Observer& observer, DayNumber day, double& rise,
                  double& set);
