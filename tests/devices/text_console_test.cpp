/*
 * Checks two text-console helpers on the headless platform: hiding and showing the cursor brings
 * back the shape it had before, and flushing removes every queued key, plain or extended.
 */
#include <gtest/gtest.h>

#include "device_backend.h"
#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

TEST(TextConsole, CursorHidesAndComesBackInItsFirstShape) {
    devices_test::DeviceBackend backend;
    platform::SetTextMode();
    int start = 0, end = 0;
    platform::GetCursorShape(start, end);
    SetTextCursor(0);
    EXPECT_FALSE(platform::CursorShown());
    // A second hide in a row must still leave the first shape to come back when the cursor is
    // shown again.
    SetTextCursor(0);
    SetTextCursor(1);
    EXPECT_TRUE(platform::CursorShown());
    int shownStart = 0, shownEnd = 0;
    platform::GetCursorShape(shownStart, shownEnd);
    EXPECT_EQ(shownStart, start);
    EXPECT_EQ(shownEnd, end);
}

TEST(TextConsole, FlushKeysDiscardsEveryWaitingKey) {
    devices_test::DeviceBackend backend;
    platform::PushKey('a');
    platform::PushExtendedKey(platform::kScanDown);
    EXPECT_NE(KeyWaiting(), 0);
    FlushKeys();
    EXPECT_EQ(KeyWaiting(), 0);
    EXPECT_EQ(platform::QueuedKeys(), 0);
}

}  // namespace
