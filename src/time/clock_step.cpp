/*
 * Advances a date and time by one step of the chosen update mode and rate. It then carries seconds
 * into minutes, minutes into hours, hours into days and months into years, and walks any day
 * overflow or underflow month by month. UpdateLabel writes the mode and rate into a static buffer,
 * which each call overwrites.
 */
#include "time/clock_step.h"

#include <cstdio>
#include <cstdlib>

#include "time/calendar.h"

namespace {

const char* const kUnitNames[9] = {"Real Time", "Second", "Minute",       "Hour",     "Day",
                                   "Month",     "Year",   "Sidereal Day", "Lunar Day"};

// Moves value into 0..size-1 (or 1..size with base 1) and returns the carry,
// rounding the quotient toward minus infinity.
int Carry(int& value, int size, int base)
{
    // Value -5 with size 60 and base 0 gives remainder 55 and carry -1. Month 13 with size 12 and
    // base 1 gives month 1 and carry 1.
    int v = value - base;
    int quotient = v / size;
    int remainder = v % size;
    if (remainder < 0) {
        remainder += size;
        quotient -= 1;
    }
    value = remainder + base;
    return quotient;
}

}  // namespace

bool StepClock(int& month, int& day, int& year, int& hour, int& minute, int& second,
               UpdateMode mode, UpdateRate rate)
{
    switch (mode) {
    case kUpdateSeconds: second += rate; break;
    case kUpdateMinutes: minute += rate; break;
    case kUpdateHours: hour += rate; break;
    case kUpdateDays: day += rate; break;
    case kUpdateMonths: month += rate; break;
    case kUpdateYears: year += rate; break;
    case kUpdateSiderealDays:
        day += rate;
        // A sidereal day is stepped as one day less 3 minutes 56 seconds. The negative minute and
        // second are borrowed back by the carries below.
        minute -= 3 * rate;
        second -= 56 * rate;
        break;
    case kUpdateLunarDays:
        day += rate;
        // A lunar day is stepped as one day plus 50 minutes 30 seconds.
        minute += 50 * rate;
        second += 30 * rate;
        break;
    default:
        return false;
    }
    minute += Carry(second, 60, 0);
    hour += Carry(minute, 60, 0);
    day += Carry(hour, 24, 0);
    // The month is carried before the day loops so that DaysInMonth sees a month in 1..12.
    year += Carry(month, 12, 1);
    while (day > DaysInMonth(month, year)) {
        day -= DaysInMonth(month, year);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    while (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day += DaysInMonth(month, year);
    }
    return true;
}

const char* UpdateLabel(UpdateMode mode, UpdateRate rate)
{
    static char label[48];
    if (mode == kUpdateSystemClock) {
        std::snprintf(label, sizeof label, "Updating: %s", kUnitNames[0]);
    } else {
        const char* unit = mode >= 1 && mode <= 8 ? kUnitNames[mode] : "";
        // A plural "s" is added unless the rate is 1 or -1, giving, for example, "Updating: 5
        // Minutes".
        std::snprintf(label, sizeof label, "Updating: %d %s%s", rate, unit,
                      std::abs(rate) != 1 ? "s" : "");
    }
    return label;
}
