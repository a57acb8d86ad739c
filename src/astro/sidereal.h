// Sidereal time and hour angle.
//
// Times are in hours. A DayNumber passed with a UT is the day number of that
// same instant, fraction of the day included: the sidereal-time formula
// draws the daily gain of sidereal time from that fraction.
#pragma once

#include "time/calendar.h"

// Greenwich sidereal time.
//   given:    ut     UT time of day (hours)
//             day    DayNumber of the same instant
//   returned: GST (hours), 0..24
double GreenwichSiderealTime(double ut, DayNumber day);

// Local sidereal time.
//   given:    gst         Greenwich sidereal time (hours)
//             longitude   observer longitude (degrees, positive west)
//   returned: LST (hours), 0..24
double LocalSiderealTime(double gst, double longitude);

// Hour angle of a right ascension.
//   given:    ra          right ascension (hours)
//             longitude   degrees, positive west
//             ut          UT time of day (hours)
//             day         DayNumber of the same instant
//   returned: hour angle (hours), 0..24
double HourAngle(double ra, double longitude, double ut, DayNumber day);

// Hour angle of a right ascension at a local sidereal time (the second half
// of HourAngle, for many objects at one instant).
//   given:    lst         local sidereal time (hours), 0..24
//             ra          right ascension (hours)
//   returned: hour angle (hours), 0..24
double HourAngleAtLst(double lst, double ra);

// Right ascension of an hour angle.
//   given:    hourAngle   hours
//             longitude   degrees, positive west
//             ut          UT time of day (hours)
//             day         DayNumber of the same instant
//   returned: right ascension (hours), [0, 24)
double RaFromHourAngle(double hourAngle, double longitude, double ut, DayNumber day);

// Greenwich sidereal time of a local sidereal time.
//   given:    lst         hours
//             longitude   degrees, positive west
//   returned: GST (hours), (0, 24]
double GstFromLst(double lst, double longitude);

// UT of a Greenwich sidereal time on a day.
//   given:    gst    hours
//             day    DayNumber of the day
//   returned: UT (hours), (0, 24 x 0.99727]
double UtFromGst(double gst, DayNumber day);
