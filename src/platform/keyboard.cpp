#include "platform/keyboard.h"

#include <array>

#include "platform/backend_access.h"
#include "platform/break_state.h"
#include "platform/input_poll.h"

namespace platform {

namespace {

// A ring of key codes; generous so that a script can type a whole line at once.
constexpr unsigned kQueueSize = 1024;  // a power of two
std::array<int, kQueueSize> queue{};
unsigned head = 0;  // the next code to read
unsigned tail = 0;  // the next free slot
int& pollCountdown = detail::pollCountdown;

bool QueueEmpty() { return head == tail; }

// Keeps the queue's bit of detail::inputWaiting after every change of head or tail.
void ShareQueue() {
    if (QueueEmpty()) {
        detail::inputWaiting.fetch_and(~detail::kKeyQueued, std::memory_order_relaxed);
    } else {
        detail::inputWaiting.fetch_or(detail::kKeyQueued, std::memory_order_relaxed);
    }
}

}  // namespace

std::atomic<int> detail::inputWaiting{0};
int detail::pollCountdown = detail::kPollsPerPump;

void detail::CountPoll() {
    if (--pollCountdown > 0) return;
    pollCountdown = kPollsPerPump;
    ActiveBackend().Pump(false);
}

int KeyInQueue() {
    detail::TestBreak();
    if (!QueueEmpty()) return 1;
    if (--pollCountdown > 0) return 0;
    pollCountdown = detail::kPollsPerPump;
    detail::ActiveBackend().Pump(false);
    return QueueEmpty() ? 0 : 1;
}

bool detail::PumpForPending() {
    pollCountdown = kPollsPerPump;
    ActiveBackend().Pump(false);
    return (inputWaiting.load(std::memory_order_relaxed) & kKeyOrButton) != 0;
}

bool detail::LookAtInputWaiting() {
    if ((inputWaiting.load(std::memory_order_relaxed) & kBreakRaised) != 0)
        inputWaiting.fetch_and(~kBreakRaised);
    TestBreak();
    if (pendingBreaks.load(std::memory_order_relaxed) != 0) inputWaiting.fetch_or(kBreakRaised);
    return (inputWaiting.load(std::memory_order_relaxed) & kKeyOrButton) != 0;
}

int ReadKey() {
    detail::TestBreak();
    while (QueueEmpty()) {
        Backend& backend = detail::ActiveBackend();
        if (&backend != CurrentBackend()) return 0;  // no backend: nothing can ever arrive
        backend.Pump(true);
        detail::TestBreak();
    }
    const int code = queue[head];
    head = (head + 1) % kQueueSize;
    ShareQueue();
    return code;
}

void DiscardKeys() {
    detail::TestBreak();
    head = tail;
    ShareQueue();
}

void PushKey(int code) {
    const unsigned next = (tail + 1) % kQueueSize;
    if (next == head) return;  // full: the key is lost, as on the PC
    queue[tail] = code & 0xFF;
    tail = next;
    ShareQueue();
}

void PushExtendedKey(int scanCode) {
    if (kQueueSize - static_cast<unsigned>(QueuedKeys()) < 3) return;  // both codes or neither
    PushKey(0);
    PushKey(scanCode);
}

int QueuedKeys() { return static_cast<int>((tail - head) % kQueueSize); }

}  // namespace platform
