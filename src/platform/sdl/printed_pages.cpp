#include "platform/sdl/printed_pages.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "snap/printout.h"

namespace platform::sdl {

std::string PrintedPagePath(const std::string& sinkPath, int year, int month, int day,
                            int hour, int minute, int second) {
    std::string base = sinkPath;
    const std::size_t slash = base.find_last_of('/');
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d.png", year, month, day, hour,
                  minute, second);
    return base + stamp;
}

void SavePrintout(const std::uint8_t* bytes, std::size_t size, const std::string& sinkPath) {
    std::vector<PrinterPage> pages = RenderPrinterPages(bytes, size);
    // The form feed that ends a printout leaves an empty sheet behind it.
    pages.erase(std::remove_if(pages.begin(), pages.end(),
                               [](const PrinterPage& page) {
                                   return std::all_of(page.xrgb.begin(), page.xrgb.end(),
                                                      [](std::uint32_t p) { return p == kPaperWhite; });
                               }),
                pages.end());
    if (pages.empty()) return;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const std::string path = PrintedPagePath(sinkPath, local.tm_year + 1900, local.tm_mon + 1,
                                             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const int written = WritePrinterPages(pages, path);
    if (written == 1) {
        std::fprintf(stderr, "velara: printout saved as %s\n", path.c_str());
    } else if (written > 1) {
        std::fprintf(stderr, "velara: printout saved as %s and %d more pages\n", path.c_str(), written - 1);
    } else {
        std::fprintf(stderr, "velara: could not save the printout as %s\n", path.c_str());
    }
}

}  // namespace platform::sdl
