// Fuzzes the printout renderer with any bytes as a printer stream, fed in two
// pieces and taken sheet by sheet as velara-prn2png takes them: every sheet
// has the paper's size and only grey levels on it, a sheet no pin struck is
// white, the sheets are numbered in order and counted by Finish, and a stream
// of nothing but blank lines or text inks no pixel.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/printout.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The pixel checks, left out of the coverage: a sheet is four million
// pixels, and a compare hook on each would cost more than the rendering.
// True when every pixel is a grey (no bits above the red byte, red = green =
// blue), and, when `white`, the paper's white.
__attribute__((no_sanitize("coverage"))) bool SheetPixelsHold(const std::uint32_t* xrgb, std::size_t count,
                                                                bool white) {
    std::uint32_t notGrey = 0, notWhite = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = xrgb[i];
        notGrey |= (p >> 24) | (((p >> 16) ^ (p >> 8)) & 0xFF) | (((p >> 8) ^ p) & 0xFF);
        notWhite |= p ^ kPaperWhite;
    }
    return notGrey == 0 && (!white || notWhite == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool inkless = true;  // no ESC, so no graphics command: nothing can be struck
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == 0x1B) inkless = false;
    int sheets = 0;
    PrinterRenderer printer([&](const PrinterPage& page, int index) {
        Check(index == sheets++);
        Check(page.width == kPaperWidth && page.height == kPaperHeight);
        Check(page.xrgb.size() == std::size_t(kPaperWidth) * kPaperHeight);
        Check(!(inkless && page.inked));
        Check(SheetPixelsHold(page.xrgb.data(), page.xrgb.size(), !page.inked));
        return true;
    });
    // A split point from the first byte: the renderer keeps its state between pieces.
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    Check(printer.Feed(data, split));
    Check(printer.Feed(data + split, size - split));
    Check(printer.Finish() == sheets);
    return 0;
}
