// The picture of the emulated PC's screen as the backends show it: the
// graphics framebuffer through the mode's palette, or the 80x25 text screen
// rendered with the 8x16 font (640x400).
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Renders the current screen into xrgb (0x00RRGGBB per pixel, row by row) and
// sets width and height. The vector is resized only when the size changes,
// so rendering into the same vector again allocates nothing.
//
// Text mode: characters with the blink bit are hidden while !blinkVisible;
// the text cursor (the scan lines of its shape, in the cell's foreground
// colour) shows while it is shown and blinkVisible; the mouse cursor, while
// shown, is the cell under it with its foreground and background colours
// inverted (the cells themselves are not changed).
void RenderPicture(std::vector<std::uint32_t>& xrgb, int& width, int& height, bool blinkVisible);

// Rows [first, first + count) of a picture.
struct RowSpan {
    int first = 0;
    int count = 0;
};

// What the last picture rendered through it was made of: the graphics
// screen's colour indices and palette, so that the next one converts only
// the rows that differ. A new or Forget()-ed one remembers nothing.
struct PictureMemory {
    bool valid = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;
    std::uint32_t palette[256] = {};
    void Forget() { valid = false; }
};

// Renders as RenderPicture does into an xrgb that holds the picture last
// rendered through the same memory, and returns the rows that may differ
// from it: in graphics, the span from the first to the last row whose
// colour indices changed (none when nothing did); the whole picture after a
// change of mode, size or palette, in text mode, or when the memory is new.
// Allocates only when the size changes.
RowSpan RenderChangedPicture(std::vector<std::uint32_t>& xrgb, int& width, int& height,
                             bool blinkVisible, PictureMemory& memory);

// Whether the two blink phases give different pictures: in text mode with
// the text cursor shown or a cell whose blink bit is set; never in graphics.
bool PictureBlinks();

}  // namespace platform
