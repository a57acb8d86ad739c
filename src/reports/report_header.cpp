/*
 * Writes the date and time lines that open each report, plus the rule under the table headings.
 * Local time comes from UT through the observer's zone and DST rule.
 */
#include "reports/report_header.h"

#include <cstdio>

#include "platform/console.h"
#include "reports/reports.h"
#include "time/civil_time.h"
#include "time/format.h"

// Indexed by BodyId, one text colour per body slot.
const int ReportBodyColours[kBodySlots] = {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14};

void WriteReportHeader(const UtInstant& at, const Observer& observer, const SimClock& clock,
                       bool shortLead)
{
    CivilHour civil;
    UtToCivil(at, observer, civil);
    const int localMonth = civil.month, localDay = civil.day, localYear = civil.year,
              localHour = civil.hour;
    const DayNumber day = DayNumberOf(at);

    platform::ConsoleWrite(shortLead ? "\n\rThe following are for   "
                                     : "\n\r\n\rThe following are for   ");
    // The local date and hour come from the civil conversion, but the minutes and seconds come
    // straight from UT.
    platform::ConsolePrintf("%02d/%02d/%02d   %02d:%02d:%02d", localMonth, localDay, localYear,
                            localHour, at.minute, at.second);
    // Four spaces are as wide as " DST", so a pass drawn over a DST pass leaves no stale flag.
    platform::ConsoleWrite(IsDaylightTimeFor(observer.dst, localMonth, localDay, localYear) == 1 ? " DST\n\r"
                                                                                : "    \n\r");
    // The lead "The following are for   " is 24 characters, so padding "" to 24 puts the GMT line
    // under the local one.
    platform::ConsolePrintf("%24s%02d/%02d/%02d   %02d:%02d:%02d GMT\n\r\n\r", "", at.month,
                            at.day, at.year, at.hour, at.minute, at.second);
    char days[32];
    std::snprintf(days, sizeof days, "%12.5lf", day);
    GroupThousands(days, sizeof days);
    platform::ConsolePrintf("Days since Jan 0 1980: %s          %s\n\r\n\r", days,
                            UpdateLabel(clock.mode, clock.rate));
}

void WriteRule(int count)
{
    // Each table passes the width of its own headings, 74 or 75 dashes.
    for (int i = 0; i < count; ++i) platform::ConsolePutChar('-');
}
