// The mouse driver of the emulated PC (the functions of the classic driver).
//
// Text mode: driver coordinates are 640x200, 8 per cell. Graphics modes:
// screen pixels. Button bits: 1 left, 2 right, 4 centre.
#pragma once

#include <cstdint>

namespace platform {

// Reset: the number of buttons (3), or -1 when no mouse is attached.
// Hides the cursor, centres it, clears the motion counters, full ranges.
// A change of screen mode also gives the new screen's full ranges.
int MouseReset();
void MouseShowCursor();
void MouseHideCursor();
bool MouseCursorShown();
void MouseSetRangeX(int minimum, int maximum);
void MouseSetRangeY(int minimum, int maximum);
// Motion counters since the last read (mickeys: 8 per 8 driver pixels
// horizontally, 16 per 8 vertically); reading clears them.
void MouseReadMotion(int& dx, int& dy);
// Bits of the buttons held down now.
int MouseButtonBits();
// Driver coordinates; in text mode the top-left corner of the cell (multiples of 8).
void MousePosition(int& x, int& y);

// Backends: the mouse is attached or not (reset answers -1 when not).
void MouseAttach(bool present);
bool MouseAttached();
// Backends feed motion (in driver coordinates; the position is clamped to
// the ranges, the counters accumulate) and button state.
void MouseMoveBy(int dx, int dy);
void MouseMoveTo(int x, int y);
void MouseSetButtons(int bits);
// True once the program has read the buttons held now (a non-zero
// MouseButtonBits since they last changed): a scripted click holds its
// buttons until then.
bool MouseButtonsRead();
// A backend whose mouse is the host's own pointer (the window's) says so: the
// driver position is then where that pointer is, and the program places its
// graphics arrow there rather than moving it by the motion counters.
void MouseFollowHostPointer(bool follows);
bool MouseFollowsHostPointer();
// Sets the driver position (clamped to the ranges; the motion counters are
// left alone), as the driver's set-position call. A backend with a host
// pointer moves that pointer there when MousePositionSets() has changed.
void MouseSetPosition(int x, int y);
std::uint64_t MousePositionSets();
// The position in driver coordinates as it is held (not rounded to the cell),
// for presentation; no break check and no polling.
void MouseCursorPlace(int& x, int& y);

}  // namespace platform
