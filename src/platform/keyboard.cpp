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
// detail::keyQueueHead: the next code to read; detail::keyQueueTail: the next free slot.
unsigned& head = detail::keyQueueHead;
unsigned& tail = detail::keyQueueTail;
int& pollCountdown = detail::pollCountdown;

bool QueueEmpty() { return head == tail; }

}  // namespace

unsigned detail::keyQueueHead = 0;
unsigned detail::keyQueueTail = 0;
int detail::pollCountdown = detail::kPollsPerPump;

void detail::CountPoll() {
    if (--pollCountdown > 0) return;
    pollCountdown = kPollsPerPump;
    ActiveBackend().Pump(false);
}

int KeyWaiting() {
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
    return !QueueEmpty() || mouseButtonsDown != 0;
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
    return code;
}

void FlushKeys() {
    detail::TestBreak();
    head = tail;
}

void PushKey(int code) {
    const unsigned next = (tail + 1) % kQueueSize;
    if (next == head) return;  // full: the key is lost, as on the PC
    queue[tail] = code & 0xFF;
    tail = next;
}

void PushExtendedKey(int scanCode) {
    if (kQueueSize - static_cast<unsigned>(QueuedKeys()) < 3) return;  // both codes or neither
    PushKey(0);
    PushKey(scanCode);
}

int QueuedKeys() { return static_cast<int>((tail - head) % kQueueSize); }

}  // namespace platform
