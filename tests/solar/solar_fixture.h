// A 640x480 16-colour screen on a stand-in backend for driving the solar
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
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

class SolarBackend : public platform::Backend {
public:
    std::function<void(int frame)> onFrame;  // frame counts from 1
    std::function<void()> onBlock;
    std::function<void()> onIdle;
    int frames = 0;
    int maxFrames = 40;
    int blockedReads = 0;
    platform::WallClock now{1990, 1, 1, 6, 0, 0};

    // Holds the buttons down until the program has had a chance to see them.
    void Click(int buttons) {
        platform::MouseSetButtons(buttons);
        held = true;
        pumpsSinceClick = 0;
    }

    void Pump(bool blocking) override {
        if (held && ++pumpsSinceClick >= 2) {
            platform::MouseSetButtons(0);
            held = false;
        }
        if (blocking) {
            ++blockedReads;
            if (onBlock) onBlock();
            // Never leave a blocking read without a key: the test would hang.
            if (platform::QueuedKeys() == 0) platform::PushKey(27);
        } else if (onIdle && !held) {
            onIdle();
        }
    }
    void FrameTick() override {
        ++frames;
        if (onFrame) onFrame(frames);
        if (frames >= maxFrames) platform::PushKey(27);
    }
    void ModeChanged() override {}
    platform::WallClock Now() override { return now; }
    std::int64_t MonotonicMs() override { return ms; }
    void Sleep(int milliseconds) override { ms += milliseconds; }
    void Tone(int) override {}
    int RunShell() override { return -1; }
    void Finish(int) override {}

private:
    bool held = false;
    int pumpsSinceClick = 0;
    std::int64_t ms = 0;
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
