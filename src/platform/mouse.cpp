#include "platform/mouse.h"

#include <algorithm>
#include <cstdint>

#include "platform/adapter.h"
#include "platform/break_state.h"
#include "platform/input_pending.h"
#include "platform/input_poll.h"

namespace platform {

namespace {

constexpr int kButtonCount = 3;
constexpr int kTextWidth = 640, kTextHeight = 200;  // driver coordinates in text mode
constexpr int kTextCell = 8;

struct MouseDriver {
    bool attached = true;
    int x = kTextWidth / 2, y = kTextHeight / 2;
    int minX = 0, maxX = kTextWidth - 1, minY = 0, maxY = kTextHeight - 1;
    int screenWidth = kTextWidth, screenHeight = kTextHeight;  // mode the ranges belong to
    int motionX = 0, motionY = 0;  // mickeys since the last read
    int buttons = 0;
    bool buttonsRead = false;  // the program has seen the current (non-zero) buttons
    int cursorLevel = -1;      // shown at 0, as the driver's show/hide counter
    bool hostPointer = false;  // the position follows the host's pointer
    std::uint64_t positionSets = 0;
};

MouseDriver mouse;

// Keeps the driver's bit of detail::inputWaiting after every change of the
// buttons or of the attachment.
void ShareButtons() {
    if (mouse.attached && mouse.buttons != 0) {
        detail::inputWaiting.fetch_or(detail::kButtonHeld, std::memory_order_relaxed);
    } else {
        detail::inputWaiting.fetch_and(~detail::kButtonHeld, std::memory_order_relaxed);
    }
}

void Clamp() {
    mouse.x = std::clamp(mouse.x, mouse.minX, mouse.maxX);
    mouse.y = std::clamp(mouse.y, mouse.minY, mouse.maxY);
}

void FullRanges() {
    mouse.minX = 0;
    mouse.maxX = mouse.screenWidth - 1;
    mouse.minY = 0;
    mouse.maxY = mouse.screenHeight - 1;
    Clamp();
}

// A mode switch gives the driver the new screen's full ranges, as the driver
// did when the video mode was set.
void FollowMode() {
    int width = kTextWidth, height = kTextHeight;
    if (GraphicsOpen()) {
        width = ScreenWidth();
        height = ScreenHeight();
    }
    if (width == mouse.screenWidth && height == mouse.screenHeight) return;
    mouse.screenWidth = width;
    mouse.screenHeight = height;
    FullRanges();
}

}  // namespace

int MouseReset() {
    detail::TestBreak();
    if (!mouse.attached) return -1;
    FollowMode();
    FullRanges();
    mouse.x = mouse.screenWidth / 2;
    mouse.y = mouse.screenHeight / 2;
    mouse.motionX = mouse.motionY = 0;
    mouse.cursorLevel = -1;
    return kButtonCount;
}

void MouseShowCursor() {
    detail::TestBreak();
    if (mouse.cursorLevel < 0) ++mouse.cursorLevel;
}

void MouseHideCursor() {
    detail::TestBreak();
    --mouse.cursorLevel;
}

bool MouseCursorShown() { return mouse.attached && mouse.cursorLevel == 0; }

void MouseSetRangeX(int minimum, int maximum) {
    detail::TestBreak();
    FollowMode();
    mouse.minX = std::min(minimum, maximum);
    mouse.maxX = std::max(minimum, maximum);
    Clamp();
}

void MouseSetRangeY(int minimum, int maximum) {
    detail::TestBreak();
    FollowMode();
    mouse.minY = std::min(minimum, maximum);
    mouse.maxY = std::max(minimum, maximum);
    Clamp();
}

void MouseReadMotion(int& dx, int& dy) {
    detail::TestBreak();
    detail::CountPoll();
    // The driver's counters are 16-bit registers.
    dx = static_cast<std::int16_t>(mouse.motionX);
    dy = static_cast<std::int16_t>(mouse.motionY);
    mouse.motionX = mouse.motionY = 0;
}

int MouseButtonBits() {
    detail::TestBreak();
    detail::CountPoll();
    if (!mouse.attached) return 0;
    if (mouse.buttons != 0) mouse.buttonsRead = true;
    return mouse.buttons;
}

void MousePosition(int& x, int& y) {
    detail::TestBreak();
    FollowMode();
    Clamp();
    x = mouse.x;
    y = mouse.y;
    if (!GraphicsOpen()) {
        // Text mode reports the top-left corner of the cell.
        x -= x % kTextCell;
        y -= y % kTextCell;
    }
}

void MouseAttach(bool present) {
    mouse.attached = present;
    ShareButtons();
}

bool MouseAttached() { return mouse.attached; }

void MouseMoveBy(int dx, int dy) {
    if (!mouse.attached) return;
    FollowMode();  // a move right after a mode change is clamped to the new screen
    mouse.motionX += dx;
    mouse.motionY += 2 * dy;  // 16 mickeys per 8 driver pixels vertically
    mouse.x += dx;
    mouse.y += dy;
    Clamp();
}

void MouseMoveTo(int x, int y) { MouseMoveBy(x - mouse.x, y - mouse.y); }

void MouseSetButtons(int bits) {
    if (!mouse.attached) return;
    bits &= 7;
    if (bits != mouse.buttons) mouse.buttonsRead = false;
    mouse.buttons = bits;
    ShareButtons();
}

bool MouseButtonsRead() { return mouse.buttonsRead; }

void MouseFollowHostPointer(bool follows) { mouse.hostPointer = follows; }

bool MouseFollowsHostPointer() { return mouse.attached && mouse.hostPointer; }

void MouseSetPosition(int x, int y) {
    detail::TestBreak();
    FollowMode();
    mouse.x = x;
    mouse.y = y;
    Clamp();
    ++mouse.positionSets;
}

std::uint64_t MousePositionSets() { return mouse.positionSets; }

void MouseCursorPlace(int& x, int& y) {
    x = mouse.x;
    y = mouse.y;
}

}  // namespace platform
