// The pending interrupt-key count, tested inline by every device entry point
// (a relaxed load: the common case costs one compare).
#pragma once

#include <atomic>

namespace platform::detail {

extern std::atomic<int> pendingBreaks;
static_assert(std::atomic<int>::is_always_lock_free, "raised from a signal handler");

void RunPendingBreak();

inline void TestBreak() {
    if (pendingBreaks.load(std::memory_order_relaxed) != 0) [[unlikely]] RunPendingBreak();
}

}  // namespace platform::detail
