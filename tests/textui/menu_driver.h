// Runs text screens on the emulated PC with scripted input: each pump brings
// the next step in (a key, an extended key, a mouse press or release) once
// the program has taken the previous one.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "frame/records.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "stand_in/stand_in_backend.h"

namespace textui_test {

struct Step {
    enum Kind { Key, Extended, Press, Release, Check } kind;
    int value = 0;  // key code, scan code or button bits
    int x = 0, y = 0;
    std::function<void()> check;  // run when the program waits for the next step
};

inline Step Key(int code) { return {Step::Key, code, 0, 0, {}}; }
inline Step Ext(int scan) { return {Step::Extended, scan, 0, 0, {}}; }
// A click: the buttons go down at the driver position (x, y), then up.
inline Step Press(int buttons, int x, int y) { return {Step::Press, buttons, x, y, {}}; }
inline Step Release() { return {Step::Release, 0, 0, 0, {}}; }
// Looks at the screen while the program waits for input.
inline Step Check(std::function<void()> check) { return {Step::Check, 0, 0, 0, std::move(check)}; }

class ScriptBackend : public stand_in::Backend {
public:
    std::deque<Step> steps;
    bool ranOut = false;
    int held = 0;  // buttons the script holds down

    ScriptBackend() {
        sleepsMoveTheClock = false;
        onPump = [this](bool blocking) { Drive(blocking); };
    }

private:
    void Drive(bool blocking) {
        if (platform::QueuedKeys() > 0) return;
        while (!steps.empty() && steps.front().kind == Step::Check && held == 0) {
            Step s = steps.front();
            steps.pop_front();
            s.check();
        }
        if (steps.empty()) {
            if (blocking && !ranOut) {
                // The program waits for more than the test gave: end the
                // menu with a display choice rather than hang.
                ranOut = true;
                platform::PushKey('9');
            }
            return;
        }
        if (held != 0 && (steps.front().kind == Step::Check || !platform::MouseButtonsRead()))
            return;  // the program sees the buttons first, and checks wait for the release
        Step s = steps.front();
        steps.pop_front();
        switch (s.kind) {
        case Step::Key: platform::PushKey(s.value); break;
        case Step::Extended: platform::PushExtendedKey(s.value); break;
        case Step::Press:
            platform::MouseMoveTo(s.x, s.y);
            platform::MouseSetButtons(s.value);
            held = s.value;
            break;
        case Step::Release:
            platform::MouseSetButtons(0);
            held = 0;
            break;
        case Step::Check: break;
        }
    }
};

// Text of a screen row (absolute, 1-based), trailing blanks dropped.
inline std::string Row(int row) {
    const platform::Cell* cells = platform::ConsoleCells();
    std::string text;
    for (int column = 0; column < platform::kConsoleColumns; ++column)
        text += static_cast<char>(cells[(row - 1) * platform::kConsoleColumns + column] & 0xFF);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

inline int CharAt(int column, int row) {
    return platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column - 1] & 0xFF;
}

inline int AttributeAt(int column, int row) {
    return platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column - 1] >> 8;
}

class TextScreenTest : public ::testing::Test {
protected:
    ScriptBackend backend;

    void SetUp() override {
        menuParameters = MenuParameters{};
        startOptions = StartOptions{};
        programState = ProgramState{};
        platform::MouseAttach(true);
        platform::MouseSetButtons(0);
        platform::DiscardKeys();
        platform::SetTextMode();
    }
    void TearDown() override {
        EXPECT_FALSE(backend.ranOut) << "the screen waited for more input than scripted";
        EXPECT_TRUE(backend.steps.empty()) << backend.steps.size() << " steps were not used";
        platform::MouseSetButtons(0);
        menuParameters = MenuParameters{};
        startOptions = StartOptions{};
        programState = ProgramState{};
    }
};

}  // namespace textui_test
