#include "reports/report_header.h"

#include <cstdio>

#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "platform/console.h"
#include "reports/reports.h"
#include "time/civil_time.h"
#include "time/format.h"

const int ReportBodyColours[kBodySlots] = {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14};

DayNumber ReportDayNumber(const ReportClock& clock)
{
    return ToDayNumber(clock.month, clock.day, clock.year, clock.hour, clock.minute, clock.second);
}

void WriteReportHeader(const ReportClock& clock, int timeZone, UpdateMode mode, UpdateRate rate,
                       bool shortLead)
{
    int localMonth, localDay, localYear, localHour;
    UtToLocal(clock.month, clock.day, clock.year, clock.hour, clock.minute, clock.second,
              timeZone, localMonth, localDay, localYear, localHour);
    const DayNumber day = ReportDayNumber(clock);

    platform::ConsoleWrite(shortLead ? "\n\rThe following are for   "
                                     : "\n\r\n\rThe following are for   ");
    platform::ConsolePrintf("%02d/%02d/%02d   %02d:%02d:%02d", localMonth, localDay, localYear,
                            localHour, clock.minute, clock.second);
    platform::ConsoleWrite(IsDaylightTime(localMonth, localDay, localYear) == 1 ? " DST\n\r"
                                                                                : "    \n\r");
    platform::ConsolePrintf("%24s%02d/%02d/%02d   %02d:%02d:%02d GMT\n\r\n\r", "", clock.month,
                            clock.day, clock.year, clock.hour, clock.minute, clock.second);
    char days[32];
    std::snprintf(days, sizeof days, "%12.5lf", day);
    GroupThousands(days, sizeof days);
    platform::ConsolePrintf("Days since Jan 0 1980: %s          %s\n\r\n\r", days,
                            UpdateLabel(mode, rate));
}

void ReportBodyPosition(BodyId body, DayNumber day, double& ra, double& dec, double& phase)
{
    double longitude, latitude;
    if (body == kSun) {
        SunPosition(day, longitude, latitude);
        phase = 180.0;
    } else if (body == kMoon) {
        MoonPosition(day, longitude, latitude, phase);
    } else {
        double height;
        PlanetGeocentric(day, body, longitude, latitude, phase, height);
    }
    EclipticToEquatorial(longitude, latitude, ra, dec);
}

void WriteRule(int count)
{
    for (int i = 0; i < count; ++i) platform::ConsolePutChar('-');
}
