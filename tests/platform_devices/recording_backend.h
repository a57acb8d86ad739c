// A backend that records what the devices ask of it, for device tests.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace testing_support {

class RecordingBackend : public platform::Backend {
public:
    int pumps = 0;          // non-blocking pumps
    int blockingPumps = 0;
    std::vector<int> tones;
    std::vector<int> sleeps;
    std::int64_t virtualMs = 0;
    // Called at each pump (a test brings input in here).
    std::function<void()> onPump;
    std::function<void()> onBlockingPump;

    RecordingBackend() { platform::InstallBackend(this); }
    ~RecordingBackend() override { platform::InstallBackend(nullptr); }

    void Pump(bool blocking) override {
        if (!blocking) {
            ++pumps;
            if (onPump) onPump();
            return;
        }
        ++blockingPumps;
        if (onBlockingPump) onBlockingPump();
    }
    void FrameTick() override {}
    void ModeChanged() override {}
    platform::WallClock Now() override { return {}; }
    std::int64_t MonotonicMs() override { return virtualMs; }
    void Sleep(int ms) override {
        sleeps.push_back(ms);
        virtualMs += ms;
    }
    void Tone(int hz) override { tones.push_back(hz); }
    int RunShell() override { return 0; }
    void Finish(int) override {}
};

}  // namespace testing_support
