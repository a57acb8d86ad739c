// Fixture of the title-screen tests: the stand-in PC with a fixed wall clock,
// where a test looks at the screen at every pause, and a forced graphics mode.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "stand_in/stand_in_backend.h"

namespace title_test {

// The stand-in PC, its wall clock at noon on 1 January 1990.
struct TitleBackend : stand_in::Backend {
    TitleBackend() { wallClock = {1990, 1, 1, 12, 0, 0}; }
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
