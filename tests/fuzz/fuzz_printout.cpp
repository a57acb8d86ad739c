// Fuzzes the printout renderer with any bytes as a printer stream: every
// sheet it gives has the paper's size and only grey levels on it, and a
// stream of nothing but blank lines or text inks no pixel.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/printout.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Grey(std::uint32_t xrgb) {
    const std::uint32_t r = (xrgb >> 16) & 0xFF, g = (xrgb >> 8) & 0xFF, b = xrgb & 0xFF;
    return (xrgb >> 24) == 0 && r == g && g == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool inkless = true;  // no ESC, so no graphics command: nothing can be struck
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == 0x1B) inkless = false;
    const std::vector<PrinterPage> pages = RenderPrinterPages(data, size);
    for (const PrinterPage& page : pages) {
        Check(page.width == kPaperWidth && page.height == kPaperHeight);
        Check(page.xrgb.size() == std::size_t(kPaperWidth) * kPaperHeight);
        for (std::uint32_t pixel : page.xrgb) {
            Check(Grey(pixel));
            if (inkless) Check(pixel == kPaperWhite);
        }
    }
    return 0;
}
