// A printout as a picture: nobody has a dot-matrix printer on the parallel
// port any more, so each printout the program makes is also rendered and
// saved as PNG pages beside the printer file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::sdl {

// Where the first page printed at the given local time goes (the next ones
// get "-2", "-3"... before ".png"): beside the sink,
// "<sink without .prn>-YYYYMMDD-HHMMSS.png" ("velara.prn" at 18:15:00 on
// 12 December 2026 gives "velara-20261212-181500.png").
std::string PrintedPagePath(const std::string& sinkPath, int year, int month, int day,
                            int hour, int minute, int second);

// Renders the ESC/P bytes of one printout and saves its pages (with a
// one-line note on stderr saying where); pages with no ink are left out.
void SavePrintout(const std::uint8_t* bytes, std::size_t size, const std::string& sinkPath);

}  // namespace platform::sdl
