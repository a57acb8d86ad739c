// What the three reports share: the row colours, the header of each pass and
// the position of a body for a report row.
#pragma once

#include "astro/bodies.h"
#include "time/calendar.h"
#include "time/report_cycle.h"

// The common header: the civil and the UT date and time, the day number and
// the update label. The Distances report starts with one line break fewer.
//   given: clock      the report's UT fields
//          timeZone   hours
//          mode, rate the update mode and rate shown in the label
//          shortLead  true for the Distances report
void WriteReportHeader(const ReportClock& clock, int timeZone, UpdateMode mode, UpdateRate rate,
                       bool shortLead);

// Day number of the report's UT fields.
DayNumber ReportDayNumber(const ReportClock& clock);

// Equatorial position of the Sun, the Moon or a planet.
//   given:    body    BodyId 0..10 except 3
//             day     DayNumber
//   returned: ra      hours
//             dec     degrees
//             phase   the Moon's Sun-minus-Moon longitude, a planet's phase
//                     angle q, 180 for the Sun (degrees)
void ReportBodyPosition(BodyId body, DayNumber day, double& ra, double& dec, double& phase);

// A line of count minus signs.
void WriteRule(int count);
