/*
 * Chooses the backend the devices talk to. When CurrentBackend is non-null it is used; otherwise a
 * NullBackend is used, which ignores input, frames, mode changes and tones but reads the real
 * local clock and steady clock and really sleeps.
 */
#include "platform/backend_access.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform::detail {

namespace {

class NullBackend final : public Backend {
public:
    void Pump(bool) override {}
    void FrameTick() override {}
    void ModeChanged() override {}
    WallClock Now() override {
        std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        // std::tm counts years from 1900 and months from 0, hence the offsets.
        return WallClock{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour, local.tm_min, local.tm_sec};
    }
    std::int64_t MonotonicMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(int milliseconds) override {
        // Zero or negative durations return at once.
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    void Tone(int) override {}
    int RunShell() override { return -1; }
    void Finish(int) override {}
};

}  // namespace

Backend& ActiveBackend() {
    // A function-local static is built on the first call and shared by every later one, so devices
    // work with nothing installed.
    static NullBackend standIn;
    Backend* installed = CurrentBackend();
    return installed ? *installed : standIn;
}

}  // namespace platform::detail
