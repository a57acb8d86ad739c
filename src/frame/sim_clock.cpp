/*
 * Turns the computer's local wall-clock reading into a UT instant from the observer's time zone
 * and DST rule, and advances the simulation clock by one step of its update mode.
 */
#include "frame/sim_clock.h"

#include "platform/clock.h"
#include "platform/console.h"
#include "time/calendar.h"
#include "time/civil_time.h"

UtInstant UtOfWallClock(const platform::WallClock& local, const Observer& observer)
{
    // The zone offset is added to the hour, and NormaliseDateHour carries it into the date.
    UtInstant at{local.year, local.month, local.day, local.hour + observer.timeZone, local.minute,
                 local.second};
    NormaliseDateHour(at.hour, at.day, at.month, at.year);
    if (observer.dst != DstRule::None) {
        CivilHour civil;
        // Daylight time is judged on the civil date of the standard-time instant; if it applies,
        // one more hour is taken off.
        UtToCivil(at, observer, civil);
        if (IsDaylightTimeFor(observer.dst, civil.month, civil.day, civil.year)) {
            at.hour -= 1;
            NormaliseDateHour(at.hour, at.day, at.month, at.year);
        }
    }
    return at;
}

double ReadSystemClock(const Observer& observer, UtInstant& at)
{
    at = UtOfWallClock(platform::ReadWallClock(), observer);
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
