// What the page hands to the web backend: its queued browser events as
// groups of integers, and the small conversions between the page's picture
// and the emulated PC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"

namespace platform::web {

// Each event is kEventInts integers: the kind, then its values.
constexpr int kEventInts = 4;

enum class EventKind : int {
    Text = 1,            // a printable character: its Unicode code point
    Code = 2,            // a PC key code (Enter, Esc, Tab, Backspace, Ctrl+letter)
    Extended = 3,        // an extended key: its scan code
    Break = 4,           // Ctrl+C, Ctrl+Break
    TogglePacing = 5,    // F12
    PointerEntered = 6,  // the pointer came over the canvas
    PointerLeft = 7,     // ... or left it
    MouseMove = 8,       // x, y in picture pixels
    ButtonDown = 9,      // button bit (1 left, 2 right, 4 middle), x, y
    ButtonUp = 10,
};

// The code page 437 character of a Unicode code point, or -1 when the code
// page has none (the key is then ignored).
int TextToCp437(int codePoint);

// A point on the picture (pictureWidth x pictureHeight pixels) in the mouse
// driver's coordinates (driverWidth x driverHeight), clamped to both.
void PictureToDriver(int pictureX, int pictureY, int pictureWidth, int pictureHeight,
                     int driverWidth, int driverHeight, int& driverX, int& driverY);

// Where the host's pointer was last given to the mouse driver.
struct PagePointer {
    bool placed = false;  // false until the first position (and after a mode change)
    int x = 0, y = 0;     // driver coordinates
};

// The host's pointer at a point of the picture becomes the mouse driver's
// position (driver coordinates of the current mode, one for one with the
// picture): the driver follows the host pointer, wherever the program last
// placed it. False when the pointer is where it was last given.
bool PlacePagePointer(PagePointer& pointer, int pictureX, int pictureY, int pictureWidth, int pictureHeight);

// 0x00RRGGBB pixels as the canvas's R, G, B, A bytes (opaque); `rgba` is
// resized only when the count changes.
void XrgbToRgba(const std::uint32_t* xrgb, std::size_t count, std::vector<std::uint8_t>& rgba);

// The 80x25 text screen as UTF-8, one line per row (for the page: what the
// screen says, to read aloud or to search); `out` keeps its capacity.
void CellsToUtf8(const Cell* cells, std::string& out);

}  // namespace platform::web
