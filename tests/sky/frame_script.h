// An in-process backend for driving a sky display frame by frame: at the end
// of each frame it calls the test's step, which may inspect the screen and
// queue keys or mouse buttons for the next polls. Esc is typed after
// maxFrames frames so that a view always ends.
#pragma once

#include <functional>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

class FrameScript : public platform::Backend {
public:
    std::function<void(int frame)> onFrame;  // frame counts from 1
    int frames = 0;
    int maxFrames = 50;
    platform::WallClock now{1990, 1, 1, 6, 0, 0};
    int tones = 0;  // notes played by the speaker

    // Holds the buttons down until the program has had a chance to see them.
    void Click(int buttons) {
        platform::MouseSetButtons(buttons);
        held = true;
        pumpsSinceClick = 0;
    }

    void Pump(bool) override {
        if (held && ++pumpsSinceClick >= 2) {
            platform::MouseSetButtons(0);
            held = false;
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
    void Tone(int frequencyHz) override {
        if (frequencyHz != 0) ++tones;
    }
    int RunShell() override { return -1; }
    void Finish(int) override {}

private:
    bool held = false;
    int pumpsSinceClick = 0;
    std::int64_t ms = 0;
};
