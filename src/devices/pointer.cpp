// The 8x8 arrow pointer of pick mode. It never draws into the picture: the
// area under it is saved when it is shown and put back before a move or hide.
#include <algorithm>
#include <new>

#include "devices/devices.h"
#include "platform/adapter.h"
#include "platform/mouse.h"

namespace {

// The pointer is a square this many pixels on a side, for both the saved pictures and the screen
// limits.
constexpr int kSide = 8;

// enabled becomes true only when InitPointer succeeds. background is meaningful only while shown
// is true, since it is refreshed by each ShowPointer.
struct Pointer {
    bool enabled = false;
    bool shown = false;
    int x = 0;
    int y = 0;
    platform::Image background;  // the screen under the pointer while shown
    // The arrow as captured from the screen in InitPointer; it is ORed over the screen when shown.
    platform::Image arrow;
};

Pointer pointer;

// The largest x at which the whole square stays on screen; for example, maxX 639 gives 632.
int RightLimit() { return screenInfo.maxX - (kSide - 1); }
int BottomLimit() { return screenInfo.maxY - (kSide - 1); }

// Captures the square at the pointer's current x and y, so callers must set those first.
void SaveUnder(platform::Image& image) {
    platform::GetImage(pointer.x, pointer.y, pointer.x + kSide - 1, pointer.y + kSide - 1, image);
}

// Puts the pointer at a new place, redrawing it there when it is shown.
void Place(int x, int y) {
    // Hiding before the coordinates change puts the background back at the old place; otherwise
    // the old arrow would stay on the screen.
    bool wasShown = pointer.shown;
    HidePointer();
    pointer.x = x;
    pointer.y = y;
    if (wasShown) ShowPointer();
}

}  // namespace

int InitPointer() {
    // Resets to a disabled pointer at (0, 0); the arrow is drawn in that corner and then removed
    // again.
    pointer = Pointer{};
    if (platform::ImageSize(0, 0, kSide - 1, kSide - 1) == 0) return -1;
    try {
        pointer.background.pixels.reserve(kSide * kSide);
        pointer.arrow.pixels.reserve(kSide * kSide);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    SaveUnder(pointer.background);
    // Fills the triangle of pixels with i + j <= 6, the arrow's head, in colour 15.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 6 - i; ++j) platform::PutPixel(pointer.x + i, pointer.y + j, 15);
    // The diagonal from (1, 1) to (6, 6) forms the shaft.
    for (int i = 1; i <= 6; ++i) platform::PutPixel(pointer.x + i, pointer.y + i, 15);
    SaveUnder(pointer.arrow);
    // Puts the corner back, so initialising leaves the screen as it was.
    platform::PutImage(pointer.x, pointer.y, pointer.background, platform::PutOp::Copy);
    pointer.enabled = true;
    return 0;
}

void ShowPointer() {
    // Without this guard, a second show would save the arrow itself as the background.
    if (!pointer.enabled || pointer.shown) return;
    SaveUnder(pointer.background);
    platform::PutImage(pointer.x, pointer.y, pointer.arrow, platform::PutOp::Or);
    pointer.shown = true;
}

void HidePointer() {
    if (!pointer.enabled || !pointer.shown) return;
    platform::PutImage(pointer.x, pointer.y, pointer.background, platform::PutOp::Copy);
    pointer.shown = false;
}

void GetPointer(int& x, int& y) {
    x = pointer.x;
    y = pointer.y;
}

// Limits are applied high then low, so on a screen narrower than the square x ends at 0.
void MovePointerTo(int x, int y) {
    if (!pointer.enabled) return;
    if (x > RightLimit()) x = RightLimit();
    if (y > BottomLimit()) y = BottomLimit();
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    Place(x, y);
}

// Wraps whole rather than by remainder: x 3 moved by 5 gives -2, which becomes RightLimit().
void MovePointerLeft(int n) {
    if (!pointer.enabled) return;
    int x = pointer.x - n;
    if (x < 0) x = RightLimit();
    Place(x, pointer.y);
}

// Passing the right limit wraps to column 0.
void MovePointerRight(int n) {
    if (!pointer.enabled) return;
    int x = pointer.x + n;
    if (x > RightLimit()) x = 0;
    if (pointer.shown && x < 0) x = RightLimit();
    Place(x, pointer.y);
}

void MovePointerUp(int n) {
    if (!pointer.enabled) return;
    int y = pointer.y - n;
    if (y < 0) y = BottomLimit();
    if (pointer.shown && y > BottomLimit()) y = 0;
    Place(pointer.x, y);
}

// Passing the bottom limit wraps to row 0.
void MovePointerDown(int n) {
    if (!pointer.enabled) return;
    int y = pointer.y + n;
    if (y > BottomLimit()) y = 0;
    Place(pointer.x, y);
}

// Both values go through MovePointerTo's limits.
void ParkPointer() { MovePointerTo(screenInfo.maxX - 10, 150); }

// Returns 0 without touching right and up when the mouse does not follow the host pointer. up is
// positive when the mouse is higher, for example pointer (100, 50) and mouse (130, 40) give right
// 30 and up 10. std::max keeps clamp's range valid on tiny screens.
int PointerStepsToMouse(int& right, int& up) {
    if (!platform::MouseFollowsHostPointer()) return 0;
    int x = 0, y = 0;
    platform::MousePosition(x, y);
    x = std::clamp(x, 0, std::max(0, RightLimit()));
    y = std::clamp(y, 0, std::max(0, BottomLimit()));
    right = x - pointer.x;
    up = pointer.y - y;
    return 1;
}

// Moves the mouse to the pointer, so that later PointerStepsToMouse calls start from zero.
void PlaceMouseAtPointer() {
    if (pointer.enabled && platform::MouseFollowsHostPointer()) platform::MouseSetPosition(pointer.x, pointer.y);
}
