// The stand-in PC for in-process tests of the text forms: it hands the
// program one scripted key or mouse click at a time, whenever the program
// looks for input, and lets a click go once the program has read it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "stand_in/stand_in_backend.h"

namespace settings_test {

// A mouse click in an input list: the button bits pressed together.
constexpr int Click(int buttons) { return 0x1000 | buttons; }

class InputFeed final : public stand_in::Backend {
public:
    InputFeed()
    {
        onPump = [this](bool blocking) { Feed(blocking); };
    }

    void Add(std::initializer_list<int> inputs) { inputs_.insert(inputs_.end(), inputs); }
    void AddText(const std::string& keys)
    {
        for (unsigned char c : keys) inputs_.push_back(c);
    }
    bool Done() const { return inputs_.empty() && platform::QueuedKeys() == 0; }
    // Beeps sounded: 1046 Hz is the first note of each.
    int Beeps() const
    {
        int n = 0;
        for (int t : tones) n += t == 1046;
        return n;
    }

private:
    void Feed(bool blocking)
    {
        if (held_) {
            if (platform::MouseButtonsRead()) {
                platform::MouseSetButtons(0);
                held_ = false;
            }
            return;
        }
        if (platform::QueuedKeys() > 0 || inputs_.empty()) {
            if (blocking && inputs_.empty() && platform::QueuedKeys() == 0) {
                ADD_FAILURE_AT(__FILE__, __LINE__) << "the program waits for more input";
                platform::PushKey(platform::kKeyEsc);
            }
            return;
        }
        int next = inputs_.front();
        inputs_.pop_front();
        if (next & 0x1000) {
            platform::MouseSetButtons(next & 7);
            held_ = true;
        } else {
            platform::PushKey(next);
        }
    }

    std::deque<int> inputs_;
    bool held_ = false;  // a click's buttons are down until the program reads them
};

// The text of a screen row between two columns (absolute, 1-based).
inline std::string ScreenText(int row, int firstColumn, int lastColumn)
{
    const platform::Cell* cells = platform::ConsoleCells();
    std::string text;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        text += static_cast<char>(cells[(row - 1) * platform::kConsoleColumns + column - 1] & 0xFF);
    }
    return text;
}

}  // namespace settings_test
