// A backend for the device tests: records tones and sleeps, and lets a test
// bring input in at each pump.
#pragma once

#include <functional>
#include <vector>

#include "platform/backend.h"

namespace devices_test {

class DeviceBackend : public platform::Backend {
public:
    std::vector<int> tones;   // frequencies in call order, 0 = off
    std::vector<int> sleeps;  // milliseconds in call order
    std::int64_t virtualMs = 0;
    std::function<void()> onPump;  // called at every pump, blocking or not

    DeviceBackend() { platform::InstallBackend(this); }
    ~DeviceBackend() override { platform::InstallBackend(nullptr); }

    void Pump(bool) override {
        if (onPump) onPump();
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

}  // namespace devices_test
