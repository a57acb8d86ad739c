#include "snap/snap_backend.h"

#include <cstdio>
#include <utility>

#include "platform/keyboard.h"
#include "platform/system.h"

namespace {

// A display that still runs after this many Esc presses will not leave.
constexpr int kEscLimit = 1000;

}  // namespace

SnapBackend::SnapBackend(platform::WallClock clock, int frame, std::function<void()> capture)
    : clock_(clock), frame_(frame), capture_(std::move(capture)) {
    platform::InstallBackend(this);
}

void SnapBackend::Capture() {
    if (captured_ || capturing_) return;
    capturing_ = true;  // the capture itself may call the platform
    capture_();
    capturing_ = false;
    captured_ = true;
}

void SnapBackend::PressEsc() {
    if (platform::QueuedKeys() > 0) return;
    if (++escPressed_ > kEscLimit) {
        std::fputs("velara-snap: the display does not leave on Esc\n", stderr);
        platform::ExitProcess(1);
    }
    platform::PushKey(platform::kKeyEsc);
}

void SnapBackend::Pump(bool blocking) {
    if (!blocking || capturing_) return;
    if (!captured_) {
        if (frame_ != 0) {
            ++earlyWaits_;  // the display waits before its frame: let it go
        } else {
            Capture();
        }
    }
    PressEsc();
}

void SnapBackend::FrameTick() {
    if (capturing_) return;
    ++frames_;
    if (!captured_ && frame_ != 0 && frames_ >= frame_) Capture();
    if (captured_) PressEsc();
}

void SnapBackend::Sleep(int milliseconds) {
    if (milliseconds > 0) elapsedMs_ += milliseconds;
}

void SnapBackend::Finish(int status) {
    if (status != 0) std::fprintf(stderr, "velara-snap: the program stopped with status %d\n", status & 0xFF);
}
