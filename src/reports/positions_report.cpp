// Display 9: right ascension, declination, altitude and azimuth.
#include "astro/transforms.h"
#include "platform/console.h"
#include "reports/report_header.h"
#include "reports/reports.h"
#include "time/format.h"

namespace {

void WritePositionsTable(const int showBody[kBodySlots], const ReportClock& clock,
                         double latitude, double longitude)
{
    const DayNumber day = ReportDayNumber(clock);
    const double ut = DecimalHours(clock.hour, clock.minute, clock.second);
    platform::ConsoleWrite(
        "Body       Right Asc       Declination       Altitude (deg)   Azimuth (deg)\n\r");
    WriteRule(75);
    platform::ConsoleWrite("\n\r\n\r");
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (showBody[body] != 1) continue;
        platform::SetTextColour(ReportBodyColours[body]);
        if (body == kEarth) continue;
        double ra, dec, phase;
        ReportBodyPosition(body, day, ra, dec, phase);
        PrintBodyShortName(body);
        platform::ConsoleWrite("        ");
        PrintRaHoursMinutes(ra);
        platform::ConsoleWrite("        ");
        PrintDegreesMinutes(dec);
        platform::ConsoleWrite("        ");
        double altitude, azimuth;
        EquatorialToHorizontal(ra, dec, latitude, longitude, day, ut, altitude, azimuth);
        platform::ConsolePrintf("  %6.2lf%c           %6.2lf%c\n\r", altitude, kDegreeSign,
                                azimuth, kDegreeSign);
    }
}

}  // namespace

void PositionsReport(const int showBody[kBodySlots], int utMonth, int utDay, int utYear,
                     int utHour, int minute, int second, int timeZone, UpdateMode updateMode,
                     UpdateRate updateRate, double latitude, double longitude)
{
    const ReportClock start{utMonth, utDay, utYear, utHour, minute, second};
    RunReportCycle(start, timeZone, updateMode, updateRate, "\n\r\n\r\n\r\n\r",
                   [&](const ReportClock& clock) {
                       WriteReportHeader(clock, timeZone, updateMode, updateRate, false);
                       WritePositionsTable(showBody, clock, latitude, longitude);
                   });
}
