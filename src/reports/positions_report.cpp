// Display 9: right ascension, declination, altitude and azimuth.
#include "astro/body_place.h"
#include "astro/transforms.h"
#include "platform/console.h"
#include "reports/report_header.h"
#include "reports/reports.h"
#include "time/format.h"
#include "reports/console_text.h"

namespace {

// Writes one row per shown body: right ascension, declination, then altitude and azimuth at the
// observer.
void WritePositionsTable(const int showBody[kBodySlots], const SkyInstant& when,
                         const Observer& observer)
{
    platform::ConsoleWrite(
        "Body       Right Asc       Declination       Altitude (deg)   Azimuth (deg)\n\r");
    WriteRule(75);
    platform::ConsoleWrite("\n\r\n\r");
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (showBody[body] != 1) continue;
        platform::SetTextColour(ReportBodyColours[body]);
        // Earth gets no row, but the Moon does, unlike in the distances table.
        if (body == kEarth) continue;
        const BodyPlace place = PlaceOfBody(body, when, observer);
        const double ra = place.rightAscension, dec = place.declination;
        PrintBodyShortName(body);
        platform::ConsoleWrite("        ");
        // The two helpers each write their own trailing space, so these eight-space gaps keep the
        // columns aligned.
        PrintRaHoursMinutes(ra);
        platform::ConsoleWrite("        ");
        PrintDegreesMinutes(dec);
        platform::ConsoleWrite("        ");
        double altitude, azimuth;
        // Altitude and azimuth come back through the references, computed from the same right
        // ascension and declination.
        HorizontalOfPlace(ra, dec, when, observer, altitude, azimuth);
        platform::ConsolePrintf("  %6.2lf%c           %6.2lf%c\n\r", altitude, kDegreeSign,
                                azimuth, kDegreeSign);
    }
}

}  // namespace

void PositionsReport(const int showBody[kBodySlots], const Observer& observer,
                     const SimClock& clock)
{
    // Four line breaks and the header's longer lead, with its extra blank line, separate this
    // table from the prompt.
    RunReportCycle(clock, observer, "\n\r\n\r\n\r\n\r", [&](const UtInstant& at) {
        WriteReportHeader(at, observer, clock, false);
        WritePositionsTable(showBody, MakeSkyInstant(at, observer, clock.model), observer);
    });
}
