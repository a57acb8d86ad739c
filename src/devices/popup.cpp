// Pop-up graphics windows over the adapter's viewport and image operations.
#include "devices/popup.h"

#include <new>
#include <stdexcept>

#include "devices/devices.h"
#include "platform/adapter.h"

namespace {

// Corners are in screen coordinates, inclusive. clip is filled by GetViewport, but MakeCurrent
// always turns clipping on.
struct Viewport {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool clip = true;
};

// A single global state: a second OpenPopup before ClosePopup overwrites before and saved.
struct Popup {
    bool open = false;
    platform::Image saved;  // the screen under the pop-up
    Viewport before;        // the viewport in force when it opened
    Viewport own;
};

Popup popup;

// The viewport's own clip flag is not used; clipping is always requested.
void MakeCurrent(const Viewport& v) { platform::SetViewport(v.left, v.top, v.right, v.bottom, true); }

// One frame character, in the bitmap font at the frame's scale.
void FrameChar(int x, int y, char c, int horizontal, int vertical, int colour) {
    const char text[2] = {c, '\0'};
    DrawText(x, y, text,
             {.horizontal = horizontal, .vertical = vertical, .divisor = 2, .colour = colour});
}

constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kHorizontalBar = '\xCD', kVerticalBar = '\xBA';
// Alignment values for DrawText: the corners at x width and y height use right and bottom
// alignment so that they sit at that edge.
constexpr int kLeft = 0, kRight = 2, kBottom = 0, kTop = 2;

// Coordinates are relative to the pop-up's viewport. Bars fill the space between the corners; for
// example width 100 and cellWidth 8 give (100 - 16) / 8 = 10 bars, at x 8 through 80.
void DrawFrame(int width, int height, int cellHeight, int cellWidth, int colour) {
    FrameChar(0, 0, kTopLeft, kLeft, kTop, colour);
    FrameChar(width, 0, kTopRight, kRight, kTop, colour);
    FrameChar(0, height, kBottomLeft, kLeft, kBottom, colour);
    FrameChar(width, height, kBottomRight, kRight, kBottom, colour);
    // Guards the division when the cell size is 0.
    if (cellWidth > 0) {
        for (int k = 1; k <= (width - 2 * cellWidth) / cellWidth; ++k) {
            FrameChar(k * cellWidth, 0, kHorizontalBar, kLeft, kTop, colour);
            FrameChar(k * cellWidth, height, kHorizontalBar, kLeft, kBottom, colour);
        }
    }
    if (cellHeight > 0) {
        for (int k = 1; k <= (height - 2 * cellHeight) / cellHeight; ++k) {
            FrameChar(0, k * cellHeight, kVerticalBar, kLeft, kTop, colour);
            FrameChar(width, k * cellHeight, kVerticalBar, kRight, kTop, colour);
        }
    }
    // One more on each side so that the sides meet the lower corners.
    FrameChar(0, height - cellHeight, kVerticalBar, kLeft, kBottom, colour);
    FrameChar(width, height - cellHeight, kVerticalBar, kRight, kBottom, colour);
}

}  // namespace

int OpenPopup(int x, int y, int width, int height, int cellHeight, int cellWidth, int colour) {
    // Both cell sizes are overwritten by the measurement, even a cellHeight the caller passed.
    if (cellWidth == 0) MeasureText("A", 0, 0, 1, 2, cellHeight, cellWidth);
    try {
        // Corners are inclusive, so 200 by 100 needs 201 * 101 = 20301 pixels. The size_t cast
        // before the multiply avoids int overflow.
        popup.saved.pixels.reserve(static_cast<std::size_t>(width + 1) * (height + 1));
    } catch (const std::bad_alloc&) {
        return -1;
    } catch (const std::length_error&) {
        return -1;
    }
    // Read before the pop-up's viewport replaces it, so ClosePopup can restore it.
    Viewport before;
    platform::GetViewport(before.left, before.top, before.right, before.bottom, before.clip);
    popup.before = before;
    popup.own = Viewport{x, y, x + width, y + height, true};
    MakeCurrent(popup.own);
    // Taken after MakeCurrent, so (0, 0) is the pop-up's corner, and before ClearViewport erases
    // what must be saved.
    platform::GetImage(0, 0, width, height, popup.saved);
    popup.open = true;
    platform::ClearViewport();
    DrawFrame(width, height, cellHeight, cellWidth, colour);
    return 0;
}

void ClosePopup() {
    if (!popup.open) return;
    // Put back at the pop-up's own place, whichever viewport the caller left
    // current.
    MakeCurrent(popup.own);
    platform::PutImage(0, 0, popup.saved, platform::PutOp::Copy);
    MakeCurrent(popup.before);
    // Releases the saved picture's memory; it is reserved again at the next open.
    popup.saved = platform::Image{};
    popup.open = false;
}

void SelectScreenViewport() { MakeCurrent(popup.before); }

void SelectPopupViewport() { MakeCurrent(popup.own); }
