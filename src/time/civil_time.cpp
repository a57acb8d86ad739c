#include "time/civil_time.h"

#include "frame/records.h"
#include "time/calendar.h"

DstRule CurrentDstRule()
{
    if (!startOptions.dstCorrection) return DstRule::None;
    if (startOptions.europeanDst) return DstRule::European;
    if (startOptions.australianDst) return DstRule::Australian;
    return DstRule::Us;
}

namespace {

int FirstSunday(int month, int year) { return 8 - DayOfWeek(month, 7, year); }

int LastSunday(int month, int year)
{
    int length = DaysInMonth(month, year);
    return length + 1 - DayOfWeek(month, length, year);
}

// Whether month/day lies on or after start and before end (both month/day).
bool InPeriod(int month, int day, int startMonth, int startDay, int endMonth, int endDay)
{
    int date = month * 100 + day;
    return date >= startMonth * 100 + startDay && date < endMonth * 100 + endDay;
}

}  // namespace

int IsDaylightTimeFor(DstRule rule, int month, int day, int year)
{
    if (rule == DstRule::None || year < 1967) return 0;
    switch (rule) {
    case DstRule::Us:
        return InPeriod(month, day, 4, FirstSunday(4, year), 10, LastSunday(10, year)) ? 1 : 0;
    case DstRule::European:
        return InPeriod(month, day, 3, LastSunday(3, year), 9, LastSunday(9, year)) ? 1 : 0;
    case DstRule::Australian:
        return InPeriod(month, day, 3, FirstSunday(3, year), 10, LastSunday(10, year)) ? 0 : 1;
    case DstRule::None:
        break;
    }
    return 0;
}

int IsDaylightTime(int month, int day, int year)
{
    return IsDaylightTimeFor(CurrentDstRule(), month, day, year);
}

double UtToLocalFor(DstRule rule, int utMonth, int utDay, int utYear, int utHour, int minute,
                    int second, int timeZone, int& localMonth, int& localDay, int& localYear,
                    int& localHour)
{
    localMonth = utMonth;
    localDay = utDay;
    localYear = utYear;
    localHour = utHour - timeZone;
    NormaliseDateHour(localHour, localDay, localMonth, localYear);
    // DST is decided on the standard-time date.
    localHour += IsDaylightTimeFor(rule, localMonth, localDay, localYear);
    NormaliseDateHour(localHour, localDay, localMonth, localYear);
    return DecimalHours(localHour, minute, second);
}

void LocalToUtFor(DstRule rule, int localMonth, int localDay, int localYear, int localHour,
                  int timeZone, int& utMonth, int& utDay, int& utYear, int& utHour)
{
    utMonth = localMonth;
    utDay = localDay;
    utYear = localYear;
    utHour = localHour + timeZone;
    NormaliseDateHour(utHour, utDay, utMonth, utYear);
    utHour -= IsDaylightTimeFor(rule, localMonth, localDay, localYear);
    NormaliseDateHour(utHour, utDay, utMonth, utYear);
}

double UtToLocal(int utMonth, int utDay, int utYear, int utHour, int minute, int second,
                 int timeZone, int& localMonth, int& localDay, int& localYear, int& localHour)
{
    return UtToLocalFor(CurrentDstRule(), utMonth, utDay, utYear, utHour, minute, second,
                        timeZone, localMonth, localDay, localYear, localHour);
}

void LocalToUt(int localMonth, int localDay, int localYear, int localHour, int timeZone,
               int& utMonth, int& utDay, int& utYear, int& utHour)
{
    LocalToUtFor(CurrentDstRule(), localMonth, localDay, localYear, localHour, timeZone, utMonth,
                 utDay, utYear, utHour);
}
