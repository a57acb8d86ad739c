// The text forms of time/format.h written on the text console at the cursor.
#include "reports/console_text.h"

#include "platform/console.h"
#include "astro/body_names.h"
#include "time/format.h"

namespace {

// A value split into whole units and minutes, each written by its format.
void PrintUnitsMinutes(double value, const char* unitsFormat, const char* minutesFormat)
{
    int units, minutes;
    SplitUnitsMinutes(value, units, minutes);
    platform::ConsolePrintf(unitsFormat, units);
    platform::ConsolePrintf(minutesFormat, minutes);
}

}  // namespace

void PrintRaHoursMinutes(double hours)
{
    PrintUnitsMinutes(hours, "%02dh ", "%02dm ");
}

void PrintDegreesMinutes(double degrees)
{
    if (degrees < 0) {
        platform::ConsoleWrite("-");
        degrees = -degrees;
    } else {
        platform::ConsoleWrite("+");
    }
    int d, m;
    SplitUnitsMinutes(degrees, d, m);
    platform::ConsolePrintf("%02d%c ", d, kDegreeSign);
    platform::ConsolePrintf("%02d' ", m);
}

void PrintClockTime(double hours)
{
    PrintUnitsMinutes(hours, "%2d:", "%02d");
}

void PrintBodyShortName(BodyId body)
{
    if (body < 0 || body >= kBodyIdCount) return;
    platform::ConsolePrintf("%-4s", BodyShortNames[body]);
}
