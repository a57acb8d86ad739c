// The ESC/P renderer behind printouts as pictures: a print head moving over
// a sheet, counting the strikes each pixel takes, then the counts as greys.
#include "platform/printout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/png_writer.h"

namespace {

constexpr std::uint8_t kEsc = 0x1B, kLf = 0x0A, kCr = 0x0D, kFf = 0x0C;
// The head moves in 1/720 inch: every 8-pin density is a whole number of them.
constexpr int kHeadUnitsPerInch = 720;
// Past the paper's right edge, where the head stops: nothing lands there, and
// 64-bit positions below it cannot overflow.
constexpr std::int64_t kHeadLimit = std::int64_t{kPaperWidth} * kHeadUnitsPerInch / kPaperDpi + 1;
// Spacing is added to line_ unchanged, because one 1/216 inch is one pixel of the sheet.
constexpr int kDefaultSpacing = 36;  // 1/6 inch, in 1/216 inch
// What is left of the paper's white after each strike on the same pixel.
constexpr double kInkLeft = 0.6;

// Head steps per column of an ESC "*" density 0..6 (60, 120, 120, 240, 80,
// 72 and 90 dpi); 0 for the densities not understood.
int StepOfDensity(int m) {
    // Each entry is 720 divided by the density's dpi: 60 dpi gives 12, 72 dpi gives 10, 240 dpi
    // gives 3.
    static constexpr int kSteps[7] = {12, 6, 6, 3, 9, 10, 8};
    return m >= 0 && m <= 6 ? kSteps[m] : 0;
}

// Bytes of one column of an ESC "*" image (24-pin densities take three).
int BytesPerColumnOfDensity(int m) { return StepOfDensity(m) == 0 && m >= 32 ? 3 : 1; }

// Head steps per column of the other bit-image commands; 0 for none.
int StepOfImageCommand(std::uint8_t command) {
    // The same 720-based steps: ESC K at 60 dpi moves 12 units a column, ESC Z at 240 dpi moves 3.
    switch (command) {
    case 'L':
    case 'Y': return 6;
    case 'K': return 12;
    case 'Z': return 3;
    default: return 0;
    }
}

// ESC commands that take one argument byte.
bool TakesArgument(std::uint8_t command) {
    return command == '3' || command == 'A' || command == 'J';
}

}  // namespace

PrinterRenderer::PrinterRenderer(PrinterPageSink sink) : sink_(std::move(sink)) {}

// Parser state survives between calls, so a command split across two pieces continues where it
// stopped.
bool PrinterRenderer::Feed(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && !refused_; ++i) Byte(bytes[i]);
    return !refused_;
}

void PrinterRenderer::Byte(std::uint8_t c) {
    switch (state_) {
    case State::Text:
        if (c == kCr) {
            head_ = 0;
        } else if (c == kLf) {
            LineFeed(spacing_);
        } else if (c == kFf) {
            EjectSheet();
        } else if (c == kEsc) {
            state_ = State::Escape;
        }
        return;
    case State::Escape:
        Command(c);
        return;
    case State::Argument:
        state_ = State::Text;
        Argument(c);
        return;
    case State::Density:
        // A density outside 0..6 gets step 0, so its columns are consumed without printing.
        // Densities 32 and up also take three bytes a column.
        step_ = StepOfDensity(c);
        bytesPerColumn_ = BytesPerColumnOfDensity(c);
        state_ = State::CountLow;
        return;
    case State::CountLow:
        columnsLeft_ = c;
        state_ = State::CountHigh;
        return;
    case State::CountHigh:
        // The count is little-endian: 0x40 then 0x01 gives 64 + 256 = 320 columns. A count of 0
        // goes straight back to text, as no column byte follows.
        columnsLeft_ |= std::int64_t{c} << 8;
        columnByte_ = 0;
        state_ = columnsLeft_ > 0 ? State::Columns : State::Text;
        return;
    case State::Columns:
        Column(c);
        return;
    }
}

void PrinterRenderer::Command(std::uint8_t command) {
    // A command matching no branch leaves the state at Text, which drops only the byte that names
    // it.
    state_ = State::Text;
    if (const int step = StepOfImageCommand(command); step != 0) {
        step_ = step;
        bytesPerColumn_ = 1;
        state_ = State::CountLow;
    } else if (command == '*') {
        state_ = State::Density;
    } else if (TakesArgument(command)) {
        command_ = command;
        state_ = State::Argument;
    } else if (command == '0') {
        spacing_ = 27;
    } else if (command == '1') {
        spacing_ = 21;
    } else if (command == '2') {
        spacing_ = kDefaultSpacing;
    } else if (command == '@') {
        // Restores the spacing and the head's column; the line stays where it is.
        spacing_ = kDefaultSpacing;
        head_ = 0;
    }
}

