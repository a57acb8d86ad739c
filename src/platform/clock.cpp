#include "platform/clock.h"

#include <algorithm>

#include "platform/backend_access.h"
#include "platform/break_state.h"

namespace platform {

namespace {
// Long sleeps are cut into slices so that the interrupt key is noticed during them.
constexpr int kSleepSliceMs = 50;
}  // namespace

WallClock ReadWallClock() {
    detail::TestBreak();
    return detail::ActiveBackend().Now();
}

std::int64_t MonotonicMs() {
    detail::TestBreak();
    return detail::ActiveBackend().MonotonicMs();
}

void SleepMs(int milliseconds) {
    detail::TestBreak();
    while (milliseconds > 0) {
        const int slice = std::min(milliseconds, kSleepSliceMs);
        detail::ActiveBackend().Sleep(slice);
        milliseconds -= slice;
        detail::TestBreak();
    }
}

}  // namespace platform
