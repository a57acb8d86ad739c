// The simulated clock on the PC: reading the computer's clock and stepping a
// clock copy with the message of an illegal update mode.
#pragma once

#include "platform/clock.h"
#include "time/context.h"

// The UT instant a wall clock showing `local` civil time stands for: the
// clock shows daylight time when the civil date of the instant falls in it
// (one hour less to UT).
UtInstant UtOfWallClock(const platform::WallClock& local, const Observer& observer);

// The computer's clock (local civil wall-clock time) as UT.
//   given:    observer   time zone and DST rule the wall clock keeps
//   returned: at         the UT instant
//             (result)   UT time of day in decimal hours
double ReadSystemClock(const Observer& observer, UtInstant& at);

// One step of the clock's update mode (1..8) on its instant. A mode outside
// 1..8 writes "INTERNAL ERROR - UPDATE MODE IS ILLEGAL <mode>" on the
// standard output and changes nothing.
void StepSimClock(SimClock& clock);
