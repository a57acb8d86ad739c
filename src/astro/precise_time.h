// Time scales of the precise model: UT day numbers to Julian dates, and
// Delta T = TT - UT.
#pragma once

#include "time/calendar.h"

// Julian date of 1980 January 0.0 UT, day number 0.
constexpr double kDayNumberEpochJd = 2444238.5;

// TT - UT.
//   given:    year   decimal year (2026.5 is mid-2026)
//   returned: seconds: the polynomials of Espenak and Meeus (2006) fitted to
//             the observations up to 2005, the observed values of 2005-2025,
//             then a parabola that reaches their long-term curve in 2100
double DeltaTSeconds(double year);

// The two Julian dates of a UT instant.
struct PreciseTime {
    double ut = 0.0;  // Julian date UT (taken as UT1)
    double tt = 0.0;  // Julian date TT
};

//   given:    day   DayNumber (days since 1980 January 0.0 UT)
//   returned: both Julian dates
PreciseTime PreciseTimeOf(DayNumber day);
