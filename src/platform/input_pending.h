// The one check a polling loop makes before each step: whether a key code is
// waiting or a button of the attached mouse is down. Inline, so that the
// common case (nothing pending, no backend work due) is a few loads and a
// countdown in the caller; the backend is pumped every so many polls.
#pragma once

#include "platform/break_state.h"

namespace platform {

namespace detail {

// The keyboard queue's read and write positions (equal: empty).
extern unsigned keyQueueHead;
extern unsigned keyQueueTail;
// Polls left before the backend is next pumped.
extern int pollCountdown;
// The attached mouse's buttons held down (0 while detached).
extern int mouseButtonsDown;

// Restarts the countdown, pumps the backend (non-blocking) and says whether
// input is now pending.
bool PumpForPending();

}  // namespace detail

// Counts as one poll, like KeyWaiting.
inline bool InputPending() {
    detail::TestBreak();
    if (detail::keyQueueHead != detail::keyQueueTail || detail::mouseButtonsDown != 0) return true;
    if (--detail::pollCountdown > 0) return false;
    return detail::PumpForPending();
}

}  // namespace platform
