#include "platform/web/page_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/mouse.h"

namespace {

using namespace platform::web;

TEST(WebPageEvents, TypedCharactersBecomeCodePage437OrAreDropped) {
    struct Case {
        int codePoint;
        int code;
    } cases[] = {
        {'a', 'a'}, {' ', ' '}, {'~', '~'},
        {0x00E9, 0x82},  // é
        {0x00B0, 0xF8},  // °
        {0x00C7, 0x80},  // Ç
        {0x2591, 0xB0},  // light shade
        {0x20AC, -1},    // € has no place in the code page
        {0x263A, -1},    // ☺ is the picture of code 1: control codes come from their keys
        {0x1B, -1}, {0x7F, -1}, {0xD800, -1}, {0x110000, -1}, {-5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToCp437(c.codePoint), c.code) << "U+" << std::hex << c.codePoint;
}

TEST(WebPageEvents, PicturePointsMapOntoTheDriverCoordinatesAndClamp) {
    struct Case {
        int px, py, pw, ph, dw, dh, x, y;
    } cases[] = {
        {500, 226, 640, 400, 640, 200, 500, 113},  // text mode: two picture rows a driver row
        {639, 399, 640, 400, 640, 200, 639, 199},
        {-20, -3, 640, 400, 640, 200, 0, 0},        // outside the canvas: the nearest edge
        {900, 700, 640, 480, 640, 480, 639, 479},
        {100, 100, 320, 200, 320, 200, 100, 100},   // graphics: one to one
        {5, 5, 0, 0, 640, 200, 0, 0},               // nothing shown yet
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        PictureToDriver(c.px, c.py, c.pw, c.ph, c.dw, c.dh, x, y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
}

// The browser's pointer is the mouse: the driver position is where it is on
// the picture, one for one on both axes, even after the program placed the
// mouse elsewhere (the page cannot move the host pointer to follow).
TEST(WebPageEvents, TheDriverPositionIsUnderTheHostPointer) {
    platform::MouseAttach(true);
    ASSERT_EQ(platform::OpenGraphics(platform::kVga, platform::kVgaHi), platform::kGraphicsOk);
    PagePointer pointer;
    const struct {
        int px, py;
        bool programMovedMouse;
        int x, y;
    } cases[] = {
        {300, 200, false, 300, 200},
        {300, 210, false, 300, 210},  // 10 px down is 10 driver pixels, not 20
        {301, 211, true, 301, 211},   // back under the pointer after the program's move
        {900, -40, false, 639, 0},    // off the canvas: the nearest edge
    };
    for (const auto& c : cases) {
        if (c.programMovedMouse) platform::MouseSetPosition(100, 50);
        EXPECT_TRUE(PlacePagePointer(pointer, c.px, c.py, 640, 480));
        int x = -1, y = -1;
        platform::MouseCursorPlace(x, y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
    EXPECT_FALSE(PlacePagePointer(pointer, 900, -40, 640, 480));  // no move: nothing given
    platform::EndGraphics();
}

TEST(WebPageEvents, PixelsBecomeOpaqueRgbaBytes) {
    const std::uint32_t xrgb[] = {0x00123456, 0xFFABCDEF};
    std::vector<std::uint8_t> rgba;
    XrgbToRgba(xrgb, 2, rgba);
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0xFF, 0xAB, 0xCD, 0xEF, 0xFF}));
}

TEST(WebPageEvents, TheTextScreenReadsAsTwentyFiveLinesOfUtf8) {
    std::vector<platform::Cell> cells(platform::kConsoleColumns * platform::kConsoleRows, 0x0720);
    cells[0] = 0x1F00 | 0xC9;  // ╔ in white on blue
    cells[1] = 0x0741;         // A
    cells[2] = 0x0700;         // code 0 shows as a blank
    std::string text;
    CellsToUtf8(cells.data(), text);
    EXPECT_EQ(text.substr(0, 5), "\u2554A ");  // three bytes, A, blank
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), platform::kConsoleRows);
}

}  // namespace
