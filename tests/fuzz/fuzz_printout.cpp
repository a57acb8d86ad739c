// Fuzzes the printout renderer with any bytes as a printer stream, fed in two
// pieces to a printer reset after the run before, and taken sheet by sheet
// as velara-prn2png takes them: every sheet has the paper's size and only
// grey levels on it, a sheet no pin struck is white, the sheets are numbered
// in order and counted by Finish, and a stream of nothing but blank lines or
// text inks no pixel.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/printout.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The pixel checks, left out of the coverage and the sanitizers (the
// loop reads the vector it is given, by its size): a sheet is four million
// pixels, and a hook on each would cost more than the rendering.
// True when every pixel is a grey (no bits above the red byte, red = green =
// blue), and, when `white`, the paper's white.
__attribute__((no_sanitize("coverage", "address", "undefined"))) bool SheetPixelsHold(const std::uint32_t* xrgb,
                                                                                      std::size_t count, bool white) {
    std::uint32_t notGrey = 0, notWhite = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = xrgb[i];
        notGrey |= (p >> 24) | (((p >> 16) ^ (p >> 8)) & 0xFF) | (((p >> 8) ^ p) & 0xFF);
        notWhite |= p ^ kPaperWhite;
    }
    return notGrey == 0 && (!white || notWhite == 0);
}

// What the sheets of the current run are checked against.
struct Run {
    bool inkless = true;  // no ESC, so no graphics command: nothing can be struck
    int sheets = 0;
};
Run run;

void CheckSheet(const PrinterPage& page, int index) {
    Check(index == run.sheets++);
    Check(page.width == kPaperWidth && page.height == kPaperHeight);
    Check(page.xrgb.size() == std::size_t(kPaperWidth) * kPaperHeight);
    Check(!(run.inkless && page.inked));
    Check(SheetPixelsHold(page.xrgb.data(), page.xrgb.size(), !page.inked));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run = Run{};
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == 0x1B) run.inkless = false;
    // One printer for all runs, reset before each, as a sheet's memory is
    // 20 MB: the reset must leave nothing of the run before.
    static PrinterRenderer printer([](const PrinterPage& page, int index) {
        CheckSheet(page, index);
        return true;
    });
    printer.Reset();
    // A split point from the first byte: the renderer keeps its state between pieces.
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    Check(printer.Feed(data, split));
    Check(printer.Feed(data + split, size - split));
    Check(printer.Finish() == run.sheets);
    return 0;
}
