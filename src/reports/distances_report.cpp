// Display 7: distances from the Sun and from the Earth.
#include <cstdio>

#include "astro/body_place.h"
#include "platform/console.h"
#include "reports/report_header.h"
#include "reports/reports.h"
#include "time/format.h"
#include "reports/console_text.h"

namespace {

// Writes one row per shown body, with each distance given in AU and in millions of miles.
void WriteDistancesTable(const int showBody[kBodySlots], const SkyInstant& when)
{
    platform::ConsoleWrite("1 AU (Astronomical Units) = 92.96 MM (Million Miles)\n\r\n\r");
    platform::ConsoleWrite(
        "Body    Distance (AU)   Distance (AU)     Distance (MM)     Distance (MM)\n\r");
    platform::ConsoleWrite(
        "          from Sun       from Earth         from Sun         from Earth\n\r");
    WriteRule(74);
    platform::ConsoleWrite("\n\r\n\r");
    // showBody is indexed by BodyId, and only an entry of exactly 1 shows that body.
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (showBody[body] != 1) continue;
        platform::SetTextColour(ReportBodyColours[body]);
        // The Moon gets no row in this table, although its colour is set when it is shown.
        if (body == kMoon) continue;
        const BodyFigures figures = DistancesOfBody(body, when);
        const double fromSun = figures.fromSun, fromEarth = figures.fromEarth;
        char milesFromSun[32], milesFromEarth[32];
        // "%8.3lf" pads to eight characters, so 92.96 becomes "  92.960". GroupThousands then
        // edits the buffer in place, and its size is passed so the added separators stay within
        // it.
        std::snprintf(milesFromSun, sizeof milesFromSun, "%8.3lf", fromSun * kMillionMilesPerAu);
        std::snprintf(milesFromEarth, sizeof milesFromEarth, "%8.3lf",
                      fromEarth * kMillionMilesPerAu);
        GroupThousands(milesFromSun, sizeof milesFromSun);
        GroupThousands(milesFromEarth, sizeof milesFromEarth);
        PrintBodyShortName(body);
        // The AU columns are printed raw with %7.3, while the mile columns use the grouped
        // strings.
        platform::ConsolePrintf("     %7.3lf        %7.3f           %s           %s\n\r", fromSun,
                                fromEarth, milesFromSun, milesFromEarth);
    }
}

}  // namespace

void DistancesReport(const int showBody[kBodySlots], const Observer& observer,
                     const SimClock& clock)
{
    // The shorter line breaks and the header's short lead keep this table within the screen.
    RunReportCycle(clock, observer, "\n\r\n\r", [&](const UtInstant& at) {
        WriteReportHeader(at, observer, clock, true);
        WriteDistancesTable(showBody, MakeSkyInstant(at, observer, clock.model));
    });
}