void PrinterRenderer::Argument(std::uint8_t value) {
    if (command_ == '3') spacing_ = value;
    // ESC A counts in 1/72 inch, three sheet pixels each: n = 12 gives 36, the default 1/6 inch.
    if (command_ == 'A') spacing_ = 3 * value;
    // ESC J feeds at once without changing the spacing used by later line feeds.
    if (command_ == 'J') LineFeed(value);
}

// A column of a bit image: its first byte drives the pins; a density not
// understood passes over its columns without printing.
void PrinterRenderer::Column(std::uint8_t pins) {
    // Only a column's first byte moves the head, so a three-byte column advances it once. Blank
    // columns still advance.
    if (columnByte_ == 0 && step_ != 0) {
        if (pins != 0) Strike(pins);
        // The cap keeps head_ just past the right edge, where Strike draws nothing.
        head_ = std::min(head_ + step_, kHeadLimit);
    }
    if (++columnByte_ < bytesPerColumn_) return;
    columnByte_ = 0;
    if (--columnsLeft_ == 0) state_ = State::Text;
}

void PrinterRenderer::Touch() {
    // The counts take one byte per pixel (1836 x 2376, about 4.4 MB). They are allocated on first
    // use and then kept, because ClearStrikes zeroes only the rows used.
    if (strikes_.empty()) {
        strikes_.assign(static_cast<std::size_t>(kPaperWidth) * kPaperHeight, 0);
        struckRows_.assign(kPaperHeight, 0);
        paintedRows_.assign(kPaperHeight, 0);
    }
    used_ = true;
}

// Bit 7 drives the top pin; each pin inks a dot of 1/72 inch square.
void PrinterRenderer::Strike(std::uint8_t pins) {
    Touch();
    // head_ is in 1/720 inch and the sheet in 1/216. Head 60 (ten ESC Y columns of 6) lands at 54
    // + 60*216/720 = 72.
    const std::int64_t x0 = kPaperMargin + head_ * kPaperDpi / kHeadUnitsPerInch;
    if (x0 >= kPaperWidth) return;
    const std::int64_t x1 = std::min<std::int64_t>(x0 + kPinPitch, kPaperWidth);
    for (int pin = 0; pin < 8; ++pin) {
        if (!(pins & (0x80 >> pin))) continue;
        // Pins sit 3 pixels apart from line_ down, so the bit 0 pin covers rows line_+21 to
        // line_+23.
        const std::int64_t y0 = line_ + kPinPitch * pin;
        const std::int64_t y1 = std::min<std::int64_t>(y0 + kPinPitch, kPaperHeight);
        const std::int64_t top = std::max<std::int64_t>(y0, 0);
        if (top >= y1) continue;
        for (std::int64_t y = top; y < y1; ++y) {
            std::uint8_t* row = strikes_.data() + static_cast<std::size_t>(y) * kPaperWidth;
            for (std::int64_t x = x0; x < x1; ++x) {
                // Counts stop at 255 rather than wrapping back to white.
                if (row[x] < 255) ++row[x];
            }
        }
        // struckRows_ and the ink bounds tell PaintSheet and ClearStrikes which rows to visit.
        std::fill(struckRows_.begin() + top, struckRows_.begin() + y1, std::uint8_t{1});
        inked_ = true;
        inkTop_ = std::min(inkTop_, top);
        inkBottom_ = std::max(inkBottom_, y1);
    }
}

void PrinterRenderer::LineFeed(int pixels) {
    Touch();
    line_ += pixels;
    // Continuous paper: the next sheet follows without a margin.
    while (line_ >= kPaperHeight && !refused_) {
        const std::int64_t below = line_ - kPaperHeight;
        EjectSheet();
        // Marks the new sheet used, so it is put out even if nothing lands on it.
        Touch();
        line_ = below;
    }
}

