#include <gtest/gtest.h>

#include <vector>

#include "device_backend.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

// A mouse whose buttons go through a sequence of states, one step per pump.
class MouseTest : public ::testing::Test {
protected:
    devices_test::DeviceBackend backend;
    std::vector<int> states;
    std::size_t next = 0;

    void SetUp() override {
        platform::MouseAttach(true);
        platform::MouseReset();
        platform::MouseSetButtons(0);
        platform::DiscardKeys();
        backend.onPump = [this](bool) {
            if (next < states.size()) platform::MouseSetButtons(states[next++]);
        };
    }
    void TearDown() override {
        platform::MouseSetButtons(0);
        SetMousePresent(false);
    }
    // The first state is held from the start; the rest follow at the pumps.
    void Hold(std::vector<int> sequence) {
        platform::MouseSetButtons(sequence.front());
        states.assign(sequence.begin() + 1, sequence.end());
        next = 0;
    }
};

TEST_F(MouseTest, ButtonsReturnEveryButtonHeldUntilAllAreReleased) {
    struct Case {
        std::vector<int> sequence;
        int expected;
    } cases[] = {
        {{0}, 0},                 // nothing held: at once
        {{1, 1, 0}, 1},
        {{1, 5, 4, 0}, 5},        // left and centre together give 5, not 1 first
        {{1, 3, 2, 0}, 3},        // left, then right added, both released
        {{2, 6, 7, 3, 1, 0}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Hold(c.sequence);
        EXPECT_EQ(MouseButtons(), c.expected);
        EXPECT_EQ(platform::MouseButtonBits(), 0);
    }
}

TEST_F(MouseTest, ButtonWasDownWaitsForItsRelease) {
    Hold({1, 1, 1, 0});
    EXPECT_EQ(MouseButtonWasDown(0), 1);
    EXPECT_EQ(platform::MouseButtonBits(), 0);
    Hold({2, 0});
    EXPECT_EQ(MouseButtonWasDown(0), 0);
    EXPECT_EQ(MouseButtonWasDown(1), 1);
}

TEST_F(MouseTest, WaitKeyOrMouseGivesButtonsOnlyWithAMousePresent) {
    SetMousePresent(true);
    Hold({0, 0, 2, 0});
    EXPECT_EQ(WaitKeyOrMouse(), 2);

    // A waiting key is read, whatever the mouse does.
    Hold({1, 0});
    platform::PushKey('x');
    EXPECT_EQ(WaitKeyOrMouse(), 'x');
    platform::MouseSetButtons(0);

    // Without a mouse only keys count, extended keys as 0 then the scan code.
    SetMousePresent(false);
    Hold({3, 0});
    platform::PushExtendedKey(platform::kScanUp);
    EXPECT_EQ(WaitKeyOrMouse(), 0);
    EXPECT_EQ(WaitKeyOrMouse(), platform::kScanUp);
}

TEST_F(MouseTest, DetectAnswersMinusOneWithoutAMouse) {
    EXPECT_EQ(DetectMouse(), 3);
    platform::MouseAttach(false);
    EXPECT_EQ(DetectMouse(), -1);
    platform::MouseAttach(true);
}

}  // namespace
