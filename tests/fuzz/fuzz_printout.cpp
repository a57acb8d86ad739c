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

// The pixel checks, left out of the coverage and the sanitizers (the loops
// read the rows they are given, by the sheet's size): a sheet is four million
// pixels, and a hook on each would cost more than the rendering. True when
// every pixel is a grey (no bits above the red byte, red = green = blue),
// and, when `white`, the paper's white. A white row, the most common, is
// told by one comparison a pixel.
#define VELARA_UNCHECKED no_sanitize("coverage", "address", "undefined")
__attribute__((VELARA_UNCHECKED, always_inline)) inline bool PixelsHold(const std::uint32_t* xrgb, int width,
                                                                        int height, bool white) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = xrgb + std::size_t(y) * std::size_t(width);
        std::uint32_t notWhite = 0;
        for (int x = 0; x < width; ++x) notWhite |= row[x] ^ kPaperWhite;
        if (notWhite == 0) continue;
        if (white) return false;
        std::uint32_t notGrey = 0;
        for (int x = 0; x < width; ++x) notGrey |= ((row[x] ^ (row[x] >> 8)) & 0xFFFF) | (row[x] >> 24);
        if (notGrey != 0) return false;
    }
    return true;
}
// The same with the wider vectors of AVX2, where the processor has them.
__attribute__((VELARA_UNCHECKED, target("avx2"))) bool PixelsHoldAvx2(const std::uint32_t* xrgb, int width,
                                                                      int height, bool white) {
    return PixelsHold(xrgb, width, height, white);
}
__attribute__((VELARA_UNCHECKED)) bool SheetPixelsHold(const std::uint32_t* xrgb, int width, int height, bool white) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? PixelsHoldAvx2(xrgb, width, height, white) : PixelsHold(xrgb, width, height, white);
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
    Check(SheetPixelsHold(page.xrgb.data(), page.width, page.height, !page.inked));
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
