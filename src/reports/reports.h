// The three text reports of the main menu: Positions (choice 9), Distances
// (choice 7) and Rise/Set Times (choice 8). Each writes its header and table
// on the text console, which the caller has cleared, and updates itself until
// the user leaves with Escape (or both mouse buttons). The date and time are
// a copy: stepping inside a report leaves the settings unchanged.
#pragma once

#include "frame/records.h"
#include "time/clock_step.h"

// Console text colour of each report row, by BodyId 0..10.
extern const int ReportBodyColours[kBodySlots];

// Right ascension, declination, altitude and azimuth of the Sun, the planets
// and the Moon.
//   given: showBody      the 11 display flags; a body has a row when its flag is 1
//          utMonth .. second   the UT instant
//          timeZone      hours added to local standard time to get UT
//          updateMode, updateRate   how the report's clock advances
//          latitude      degrees, positive north
//          longitude     degrees, positive west
void PositionsReport(const int showBody[kBodySlots], int utMonth, int utDay, int utYear,
                     int utHour, int minute, int second, int timeZone, UpdateMode updateMode,
                     UpdateRate updateRate, double latitude, double longitude);

// Distances from the Sun and the Earth of the Sun, the planets and the Earth,
// in AU and millions of miles (the observer's place plays no part).
void DistancesReport(const int showBody[kBodySlots], int utMonth, int utDay, int utYear,
                     int utHour, int minute, int second, int timeZone, UpdateMode updateMode,
                     UpdateRate updateRate);

// Phase, magnitude, civil times of rising and setting, whether up now and how
// long up, for the Sun, the planets and the Moon.
void RiseSetReport(const int showBody[kBodySlots], int utMonth, int utDay, int utYear,
                   int utHour, int minute, int second, int timeZone, UpdateMode updateMode,
                   UpdateRate updateRate, double latitude, double longitude);
