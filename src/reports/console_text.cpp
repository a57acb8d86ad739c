// The text forms of time/format.h written on the text console at the cursor.
#include "reports/console_text.h"

#include "platform/console.h"
#include "astro/body_names.h"
#include "time/format.h"

void PrintRaHoursMinutes(double hours)
{
    int h, m;
    SplitUnitsMinutes(hours, h, m);
    platform::ConsolePrintf("%02dh ", h);
    platform::ConsolePrintf("%02dm ", m);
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
    int h, m;
    SplitUnitsMinutes(hours, h, m);
    platform::ConsolePrintf("%2d:", h);
    platform::ConsolePrintf("%02d", m);
}

void PrintBodyShortName(BodyId body)
{
    if (body < 0 || body >= kBodyIdCount) return;
    platform::ConsolePrintf("%-4s", BodyShortNames[body]);
}
