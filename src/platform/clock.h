// The PC's clock: local wall-clock date and time, a monotonic counter, sleep.
#pragma once

#include <cstdint>

namespace platform {

struct WallClock {
    int year = 1980, month = 1, day = 1;  // local civil date
    int hour = 0, minute = 0, second = 0; // local time, whole seconds
};

// Local date and time to the second (virtual in the headless backend).
WallClock ReadWallClock();
// Milliseconds since an arbitrary start, never going backward.
std::int64_t MonotonicMs();
void SleepMs(int milliseconds);

}  // namespace platform
