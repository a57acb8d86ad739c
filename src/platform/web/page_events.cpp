/*
 * Converts between the page and the emulated PC: key text to code page 437 characters, canvas
 * positions to mouse driver coordinates, XRGB frames to canvas RGBA bytes and the text screen to
 * UTF-8. PlacePagePointer builds on PictureToDriver and moves the mouse driver only when the
 * converted position differs from the one kept in PagePointer.
 */
#include "platform/web/page_events.h"

#include <algorithm>
#include <string>

#include "platform/adapter.h"
#include "platform/cp437_unicode.h"
#include "platform/mouse.h"

namespace platform::web {

int TextToCp437(int codePoint) {
    // Rejects control characters, values past Unicode and surrogate halves, which have no UTF-8
    // encoding; printable ASCII maps to itself.
    if (codePoint < 0x20 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return -1;
    if (codePoint < 0x7F) return codePoint;
    // Encodes the code point as UTF-8 so that Utf8ToCp437 can look it up; for example U+00E9 gives
    // the bytes 0xC3 0xA9.
    std::string utf8;
    const auto c = static_cast<unsigned>(codePoint);
    if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
    std::string cp437;
    if (!Utf8ToCp437(utf8, cp437) || cp437.size() != 1) return -1;
    const int code = static_cast<unsigned char>(cp437[0]);
    // Control characters come from their own keys, not from text.
    return code < 0x20 || code == 0x7F ? -1 : code;
}

void PictureToDriver(int pictureX, int pictureY, int pictureWidth, int pictureHeight,
                     int driverWidth, int driverHeight, int& driverX, int& driverY) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || driverWidth <= 0 || driverHeight <= 0) {
        driverX = driverY = 0;
        return;
    }
    // Clamping keeps the result inside the driver range, and the 64-bit product cannot overflow; x
    // 639 on a 1280-wide picture with a 640-wide driver gives 639*640/1280 = 319.
    const long long x = std::clamp(pictureX, 0, pictureWidth - 1);
    const long long y = std::clamp(pictureY, 0, pictureHeight - 1);
    driverX = static_cast<int>(x * driverWidth / pictureWidth);
    driverY = static_cast<int>(y * driverHeight / pictureHeight);
}

bool PlacePagePointer(PagePointer& pointer, int pictureX, int pictureY, int pictureWidth, int pictureHeight) {
    int width = 640, height = 200;  // text mode
    if (GraphicsOpen()) {
        width = ScreenWidth();
        height = ScreenHeight();
    }
    int x = 0, y = 0;
    PictureToDriver(pictureX, pictureY, pictureWidth, pictureHeight, width, height, x, y);
    if (pointer.placed && x == pointer.x && y == pointer.y) return false;
    MouseMoveTo(x, y);
    pointer.placed = true;
    pointer.x = x;
    pointer.y = y;
    return true;
}

void XrgbToRgba(const std::uint32_t* xrgb, std::size_t count, std::vector<std::uint8_t>& rgba) {
    // Resizing only when the count changes keeps the same storage from frame to frame.
    if (rgba.size() != count * 4) rgba.resize(count * 4);
    std::uint8_t* out = rgba.data();
    for (std::size_t i = 0; i < count; ++i, out += 4) {
        const std::uint32_t p = xrgb[i];
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out[3] = 0xFF;
    }
}

void CellsToUtf8(const Cell* cells, std::string& out) {
    out.clear();
    for (int row = 0; row < kConsoleRows; ++row) {
        for (int column = 0; column < kConsoleColumns; ++column)
            out += Cp437ToUtf8(static_cast<std::uint8_t>(cells[row * kConsoleColumns + column] & 0xFF));
        out += '\n';
    }
}

}  // namespace platform::web
