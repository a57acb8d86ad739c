// What the three reports share: the row colours, the header of each pass and
// the rule under the column titles.
#pragma once

#include "astro/bodies.h"
#include "reports/report_cycle.h"
#include "time/context.h"

// The common header: the civil and the UT date and time, the day number and
// the update label. The Distances report starts with one line break fewer.
//   given: at         the pass's UT instant
//          observer   time zone and DST rule of the civil time
//          clock      the update mode and rate shown in the label
//          shortLead  true for the Distances report
void WriteReportHeader(const UtInstant& at, const Observer& observer, const SimClock& clock,
                       bool shortLead);

// A line of count minus signs.
void WriteRule(int count);
