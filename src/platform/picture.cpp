// Renders the screen for presentation; used by both backends. It reads the
// devices only through their read access (no break check, no polling), as it
// runs inside the backends' own work.
#include "platform/picture.h"

#include <algorithm>
#include <cstring>

#include "platform/adapter.h"
#include "platform/adapter_state.h"
#include "platform/console.h"
#include "platform/font_bitmap.h"
#include "platform/mouse.h"

namespace platform {

namespace {

// A text cell is 8 pixels wide and 16 tall, so the console becomes a 640x400 picture; the mouse
// driver counts 8 units per cell in both directions.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kTextWidth = kConsoleColumns * kCellWidth;    // 640
constexpr int kTextHeight = kConsoleRows * kCellHeight;     // 400
constexpr int kMouseUnitsPerCell = 8;                        // driver coordinates per cell

// Packs one colour as 0x00RRGGBB, the layout xrgb holds; the top byte stays zero.
std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// Reports the picture's size and resizes the vector only when its pixel count differs, so repeated
// renders of one mode reuse the storage.
void Size(std::vector<std::uint32_t>& xrgb, int w, int h, int& width, int& height) {
    width = w;
    height = h;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    if (xrgb.size() != n) xrgb.resize(n);
}

// Fills all 256 entries so that any framebuffer byte can index the table directly; indices past
// the mode's highest colour map to black.
void CurrentPalette(std::uint32_t (&palette)[256]) {
    const int colours = adapter_detail::state.maxColour + 1;
    for (int i = 0; i < 256; ++i) {
        std::uint8_t r = 0, g = 0, b = 0;
        if (i < colours) PaletteRgb(i, r, g, b);
        palette[i] = Pack(r, g, b);
    }
}

// Converts each framebuffer byte, one per pixel and row by row, through the current palette.
void RenderGraphics(std::vector<std::uint32_t>& xrgb, int& width, int& height) {
    const int w = ScreenWidth(), h = ScreenHeight();
    Size(xrgb, w, h, width, height);
    std::uint32_t palette[256];
    CurrentPalette(palette);
    const std::uint8_t* frame = Framebuffer();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    std::uint32_t* out = xrgb.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = palette[frame[i]];
}

void RenderText(std::vector<std::uint32_t>& xrgb, int& width, int& height, bool blinkVisible) {
    Size(xrgb, kTextWidth, kTextHeight, width, height);
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
        std::uint8_t r = 0, g = 0, b = 0;
        StandardColourRgb(i, r, g, b);
        colours[i] = Pack(r, g, b);
    }
    // These stay -1, matching no cell, while the mouse cursor is hidden; otherwise the held
    // position divided by 8 units per cell and clamped picks the cell, e.g. driver y 199 gives row
    // 24.
    int mouseColumn = -1, mouseRow = -1;
    if (MouseCursorShown()) {
        int mx = 0, my = 0;
        MouseCursorPlace(mx, my);
        mouseColumn = std::clamp(mx / kMouseUnitsPerCell, 0, kConsoleColumns - 1);
        mouseRow = std::clamp(my / kMouseUnitsPerCell, 0, kConsoleRows - 1);
    }
    // A cursorEnd of -1 leaves the scan-line range empty, so while the cursor is hidden or in its
    // dark blink phase no cell gets cursor lines, even though cell 0,0 matches the default
    // position.
    int cursorColumn = 0, cursorRow = 0, cursorStart = 0, cursorEnd = -1;
    if (CursorShown() && blinkVisible) {
        CursorPosition(cursorColumn, cursorRow);
        // The loops index cells from 0, one less than the position CursorPosition gives.
        --cursorColumn;
        --cursorRow;
        CursorScanLines(cursorStart, cursorEnd);
        cursorStart = std::max(cursorStart, 0);
        cursorEnd = std::min(cursorEnd, kCellHeight - 1);
    }

