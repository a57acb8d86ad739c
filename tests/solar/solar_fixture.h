// A 640x480 16-colour screen on the stand-in PC for driving the solar
// views: at the end of each frame it calls the test's onFrame, and when the
// program blocks for a key it calls onBlock (which should queue one). Esc is
// typed after maxFrames frames so that a view always ends. onIdle runs at
// every other pump (a polling wait such as WaitKeyOrMouse with a mouse).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "astro/comet_record.h"
#include "catalog/comet_file.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "stand_in/stand_in_backend.h"

class SolarBackend : public stand_in::Backend {
public:
    std::function<void()> onBlock;
    std::function<void()> onIdle;

    SolarBackend() {
        maxFrames = 40;
        wallClock = {1990, 1, 1, 6, 0, 0};
        shellStatus = -1;
        onPump = [this](bool blocking) { Answer(blocking); };
    }

private:
    void Answer(bool blocking) {
        if (blocking) {
            if (onBlock) onBlock();
            // Never leave a blocking read without a key: the test would hang.
            if (platform::QueuedKeys() == 0) platform::PushKey(27);
        } else if (onIdle && !Holding()) {
            onIdle();
        }
    }
};

class SolarScreen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallBackend(&backend);
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
        ASSERT_EQ(screenInfo.maxX, 639);
        ASSERT_EQ(screenInfo.maxY, 479);
        ClearXorPlot();
        platform::DiscardKeys();
        platform::MouseAttach(true);
        platform::MouseReset();
        SetMousePresent(true);
        savedComets = cometList;
        cometList = nullptr;
        menuParameters.displayComets = 1;
    }
    void TearDown() override {
        cometList = savedComets;
        platform::MouseSetButtons(0);
        SetMousePresent(false);
        CloseGraphics();
        platform::InstallBackend(nullptr);
    }

    // Screen pixels of one colour.
    static std::vector<std::pair<int, int>> PixelsOf(int colour) {
        std::vector<std::pair<int, int>> found;
        const std::uint8_t* fb = platform::Framebuffer();
        const int w = platform::ScreenWidth(), h = platform::ScreenHeight();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (fb[y * w + x] == colour) found.emplace_back(x, y);
        return found;
    }
    static std::vector<std::uint8_t> Snapshot() {
        const std::uint8_t* fb = platform::Framebuffer();
        return std::vector<std::uint8_t>(
            fb, fb + platform::ScreenWidth() * platform::ScreenHeight());
    }
    // The graphics texts shown now that contain a fragment.
    static std::vector<platform::ShownText> TextsWith(const std::string& fragment) {
        std::vector<platform::ShownText> found;
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.text.find(fragment) != std::string::npos) found.push_back(t);
        return found;
    }

    SolarBackend backend;
    CometRecord* savedComets = nullptr;
};
