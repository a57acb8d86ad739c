// (private) The PC behind velara-snap: a clock standing still at the chosen
// instant, no mouse, no sound, no pacing. It takes the picture or the text
// screen once, at the end of the wanted frame or at the display's first
// wait for a key, and then keeps pressing Esc until the display leaves.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/backend.h"

class SnapBackend final : public platform::Backend {
public:
    // Capture at the end of frame `frame` (1-based); 0: at the first wait
    // for a key. `capture` runs once, then Esc is pressed.
    SnapBackend(platform::WallClock clock, int frame, std::function<void()> capture);

    bool Captured() const { return captured_; }
    // Waits for a key met before the capture (a display that stopped early).
    int EarlyWaits() const { return earlyWaits_; }

    void Pump(bool blocking) override;
    void FrameTick() override;
    void ModeChanged() override {}
    platform::WallClock Now() override { return clock_; }
    std::int64_t MonotonicMs() override { return elapsedMs_; }
    void Sleep(int milliseconds) override;
    void Tone(int) override {}
    int RunShell() override { return 0; }
    void Finish(int status) override;

private:
    void Capture();
    void PressEsc();

    platform::WallClock clock_;
    int frame_;
    std::function<void()> capture_;
    bool captured_ = false;
    bool capturing_ = false;
    int frames_ = 0;
    int earlyWaits_ = 0;
    int escPressed_ = 0;
    std::int64_t elapsedMs_ = 0;
};
