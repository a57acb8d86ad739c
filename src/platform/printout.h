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
// the next sheet, as continuous paper does. A sheet that took neither ink
// nor a feed (form feeds alone) is not put out.
//
// Sheets come out one at a time as the bytes arrive, so a printout of any
// length needs the memory of one sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    bool inked = false;  // some pin struck it
    std::vector<std::uint32_t> xrgb;
};

// Takes each sheet as it comes out (index 0 first); false stops the printer.
using PrinterPageSink = std::function<bool(const PrinterPage& page, int index)>;

// The printer fed a stream in pieces of any size.
class PrinterRenderer {
public:
    explicit PrinterRenderer(PrinterPageSink sink);
    // False once the sink has refused a sheet (the rest is ignored).
    bool Feed(const std::uint8_t* bytes, std::size_t size);
    // Puts out the last sheet when anything was printed or fed on it.
    // Returns the number of sheets put out, or -1 when the sink refused one.
    int Finish();
    // Back to a printer just switched on, for another printout: a sheet still
    // in it is dropped, the sheets are counted from 0 again, and the memory
    // of the sheet stays (the next printout costs no new allocation).
    void Reset();

private:
    enum class State { Text, Escape, Argument, Density, CountLow, CountHigh, Columns };
    void Byte(std::uint8_t c);
    void Command(std::uint8_t command);
    void Argument(std::uint8_t value);
    void Column(std::uint8_t pins);
    void Strike(std::uint8_t pins);
    void LineFeed(int pixels);
    void EjectSheet();
    void PaintSheet();
    void ClearStrikes();
    void Touch();

    PrinterPageSink sink_;
    State state_ = State::Text;
    std::uint8_t command_ = 0;         // ESC command waiting for its argument
    int step_ = 0;                     // head units per column of the bit image; 0: skip
    int bytesPerColumn_ = 1;
    int columnByte_ = 0;               // byte of the current column
    std::int64_t columnsLeft_ = 0;
    std::vector<std::uint8_t> strikes_;  // per pixel of the sheet in the printer
    std::vector<std::uint8_t> struckRows_;   // per row: struck on the sheet in the printer
    std::vector<std::uint8_t> paintedRows_;  // per row of page_: may not be white
    PrinterPage page_;
    bool used_ = false;                // fed or struck since the last sheet came out
    bool inked_ = false;
    std::int64_t inkTop_ = kPaperHeight, inkBottom_ = 0;          // rows struck on the sheet in the printer
    std::int64_t paintedTop_ = kPaperHeight, paintedBottom_ = 0;  // rows of page_ that may not be white
    int sheets_ = 0;
    bool refused_ = false;
    std::int64_t line_ = kPaperMargin;  // top pin, pixels from the sheet's top
    std::int64_t head_ = 0;             // 1/720 inch from the first column
    int spacing_ = 36;                  // 1/216 inch = pixels
};

// All the sheets of the bytes at once (for short streams: each sheet holds
// about 17 MB).
std::vector<PrinterPage> RenderPrinterPages(const std::uint8_t* bytes, std::size_t size);

// Whether the bytes are a printout: every ESC names a command the renderer
// understands and every byte outside a bit image is a printable character or
// a control code a printer takes. Feed in pieces; `Fault` says what was found
// first (empty when nothing).
class PrintoutCheck {
public:
    void Feed(const std::uint8_t* bytes, std::size_t size);
    const std::string& Fault() const { return fault_; }

private:
    enum class State { Text, Escape, Skip, Density, CountLow, CountHigh, Columns };
    std::string fault_;
    State state_ = State::Text;
    std::uint64_t offset_ = 0;
    int skip_ = 0;
    int bytesPerColumn_ = 1;
    int low_ = 0;
    std::int64_t bytesLeft_ = 0;
};

// Where sheet `index` (0 first) of a printout goes: the path itself for the
// first, then NAME-2.EXT, NAME-3.EXT... ("page.png", "page-2.png").
std::string PrinterPagePath(const std::string& firstPath, int index);

// The picture file a name asks for by its extension (any case): PNG for
// ".png" or no extension, the netpbm grey map for ".pgm", pixmap for ".ppm".
enum class PictureFormat { Png, Pgm, Ppm, Unknown };
PictureFormat PictureFormatOf(const std::string& path);

// Writes one sheet in a format; false when the file cannot be written (or the
// format is Unknown).
bool WritePrinterPage(const PrinterPage& page, const std::string& path, PictureFormat format);
