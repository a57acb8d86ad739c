// The ESC/P renderer behind printouts as pictures: a print head moving over
// a sheet, counting the strikes each pixel takes, then the counts as greys.
#include "snap/printout.h"

#include <algorithm>
#include <cmath>

#include "platform/png_writer.h"

namespace {

constexpr std::uint8_t kEsc = 0x1B, kLf = 0x0A, kCr = 0x0D, kFf = 0x0C;
// The head moves in 1/720 inch: every 8-pin density is a whole number of them.
constexpr int kHeadUnitsPerInch = 720;
constexpr int kHeadLimit = 1 << 24;  // far past any paper: the head stops there
constexpr int kDefaultSpacing = 36;  // 1/6 inch, in 1/216 inch
// What is left of the paper's white after each strike on the same pixel.
constexpr double kInkLeft = 0.6;

// Head steps per column of an ESC "*" density 0..6 (60, 120, 120, 240, 80,
// 72 and 90 dpi); 0 for the densities not understood.
int StepOfDensity(int m) {
    static constexpr int kSteps[7] = {12, 6, 6, 3, 9, 10, 8};
    return m >= 0 && m <= 6 ? kSteps[m] : 0;
}

class Printer {
public:
    void Feed(const std::uint8_t* bytes, std::size_t size);
    std::vector<PrinterPage> Finish();

private:
    // Reads byte i when there is one; false at the end of the stream.
    bool Byte(std::size_t i, int& value) const {
        if (i >= size_) return false;
        value = bytes_[i];
        return true;
    }
    void Graphics(std::size_t& i, int step, int bytesPerColumn);
    void Strike(int column, std::uint8_t pins);
    void LineFeed(int pixels);
    void EjectSheet();
    void Touch() {
        if (strikes_.empty()) strikes_.assign(static_cast<std::size_t>(kPaperWidth) * kPaperHeight, 0);
        used_ = true;
    }

    const std::uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::vector<PrinterPage> sheets_;
    std::vector<std::uint8_t> strikes_;  // per pixel of the sheet in the printer
    bool used_ = false;
    int line_ = kPaperMargin;            // top pin, pixels from the sheet's top
    int head_ = 0;                       // 1/720 inch from the first column
    int spacing_ = kDefaultSpacing;      // 1/216 inch = pixels
};

void Printer::Feed(const std::uint8_t* bytes, std::size_t size) {
    bytes_ = bytes;
    size_ = size;
    std::size_t i = 0;
    while (i < size_) {
        const std::uint8_t c = bytes_[i++];
        if (c == kCr) {
            head_ = 0;
        } else if (c == kLf) {
            LineFeed(spacing_);
        } else if (c == kFf) {
            EjectSheet();
        } else if (c == kEsc) {
            int command = 0, n = 0;
            if (!Byte(i++, command)) break;
            switch (command) {
            case 'L':
            case 'Y': Graphics(i, 6, 1); break;
            case 'K': Graphics(i, 12, 1); break;
            case 'Z': Graphics(i, 3, 1); break;
            case '*': {
                int m = 0;
                if (!Byte(i++, m)) break;
                const int step = StepOfDensity(m);
                // Unknown densities: their columns are passed over (24-pin
                // ones take three bytes a column).
                Graphics(i, step, step ? 1 : (m >= 32 ? 3 : 1));
                break;
            }
            case '3': if (Byte(i++, n)) spacing_ = n; break;
            case 'A': if (Byte(i++, n)) spacing_ = 3 * n; break;
            case '0': spacing_ = 27; break;
            case '1': spacing_ = 21; break;
            case '2': spacing_ = kDefaultSpacing; break;
            case 'J': if (Byte(i++, n)) LineFeed(n); break;
            case '@':
                spacing_ = kDefaultSpacing;
                head_ = 0;
                break;
            default: break;
            }
        }
    }
}

// A bit image: a 16-bit column count, low byte first, then the columns.
// step = 0 reads the columns without printing them.
void Printer::Graphics(std::size_t& i, int step, int bytesPerColumn) {
    int low = 0, high = 0;
    if (!Byte(i++, low) || !Byte(i++, high)) return;
    const int columns = low | (high << 8);
    for (int c = 0; c < columns; ++c) {
        int pins = 0;
        if (!Byte(i, pins)) return;
        i += static_cast<std::size_t>(bytesPerColumn);
        if (step == 0) continue;
        if (pins != 0) Strike(head_, static_cast<std::uint8_t>(pins));
        head_ = std::min(head_ + step, kHeadLimit);
    }
}

// Bit 7 drives the top pin; each pin inks a dot of 1/72 inch square.
void Printer::Strike(int head, std::uint8_t pins) {
    Touch();
    const int x0 = kPaperMargin + head * kPaperDpi / kHeadUnitsPerInch;
    if (x0 >= kPaperWidth) return;
    const int x1 = std::min(x0 + kPinPitch, kPaperWidth);
    for (int pin = 0; pin < 8; ++pin) {
        if (!(pins & (0x80 >> pin))) continue;
        const int y0 = line_ + kPinPitch * pin;
        const int y1 = std::min(y0 + kPinPitch, kPaperHeight);
        for (int y = std::max(y0, 0); y < y1; ++y) {
            std::uint8_t* row = strikes_.data() + static_cast<std::size_t>(y) * kPaperWidth;
            for (int x = x0; x < x1; ++x) {
                if (row[x] < 255) ++row[x];
            }
        }
    }
}

void Printer::LineFeed(int pixels) {
    Touch();
    line_ += pixels;
    // Continuous paper: the next sheet follows without a margin.
    while (line_ >= kPaperHeight) {
        const int below = line_ - kPaperHeight;
        EjectSheet();
        Touch();
        line_ = below;
    }
}

void Printer::EjectSheet() {
    PrinterPage page;
    page.xrgb.assign(static_cast<std::size_t>(kPaperWidth) * kPaperHeight, kPaperWhite);
    if (!strikes_.empty()) {
        std::uint32_t shade[256];
        for (int k = 0; k < 256; ++k) {
            const auto v = static_cast<std::uint32_t>(std::lround(255.0 * std::pow(kInkLeft, k)));
            shade[k] = v << 16 | v << 8 | v;
        }
        for (std::size_t p = 0; p < strikes_.size(); ++p) page.xrgb[p] = shade[strikes_[p]];
    }
    sheets_.push_back(std::move(page));
    strikes_.clear();
    used_ = false;
    line_ = kPaperMargin;
    head_ = 0;
}

std::vector<PrinterPage> Printer::Finish() {
    if (used_) EjectSheet();
    return std::move(sheets_);
}

}  // namespace

std::vector<PrinterPage> RenderPrinterPages(const std::uint8_t* bytes, std::size_t size) {
    Printer printer;
    printer.Feed(bytes, size);
    return printer.Finish();
}

std::string PrinterPagePath(const std::string& firstPath, int index) {
    if (index == 0) return firstPath;
    const std::size_t slash = firstPath.find_last_of('/');
    const std::size_t dot = firstPath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string suffix = "-" + std::to_string(index + 1);
    if (!hasExtension) return firstPath + suffix;
    return firstPath.substr(0, dot) + suffix + firstPath.substr(dot);
}

int WritePrinterPages(const std::vector<PrinterPage>& pages, const std::string& firstPath) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PrinterPage& page = pages[i];
        if (!platform::WritePng(PrinterPagePath(firstPath, static_cast<int>(i)), page.xrgb, page.width,
                                page.height))
            return -1;
    }
    return static_cast<int>(pages.size());
}
