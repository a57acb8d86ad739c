// Printouts as pictures: the ESC/P byte stream of the printer dump rendered
// onto sheets of paper, one image per page.
//
// The paper is US letter (8.5 x 11 inches) seen at 216 dots per inch both
// ways, white, with the head's first column and the first line a quarter of
// an inch in from the left and top edges. Each pin strike inks a dot of 1/72
// inch square; a pixel struck again is darker, so multi-strike passes and the
// dump's three ink levels show as grey levels.
//
// Understood: ESC "L" and ESC "Y" (120 dpi), ESC "K" (60 dpi), ESC "Z"
// (240 dpi) and ESC "*" with the 8-pin densities 0..6; line spacing ESC "3" n
// (n/216 inch), ESC "A" n (n/72), ESC "0" (1/8), ESC "1" (7/72), ESC "2"
// (1/6); ESC "J" n (feed n/216 at once); ESC "@" (reset); CR, LF and FF.
// Text characters and other control codes print nothing; any other ESC
// command is skipped with the byte that names it. A line running past the
// paper's right edge is cut there; feeding past the bottom edge goes on to
// the next sheet, as continuous paper does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kPaperDpi = 216;                   // pixels per inch, both ways
constexpr int kPaperWidth = 1836;                // 8.5 inches
constexpr int kPaperHeight = 2376;               // 11 inches
constexpr int kPaperMargin = 54;                 // 1/4 inch: first column and first line
constexpr int kPinPitch = 3;                     // 1/72 inch between pins, in pixels
constexpr std::uint32_t kPaperWhite = 0xFFFFFF;

// One sheet: 0x00RRGGBB per pixel (grey levels), row by row.
struct PrinterPage {
    int width = kPaperWidth;
    int height = kPaperHeight;
    std::vector<std::uint32_t> xrgb;
};

// The sheets a printer would put out for the bytes: a form feed ends a sheet
// (a blank one too); the last sheet comes out when anything was printed or
// fed on it.
std::vector<PrinterPage> RenderPrinterPages(const std::uint8_t* bytes, std::size_t size);

// Where sheet `index` (0 first) of a printout goes: the path itself for the
// first, then NAME-2.EXT, NAME-3.EXT... ("page.png", "page-2.png").
std::string PrinterPagePath(const std::string& firstPath, int index);

// Writes every sheet as a PNG at PrinterPagePath(firstPath, i). Returns the
// number of sheets written, or -1 when a file could not be written.
int WritePrinterPages(const std::vector<PrinterPage>& pages, const std::string& firstPath);