// The sheet's picture from the strike counts. The picture of the sheet before
// is reused: only its struck rows and this sheet's are painted, as every
// other row is white in both (a count of 0 is the paper's white).
void PrinterRenderer::PaintSheet() {
    // The grey for each strike count is 255 * 0.6^k: 0 strikes is 255 (white), one is 153, two 92,
    // three 55. The value is copied into all three channels.
    static const std::array<std::uint32_t, 256> kShade = [] {
        std::array<std::uint32_t, 256> shade{};
        for (int k = 0; k < 256; ++k) {
            const auto v = static_cast<std::uint32_t>(std::lround(255.0 * std::pow(kInkLeft, k)));
            shade[k] = v << 16 | v << 8 | v;
        }
        return shade;
    }();
    constexpr std::size_t kWidth = kPaperWidth;
    // The picture is filled white once. Later sheets reuse it and repaint only the rows that may
    // differ.
    if (page_.xrgb.empty()) {
        // White, a row at a time.
        static const std::vector<std::uint32_t> kWhiteRow(kWidth, kPaperWhite);
        page_.xrgb.reserve(kWidth * kPaperHeight);
        for (int y = 0; y < kPaperHeight; ++y) page_.xrgb.insert(page_.xrgb.end(), kWhiteRow.begin(), kWhiteRow.end());
    }
    // The rows painted for the sheet before are included, as they still show its ink.
    const std::int64_t from = std::min(paintedTop_, inkTop_), to = std::max(paintedBottom_, inkBottom_);
    for (std::int64_t y = from; y < to; ++y) {
        // A row neither struck now nor painted before is already white.
        if (struckRows_[std::size_t(y)] == 0 && paintedRows_[std::size_t(y)] == 0) continue;
        const std::size_t row = std::size_t(y) * kWidth;
        for (std::size_t p = row; p < row + kWidth; ++p) page_.xrgb[p] = kShade[strikes_[p]];
        // A row repainted without strikes is now white, so its flag drops to 0.
        paintedRows_[std::size_t(y)] = struckRows_[std::size_t(y)];
    }
    // After this pass every row outside this sheet's ink is white.
    paintedTop_ = inkTop_;
    paintedBottom_ = inkBottom_;
}

// Only the struck rows hold counts.
void PrinterRenderer::ClearStrikes() {
    // An empty range means nothing was struck. The reset values let the first strike's min and max
    // set the range.
    if (inkTop_ < inkBottom_) {
        std::memset(strikes_.data() + std::size_t(inkTop_) * kPaperWidth, 0,
                    std::size_t(inkBottom_ - inkTop_) * kPaperWidth);
        std::fill(struckRows_.begin() + inkTop_, struckRows_.begin() + inkBottom_, std::uint8_t{0});
    }
    inkTop_ = kPaperHeight;
    inkBottom_ = 0;
}

void PrinterRenderer::EjectSheet() {
    // Once the sink has refused, no further sheet reaches it, but each sheet's state is still
    // cleared.
    if (used_ && !refused_) {
        page_.inked = inked_;
        PaintSheet();
        // PaintSheet must run before ClearStrikes below, which zeroes the counts it reads.
        if (!sink_(page_, sheets_)) refused_ = true;
        ++sheets_;
    }
    ClearStrikes();
    used_ = false;
    inked_ = false;
    // Each new sheet starts at the margin with the head at the first column; the spacing carries
    // over.
    line_ = kPaperMargin;
    head_ = 0;
}

int PrinterRenderer::Finish() {
    // Only a used sheet is put out, so a stream ending in a form feed adds no blank sheet.
    if (used_) EjectSheet();
    return refused_ ? -1 : sheets_;
}

void PrinterRenderer::Reset() {
    // The counts are zeroed first, because the buffers move to the fresh printer, whose
    // ClearStrikes covers no rows.
    ClearStrikes();
    PrinterRenderer fresh(std::move(sink_));
    fresh.strikes_.swap(strikes_);
    fresh.struckRows_.swap(struckRows_);
    fresh.paintedRows_.swap(paintedRows_);
    fresh.page_.xrgb.swap(page_.xrgb);
    // The painted range travels with page_, so the next PaintSheet still repaints the rows of the
    // reused picture that are not white.
    fresh.paintedTop_ = paintedTop_;
    fresh.paintedBottom_ = paintedBottom_;
    *this = std::move(fresh);
}

std::vector<PrinterPage> RenderPrinterPages(const std::uint8_t* bytes, std::size_t size) {
    std::vector<PrinterPage> pages;
    // The sink copies each page, because the renderer reuses page_ for the next sheet. It never
    // refuses.
    PrinterRenderer printer([&pages](const PrinterPage& page, int) {
        pages.push_back(page);
        return true;
    });
    printer.Feed(bytes, size);
    printer.Finish();
    return pages;
}

