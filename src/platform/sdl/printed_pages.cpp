/*
 * Turns the bytes of one printout into PNG page files beside the printer sink. The local time is
 * read once and names the first page through PrintedPagePath. All the bytes then go to a
 * PrinterRenderer whose callback writes each inked page as it comes out and counts it. A negative
 * Finish result or the count decides the single note on stderr.
 */
#include "platform/sdl/printed_pages.h"

#include <cstdio>
#include <ctime>

#include "platform/printout.h"

namespace platform::sdl {

std::string PrintedPagePath(const std::string& sinkPath, int year, int month, int day,
                            int hour, int minute, int second) {
    std::string base = sinkPath;
    const std::size_t slash = base.find_last_of('/');
    const std::size_t dot = base.find_last_of('.');
    // Only a dot after the last slash counts as an extension: "out.d/velara" keeps its whole name,
    // while "velara.prn" loses ".prn".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d.png", year, month, day, hour,
                  minute, second);
    return base + stamp;
}

void SavePrintout(const std::uint8_t* bytes, std::size_t size, const std::string& sinkPath) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const std::string path = PrintedPagePath(sinkPath, local.tm_year + 1900, local.tm_mon + 1,
                                             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // Sheets are written as they come out; sheets without ink (the paper
    // fed on after the picture) are left out.
    int written = 0;
    PrinterRenderer printer([&](const PrinterPage& page, int) {
        // An uninked page is passed over without counting it, so page numbering has no gaps.
        if (!page.inked) return true;
        if (!WritePrinterPage(page, PrinterPagePath(path, written), PictureFormat::Png)) return false;
        ++written;
        return true;
    });
    printer.Feed(bytes, size);
    if (printer.Finish() < 0) {
        std::fprintf(stderr, "velara: could not save the printout as %s\n", PrinterPagePath(path, written).c_str());
    } else if (written == 1) {
        std::fprintf(stderr, "velara: printout saved as %s\n", path.c_str());
    } else if (written > 1) {
        std::fprintf(stderr, "velara: printout saved as %s and %d more pages\n", path.c_str(), written - 1);
    }
}

}  // namespace platform::sdl
