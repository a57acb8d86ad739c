// The stand-in PC of the tests and benchmarks: no window and no sound, a
// clock that moves only by the program's own sleeps (or not at all), a record
// of what the program asked of it, and a hook at each pump, frame, sleep and
// end, where a test brings its input in or looks at the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend.h"

namespace stand_in {

class Backend : public platform::Backend {
public:
    // Installed for every device while it lives.
    Backend();
    ~Backend() override;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // The clock.
    platform::WallClock wallClock{};  // what Now() answers
    std::int64_t ms = 0;              // what MonotonicMs() answers
    bool sleepsMoveTheClock = true;   // false: Sleep leaves ms as it is

    int shellStatus = 0;  // what RunShell() answers
    // From this frame on, the end of each frame types Esc (after onFrame), so
    // that an animated display always ends; 0: never.
    int maxFrames = 0;

    // Hooks, each called after the call has been counted and recorded.
    std::function<void(bool blocking)> onPump;  // after a click's release is due
    std::function<void(int frame)> onFrame;     // frames count from 1
    std::function<void(int ms)> onSleep;        // after the clock has moved
    std::function<void(int status)> onFinish;

    // What the program asked for.
    int pumps = 0;          // non-blocking pumps
    int blockingPumps = 0;
    int frames = 0;
    int modeChanges = 0;
    int shells = 0;
    std::int64_t sleptMs = 0;  // sum of every sleep
    std::vector<int> sleeps;   // milliseconds in call order
    std::vector<int> tones;    // frequencies in call order, 0 = off

    // Notes started (tones other than off).
    int Notes() const;

    // Holds the buttons down for two pumps, so that the program has a chance
    // to see them, then lets them go (before the pump's hook runs).
    void Click(int buttons);
    bool Holding() const { return held_; }

    void Pump(bool blocking) override;
    void FrameTick() override;
    void ModeChanged() override;
    platform::WallClock Now() override { return wallClock; }
    std::int64_t MonotonicMs() override { return ms; }
    void Sleep(int milliseconds) override;
    void Tone(int frequencyHz) override;
    int RunShell() override;
    void Finish(int status) override;

private:
    bool held_ = false;
    int pumpsSinceClick_ = 0;
};

}  // namespace stand_in
