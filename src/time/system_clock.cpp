#include "platform/clock.h"
#include "time/calendar.h"
#include "time/civil_time.h"

double ReadSystemClock(int timeZone, int& utMonth, int& utDay, int& utYear, int& utHour,
                       int& minute, int& second)
{
    platform::WallClock now = platform::ReadWallClock();
    utMonth = now.month;
    utDay = now.day;
    utYear = now.year;
    minute = now.minute;
    second = now.second;
    utHour = now.hour + timeZone;
    NormaliseDateHour(utHour, utDay, utMonth, utYear);
    DstRule rule = CurrentDstRule();
    if (rule != DstRule::None) {
        // The wall clock shows DST when the civil date of this instant is in
        // the DST period: one hour less to UT.
        int localMonth, localDay, localYear, localHour;
        UtToLocalFor(rule, utMonth, utDay, utYear, utHour, minute, second, timeZone, localMonth,
                     localDay, localYear, localHour);
        if (IsDaylightTimeFor(rule, localMonth, localDay, localYear)) {
            utHour -= 1;
            NormaliseDateHour(utHour, utDay, utMonth, utYear);
        }
    }
    return DecimalHours(utHour, minute, second);
}
