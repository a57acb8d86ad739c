// Fixture of the title-screen tests: a backend with a fixed wall clock that
// lets a test look at the screen at every pause, and a forced graphics mode.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/backend.h"

namespace title_test {

class TitleBackend : public platform::Backend {
public:
    platform::WallClock clock{1990, 1, 1, 12, 0, 0};
    std::int64_t sleptMs = 0;
    std::function<void(int ms)> onSleep;  // after the time has advanced

    TitleBackend() { platform::InstallBackend(this); }
    ~TitleBackend() override { platform::InstallBackend(nullptr); }

    void Pump(bool) override {}
    void FrameTick() override {}
    void ModeChanged() override {}
    platform::WallClock Now() override { return clock; }
    std::int64_t MonotonicMs() override { return sleptMs; }
    void Sleep(int ms) override {
        sleptMs += ms;
        if (onSleep) onSleep(ms);
    }
    void Tone(int) override {}
    int RunShell() override { return 0; }
    void Finish(int) override {}
};

class TitleTest : public ::testing::Test {
protected:
    TitleBackend backend;

    void Start(ForcedMode mode) {
        startOptions.forcedGraphicsMode = mode;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    }
    void TearDown() override {
        CloseGraphics();
        startOptions = StartOptions{};
        SetMousePresent(false);
    }
    static std::vector<std::uint8_t> Screen() {
        const std::uint8_t* fb = platform::Framebuffer();
        return {fb, fb + platform::ScreenWidth() * platform::ScreenHeight()};
    }
    // The graphics texts shown with this text, oldest first.
    static std::vector<platform::ShownText> Shown(const std::string& text) {
        std::vector<platform::ShownText> found;
        for (const platform::ShownText& t : platform::ShownTextEntries()) {
            if (t.text == text) found.push_back(t);
        }
        return found;
    }
};

}  // namespace title_test
