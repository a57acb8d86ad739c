// The one check a polling loop makes before each step: whether a key code is
// waiting or a button of the attached mouse is down. Inline, so that the
// common case (nothing pending, no backend work due) is the break test, one
// flag load and a countdown in the caller; the backend is pumped every so
// many polls.
#pragma once

#include <atomic>

#include "platform/break_state.h"

namespace platform {

namespace detail {

// Bits of inputWaiting: set by the keyboard queue while it holds a code, by
// the mouse driver while a button of the attached mouse is down, and with
// every break raised (after its count), so that a polling loop looks at one
// word for all three. Changed only by atomic operations: a break may be
// raised from a signal handler.
constexpr int kKeyQueued = 1;
constexpr int kButtonHeld = 2;
constexpr int kBreakRaised = 4;
constexpr int kKeyOrButton = kKeyQueued | kButtonHeld;
extern std::atomic<int> inputWaiting;

// The rare path when inputWaiting is not zero: runs one raised break (its
// bit cleared first, so that a break raised meanwhile sets it again, and set
// again while more are pending, for the next poll) and says whether a key or
// button is waiting.
bool LookAtInputWaiting();
// Polls left before the backend is next pumped.
extern int pollCountdown;

// Restarts the countdown, pumps the backend (non-blocking) and says whether
// input is now pending.
bool PumpForPending();

}  // namespace detail

// Counts as one poll, like KeyInQueue.
inline bool InputPending() {
    if (detail::inputWaiting.load(std::memory_order_relaxed) != 0 && detail::LookAtInputWaiting())
        return true;
    if (--detail::pollCountdown > 0) return false;
    return detail::PumpForPending();
}

}  // namespace platform

namespace platform {

// A polling loop's own copy of the poll countdown, so that the common poll
// is a decrement in a register instead of a store and a reload of the shared
// count. Taken before the loop, given back after it and around anything
// between its polls that polls by itself (acting on the input read).
struct LoopPolls {
    int countdown = 0;
};

inline LoopPolls TakePolls() { return LoopPolls{detail::pollCountdown}; }
inline void GivePolls(const LoopPolls& polls) { detail::pollCountdown = polls.countdown; }

// InputPending counting the poll in the loop's copy.
inline bool InputPending(LoopPolls& polls) {
    // One load and one branch for the break and the input: both are rare.
    if (detail::inputWaiting.load(std::memory_order_relaxed) != 0) [[unlikely]] {
        if (detail::LookAtInputWaiting()) return true;
    }
    if (--polls.countdown > 0) [[likely]] return false;
    const bool pending = detail::PumpForPending();
    polls.countdown = detail::pollCountdown;
    return pending;
}

}  // namespace platform
