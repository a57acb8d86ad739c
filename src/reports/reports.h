// The three text reports of the main menu: Positions (choice 9), Distances
// (choice 7) and Rise/Set Times (choice 8). Each writes its header and table
// on the text console, which the caller has cleared, and updates itself until
// the user leaves with Escape (or both mouse buttons). The date and time are
// a copy: stepping inside a report leaves the settings unchanged.
#pragma once

#include "astro/bodies.h"
#include "time/context.h"

// Console text colour of each report row, by BodyId 0..10.
extern const int ReportBodyColours[kBodySlots];

// Millions of miles in an astronomical unit (the Distances report's MM columns).
constexpr double kMillionMilesPerAu = 92.957;

// Right ascension, declination, altitude and azimuth of the Sun, the planets
// and the Moon.
//   given: showBody   the 11 display flags; a body has a row when its flag is 1
//          observer   place, time zone and DST rule
//          clock      the report's first instant, update mode and rate, model
void PositionsReport(const int showBody[kBodySlots], const Observer& observer,
                     const SimClock& clock);

// Distances from the Sun and the Earth of the Sun, the planets and the Earth,
// in AU and millions of miles (the observer's place plays no part).
void DistancesReport(const int showBody[kBodySlots], const Observer& observer,
                     const SimClock& clock);

// Phase, magnitude, civil times of rising and setting, whether up now and how
// long up, for the Sun, the planets and the Moon.
void RiseSetReport(const int showBody[kBodySlots], const Observer& observer,
                   const SimClock& clock);

// The numbers behind one row of the Rise/Set table, for uses of the table
// other than the screen (the rows in CSV).
struct RiseSetRow {
    double phase = 0.0;      // degrees: 180 for the Sun, the Moon's Sun-minus-Moon longitude,
                             // a planet's phase angle
    double magnitude = 0.0;  // visual magnitude
    int always = 0;          // -1 never rises, 1 never sets, 0 rises and sets
    double rise = 0.0;       // civil time of rising, hours 0..24 (always = 0 only)
    double set = 0.0;        // civil time of setting, hours 0..24 (always = 0 only)
    int up = 0;              // 1 when above the horizon at the instant
    double total = 0.0;      // hours above the horizon
};

// The Rise/Set row of a body (Sun, planet other than the Earth, Moon) for an
// instant, as the report computes it.
//   given: body       BodyId 0..10 except 3
//          observer   place, time zone and DST rule
//          at         the UT instant
//          model      the ephemeris
RiseSetRow RiseSetRowValues(BodyId body, const Observer& observer, const UtInstant& at,
                            EphemerisModel model);
