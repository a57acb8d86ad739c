// The headless PC's time: a wall clock fixed at start that advances only by
// the milliseconds the program (or the script) sleeps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace headless {

// Reads "YYYY-MM-DDTHH:MM:SS"; false when it is not a valid date and time.
bool ParseClock(const std::string& text, platform::WallClock& clock);

class VirtualClock {
public:
    explicit VirtualClock(const platform::WallClock& start);
    void Advance(std::int64_t milliseconds) { elapsedMs_ += milliseconds; }
    std::int64_t ElapsedMs() const { return elapsedMs_; }
    platform::WallClock Now() const;

private:
    std::int64_t startSeconds_;  // seconds since 1970-01-01 00:00, in local civil time
    std::int64_t elapsedMs_ = 0;
};

}  // namespace headless