    const Cell* cells = ConsoleCells();
    std::uint32_t* out = xrgb.data();
    for (int row = 0; row < kConsoleRows; ++row) {
        for (int column = 0; column < kConsoleColumns; ++column) {
            const Cell cell = cells[row * kConsoleColumns + column];
            // The high byte is the attribute: bits 0-3 are the foreground, bits 4-6 the background
            // and bit 7 the blink bit.
            const int attribute = cell >> 8;
            int fg = attribute & 0x0F;
            int bg = (attribute >> 4) & 0x07;
            if (row == mouseRow && column == mouseColumn) {
                fg ^= 0x07;  // the driver's text cursor: colours inverted
                bg ^= 0x07;
            }
            // A blinking character shows only in the visible phase; its background is still drawn.
            const bool glyphShown = blinkVisible || !(attribute & 0x80);
            const std::uint8_t* glyph = fonts::kCp437Font8x16[cell & 0xFF];
            const bool cursorHere = row == cursorRow && column == cursorColumn;
            const std::uint32_t fore = colours[fg], back = colours[bg];
            std::uint32_t* topLeft = out + static_cast<std::size_t>(row) * kCellHeight * kTextWidth +
                                     column * kCellWidth;
            for (int line = 0; line < kCellHeight; ++line) {
                std::uint8_t bits = glyphShown ? glyph[line] : 0;
                // Cursor lines are filled with the foreground colour across the whole cell width.
                if (cursorHere && line >= cursorStart && line <= cursorEnd) bits = 0xFF;
                std::uint32_t* px = topLeft + static_cast<std::size_t>(line) * kTextWidth;
                for (int x = 0; x < kCellWidth; ++x) px[x] = (bits & (0x80 >> x)) ? fore : back;
            }
        }
    }
}

}  // namespace

void RenderPicture(std::vector<std::uint32_t>& xrgb, int& width, int& height, bool blinkVisible) {
    if (adapter_detail::state.open) {
        RenderGraphics(xrgb, width, height);
    } else {
        RenderText(xrgb, width, height, blinkVisible);
    }
}

RowSpan RenderChangedPicture(std::vector<std::uint32_t>& xrgb, int& width, int& height,
                             bool blinkVisible, PictureMemory& memory) {
    // Text mode renders the whole picture and forgets the graphics memory, so the next graphics
    // picture is rendered fully rather than compared with a stale frame.
    if (!adapter_detail::state.open) {
        memory.Forget();
        RenderText(xrgb, width, height, blinkVisible);
        return RowSpan{0, height};
    }
    const int w = ScreenWidth(), h = ScreenHeight();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    std::uint32_t palette[256];
    CurrentPalette(palette);
    const std::uint8_t* frame = Framebuffer();
    // Rows can be compared only when the memory holds a frame of the same size and palette and
    // xrgb is sized for it; otherwise everything is redrawn and remembered.
    const bool same = memory.valid && memory.width == w && memory.height == h &&
                      xrgb.size() == n && std::memcmp(memory.palette, palette, sizeof palette) == 0;
    if (!same) {
        RenderGraphics(xrgb, width, height);
        memory.width = w;
        memory.height = h;
        memory.indices.assign(frame, frame + n);
        std::memcpy(memory.palette, palette, sizeof palette);
        memory.valid = true;
        return RowSpan{0, h};
    }
    width = w;
    height = h;
    int first = h, last = -1;
    std::uint32_t* out = xrgb.data();
    std::uint8_t* kept = memory.indices.data();
    // Each row whose indices differ from the kept copy is copied into it and reconverted; e.g.
    // changes in rows 3 and 10 give the span {3, 8}, with the rows between them included.
    for (int y = 0; y < h; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * w;
        if (std::memcmp(kept + at, frame + at, w) == 0) continue;
        std::memcpy(kept + at, frame + at, w);
        for (int x = 0; x < w; ++x) out[at + x] = palette[frame[at + x]];
        first = std::min(first, y);
        last = y;
    }
    return last < 0 ? RowSpan{0, 0} : RowSpan{first, last - first + 1};
}

// The cursor counts only when its clamped shape has at least one line; bit 15 of a cell is its
// attribute's blink bit.
bool PictureBlinks() {
    if (adapter_detail::state.open) return false;
    int start = 0, end = -1;
    CursorScanLines(start, end);
    if (CursorShown() && std::max(start, 0) <= std::min(end, kCellHeight - 1)) return true;
    const Cell* cells = ConsoleCells();
    for (int i = 0; i < kConsoleColumns * kConsoleRows; ++i)
        if (cells[i] & 0x8000) return true;
    return false;
}

}  // namespace platform
