#include "platform/system.h"

#include <csignal>
#include <cstdlib>

#include "platform/backend_access.h"
#include "platform/break_state.h"
#include "platform/input_pending.h"

namespace platform {

namespace detail {

// Breaks raised and not yet handled. A count rather than a flag, so that two
// presses in quick succession enter the handler twice (the second time from
// inside the handler's own platform calls).
std::atomic<int> pendingBreaks{0};

}  // namespace detail

namespace {

BreakHandler breakHandler = nullptr;
bool signalInstalled = false;

void OnInterruptSignal(int) { RaiseBreak(); }

void InstallInterruptSignal() {
    if (signalInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    signalInstalled = true;
}

}  // namespace

void detail::RunPendingBreak() {
    // Take one break; the handler's own platform calls see any further ones.
    int pending = pendingBreaks.load();
    while (pending > 0 && !pendingBreaks.compare_exchange_weak(pending, pending - 1)) {
    }
    if (pending <= 0) return;
    if (breakHandler) {
        breakHandler();
    } else {
        AbortOnBreak();
    }
}

void SetBreakHandler(BreakHandler handler) {
    breakHandler = handler;
    InstallInterruptSignal();
}

// The count first, then the bit polling loops look at (see LookAtInputWaiting).
void RaiseBreak() {
    detail::pendingBreaks.fetch_add(1);
    detail::inputWaiting.fetch_or(detail::kBreakRaised);
}

void CheckBreak() { detail::TestBreak(); }

void ExitProcess(int status) {
    detail::ActiveBackend().Finish(status);
    std::exit(status);
}

void AbortOnBreak() { ExitProcess(130); }

int RunShell() {
    detail::TestBreak();
    return detail::ActiveBackend().RunShell();
}

int CoprocessorKind() { return 3; }

void FrameTick() {
    detail::TestBreak();
    detail::ActiveBackend().FrameTick();
}

}  // namespace platform
