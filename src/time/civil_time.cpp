/*
 * Converts between UT and an observer's civil time. It applies the time-zone offset and, under the
 * observer's DST rule, a one-hour daylight shift, carrying the date with NormaliseDateHour after
 * each step. IsDaylightTimeFor finds the change-over Sundays of the year with DayOfWeek and tests
 * the date against that period.
 */
#include "time/civil_time.h"

#include "time/calendar.h"

namespace {

// DayOfWeek returns 1 for Sunday. If the 7th is a Sunday this gives 8-1=7; if the 7th is a
// Saturday it gives 1.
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
    // Packing the date as month*100+day makes dates compare in calendar order; for example, April
    // 15 becomes 415.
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
        // The southern rule is the complement of the period: DST is on outside the span from
        // March's first Sunday to October's last Sunday.
        return InPeriod(month, day, 3, FirstSunday(3, year), 10, LastSunday(10, year)) ? 0 : 1;
    case DstRule::None:
        break;
    }
    return 0;
}

double UtToCivil(const UtInstant& at, const Observer& observer, CivilHour& civil)
{
    civil.month = at.month;
    civil.day = at.day;
    civil.year = at.year;
    civil.hour = at.hour - observer.timeZone;
    NormaliseDateHour(civil.hour, civil.day, civil.month, civil.year);
    // DST is decided on the standard-time date.
    civil.hour += IsDaylightTimeFor(observer.dst, civil.month, civil.day, civil.year);
    NormaliseDateHour(civil.hour, civil.day, civil.month, civil.year);
    return DecimalHours(civil.hour, at.minute, at.second);
}

void CivilToUt(const CivilHour& civil, const Observer& observer, UtInstant& at)
{
    at.month = civil.month;
    at.day = civil.day;
    at.year = civil.year;
    at.hour = civil.hour + observer.timeZone;
    NormaliseDateHour(at.hour, at.day, at.month, at.year);
    // DST is tested on the given civil date, not on the date reached after adding the zone.
    at.hour -= IsDaylightTimeFor(observer.dst, civil.month, civil.day, civil.year);
    NormaliseDateHour(at.hour, at.day, at.month, at.year);
}
