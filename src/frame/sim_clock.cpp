#include "frame/sim_clock.h"

#include "platform/clock.h"
#include "platform/console.h"
#include "time/calendar.h"
#include "time/civil_time.h"

double ReadSystemClock(const Observer& observer, UtInstant& at)
{
    const platform::WallClock now = platform::ReadWallClock();
    at.month = now.month;
    at.day = now.day;
    at.year = now.year;
    at.minute = now.minute;
    at.second = now.second;
    at.hour = now.hour + observer.timeZone;
    NormaliseDateHour(at.hour, at.day, at.month, at.year);
    if (observer.dst != DstRule::None) {
        // The wall clock shows DST when the civil date of this instant is in
        // the DST period: one hour less to UT.
        CivilHour civil;
        UtToCivil(at, observer, civil);
        if (IsDaylightTimeFor(observer.dst, civil.month, civil.day, civil.year)) {
            at.hour -= 1;
            NormaliseDateHour(at.hour, at.day, at.month, at.year);
        }
    }
    return DecimalHours(at.hour, at.minute, at.second);
}

void StepSimClock(SimClock& clock)
{
    UtInstant& at = clock.at;
    if (!StepClock(at.month, at.day, at.year, at.hour, at.minute, at.second, clock.mode,
                   clock.rate)) {
        platform::StdoutPrintf("INTERNAL ERROR - UPDATE MODE IS ILLEGAL <%d>\n", clock.mode);
    }
}
