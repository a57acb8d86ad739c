/*
 * Tests the mouse through its platform calls. The fixture attaches a mouse, releases its buttons
 * and resets it, and the reset answers 3 when a mouse is attached. The backend object counts
 * pumps, so tests can check when polling reaches it. In text mode positions are reported as the
 * top-left corners of 8x8 cells, while the motion counters keep raw mickeys until they are read
 * and are not confined by the ranges.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/console.h"
#include "recording_backend.h"

namespace {

using namespace platform;

std::pair<int, int> Position() {
    int x = 0, y = 0;
    MousePosition(x, y);
    return {x, y};
}

std::pair<int, int> Motion() {
    int dx = 0, dy = 0;
    MouseReadMotion(dx, dy);
    return {dx, dy};
}

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextMode();
        MouseAttach(true);
        MouseSetButtons(0);
        // Because it is an ASSERT, the test stops here if the reset does not find the mouse.
        ASSERT_EQ(MouseReset(), 3);
    }
    void TearDown() override {
        MouseAttach(true);
        // Leaves the mouse attached with no button held, whatever the test changed.
        MouseSetButtons(0);
    }
    testing_support::RecordingBackend backend;
};

TEST_F(MouseTest, ResetCentresHidesAndClearsTheCounters) {
    MouseMoveBy(30, 10);
    MouseShowCursor();
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(MouseReset(), 3);
    EXPECT_FALSE(MouseCursorShown());
    // The reset centres at (320, 100), and 100 snaps down to the corner of the cell it falls in,
    // 96.
    EXPECT_EQ(Position(), std::make_pair(320, 96));  // (320, 100) seen as its text cell
    EXPECT_EQ(Motion(), std::make_pair(0, 0));
}

TEST_F(MouseTest, WithoutAMouseResetAnswersMinusOneAndNothingMoves) {
    MouseAttach(false);
    EXPECT_EQ(MouseReset(), -1);
    MouseSetButtons(1);
    MouseMoveBy(50, 50);
    EXPECT_EQ(MouseButtonBits(), 0);
    EXPECT_EQ(Motion(), std::make_pair(0, 0));
    MouseShowCursor();
    EXPECT_FALSE(MouseCursorShown());
}

TEST_F(MouseTest, ShowAndHideCountLikeTheDriver) {
    MouseShowCursor();
    MouseShowCursor();  // shown stays shown: one hide hides again
    MouseHideCursor();
    EXPECT_FALSE(MouseCursorShown());
    MouseHideCursor();
    MouseShowCursor();  // two hides need two shows
    EXPECT_FALSE(MouseCursorShown());
    MouseShowCursor();
    EXPECT_TRUE(MouseCursorShown());
}

TEST_F(MouseTest, MotionCountsMickeysAndReadingClearsThem) {
    MouseMoveBy(8, 8);
    MouseMoveBy(-3, 4);
    // Horizontally 8 - 3 = 5 pixels give 5 mickeys. Vertically 8 + 4 = 12 pixels give 24 mickeys.
    EXPECT_EQ(Motion(), std::make_pair(5, 24));  // 16 mickeys per 8 pixels vertically
    EXPECT_EQ(Motion(), std::make_pair(0, 0));
    MouseMoveTo(0, 0);  // a move to a place counts the way there
    // The position was (325, 112), so the way to (0, 0) is -325 pixels, which is -325 mickeys, and
    // -112 pixels, which is -224 mickeys.
    EXPECT_EQ(Motion(), std::make_pair(-325, -224));
}

TEST_F(MouseTest, RangesConfineThePositionButNotTheMotion) {
    // The main menu's box of display choices.
    MouseSetRangeX(40, 584);
    MouseSetRangeY(112, 64);  // given the wrong way round: taken in order
    EXPECT_EQ(Position(), std::make_pair(320, 96));
    MouseMoveTo(0, 0);
    EXPECT_EQ(Position(), std::make_pair(40, 64));
    MouseMoveBy(1000, 1000);
    EXPECT_EQ(Position(), std::make_pair(584, 112));
    Motion();
    MouseMoveBy(-10, 0);  // leaves the edge at once: nothing is banked beyond it
    // 584 - 10 = 574, which snaps to the cell corner 568.
    EXPECT_EQ(Position(), std::make_pair(568, 112));
    EXPECT_EQ(Motion(), std::make_pair(-10, 0));
}

TEST_F(MouseTest, TextModePositionsAreCellCorners) {
    MouseMoveTo(237, 71);
    // 237 snaps down to 232 (29*8) and 71 to 64 (8*8).
    EXPECT_EQ(Position(), std::make_pair(232, 64));
}

TEST_F(MouseTest, ButtonsReportTheHeldCombinationAndMarkItRead) {
    MouseSetButtons(5);
    EXPECT_FALSE(MouseButtonsRead());
    EXPECT_EQ(MouseButtonBits(), 5);
    EXPECT_TRUE(MouseButtonsRead());
    MouseSetButtons(7);
    // The new combination has not been fetched with MouseButtonBits yet, so it counts as unread.
    EXPECT_FALSE(MouseButtonsRead());  // a new combination is unread again
    MouseSetButtons(0);
    EXPECT_EQ(MouseButtonBits(), 0);
}

TEST_F(MouseTest, ButtonPollingPumpsTheBackend) {
    backend.onPump = [](bool blocking) {
        if (!blocking) MouseSetButtons(2);
    };
    int polls = 1;
    while (MouseButtonBits() == 0 && polls < 100000) ++polls;
    EXPECT_EQ(MouseButtonBits(), 2);
    // One non-blocking pump was enough to make the held button visible.
    EXPECT_EQ(backend.pumps, 1);
}

}  // namespace