void PrintoutCheck::Feed(const std::uint8_t* bytes, std::size_t size) {
    // Checking stops at the first fault. offset_ keeps counting across calls, so offsets are
    // positions in the whole stream.
    for (std::size_t i = 0; i < size && fault_.empty(); ++i, ++offset_) {
        const std::uint8_t c = bytes[i];
        char what[96];
        switch (state_) {
        case State::Text:
            // Bytes 0x20..0x7E pass. Below 0x20 only the listed control codes pass, and 0x7F and
            // above fault.
            if (c == kEsc) {
                state_ = State::Escape;
            } else if ((c < 0x20 && c != kCr && c != kLf && c != kFf && c != 0x00 && c != 0x02 &&
                        c != 0x07 && c != 0x08 && c != 0x09 && c != 0x0B && c != 0x0E && c != 0x0F &&
                        c != 0x11 && c != 0x12 && c != 0x13 && c != 0x14 && c != 0x18) ||
                       c >= 0x7F) {
                std::snprintf(what, sizeof what, "byte 0x%02X at offset %llu is no printer code", c,
                              static_cast<unsigned long long>(offset_));
                fault_ = what;
            }
            break;
        case State::Escape:
            state_ = State::Text;
            if (StepOfImageCommand(c) != 0) {
                bytesPerColumn_ = 1;
                state_ = State::CountLow;
            } else if (c == '*') {
                state_ = State::Density;
            } else if (TakesArgument(c)) {
                // The argument byte is skipped whatever its value.
                skip_ = 1;
                state_ = State::Skip;
            } else if (c != '0' && c != '1' && c != '2' && c != '@') {
                std::snprintf(what, sizeof what, "ESC 0x%02X at offset %llu is no command it knows", c,
                              static_cast<unsigned long long>(offset_));
                fault_ = what;
            }
            break;
        case State::Skip:
            if (--skip_ == 0) state_ = State::Text;
            break;
        case State::Density:
            // Besides 0..6, the 24-pin densities 32, 33, 38, 39 and 40 are accepted. They take
            // three bytes a column, which the renderer passes over without printing.
            if (StepOfDensity(c) == 0 && c != 32 && c != 33 && c != 38 && c != 39 && c != 40) {
                std::snprintf(what, sizeof what, "ESC * density %d at offset %llu is no density it knows", c,
                              static_cast<unsigned long long>(offset_));
                fault_ = what;
            }
            bytesPerColumn_ = BytesPerColumnOfDensity(c);
            state_ = State::CountLow;
            break;
        case State::CountLow:
            low_ = c;
            state_ = State::CountHigh;
            break;
        case State::CountHigh:
            // Counts bytes rather than columns: 10 columns at density 33 is 30 bytes.
            bytesLeft_ = (std::int64_t{low_} | std::int64_t{c} << 8) * bytesPerColumn_;
            state_ = bytesLeft_ > 0 ? State::Columns : State::Text;
            break;
        case State::Columns:
            if (--bytesLeft_ == 0) state_ = State::Text;
            break;
        }
    }
}

std::string PrinterPagePath(const std::string& firstPath, int index) {
    // For example, "out/page.png" with index 2 gives "out/page-3.png", and "out/page" gives
    // "out/page-3".
    if (index == 0) return firstPath;
    const std::size_t slash = firstPath.find_last_of('/');
    const std::size_t dot = firstPath.find_last_of('.');
    // A dot right after the last slash starts the name, not an extension: "dir/.cfg" with index 1
    // gives "dir/.cfg-2".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string suffix = "-" + std::to_string(index + 1);
    if (!hasExtension) return firstPath + suffix;
    return firstPath.substr(0, dot) + suffix + firstPath.substr(dot);
}

PictureFormat PictureFormatOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot <= slash + 1)) return PictureFormat::Png;
    std::string extension = path.substr(dot + 1);
    // Lowercased so that "PAGE.PGM" gives Pgm.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") return PictureFormat::Png;
    if (extension == "pgm") return PictureFormat::Pgm;
    if (extension == "ppm") return PictureFormat::Ppm;
    return PictureFormat::Unknown;
}

namespace {

// A binary netpbm file: "P5" grey (one byte a pixel) or "P6" colour (three).
bool WriteNetpbm(const PrinterPage& page, const std::string& path, bool colour) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // The header is the magic, the width and height (1836 2376 for a sheet), and the maximum value
    // 255.
    bool ok = std::fprintf(file, "%s\n%d %d\n255\n", colour ? "P6" : "P5", page.width, page.height) > 0;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(page.width) * (colour ? 3 : 1));
    for (int y = 0; y < page.height && ok; ++y) {
        const std::uint32_t* pixels = page.xrgb.data() + static_cast<std::size_t>(y) * page.width;
        std::size_t k = 0;
        for (int x = 0; x < page.width; ++x) {
            if (colour) {
                row[k++] = static_cast<std::uint8_t>(pixels[x] >> 16);
                row[k++] = static_cast<std::uint8_t>(pixels[x] >> 8);
            }
            // For grey the low byte is taken; the renderer's pixels hold the same value in all
            // three channels.
            row[k++] = static_cast<std::uint8_t>(pixels[x]);
        }
        ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    // The file is closed even after a failed write, and a failed close also gives false.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace

bool WritePrinterPage(const PrinterPage& page, const std::string& path, PictureFormat format) {
    switch (format) {
    case PictureFormat::Png: return platform::WritePng(path, page.xrgb, page.width, page.height);
    case PictureFormat::Pgm: return WriteNetpbm(page, path, false);
    case PictureFormat::Ppm: return WriteNetpbm(page, path, true);
    case PictureFormat::Unknown: return false;
    }
    return false;
}
