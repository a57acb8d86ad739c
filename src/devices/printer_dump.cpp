// The printer dump in the Epson ESC/P command set.
//
// Each band of 8 screen columns becomes one pass of the 8 print pins: screen
// row y gives printer columns 2y and 2y + 1 (120 dpi bit image), and the
// band's rightmost column lies on the top pin. Three levels are struck 2/216
// inch apart, then the paper moves on by the rest of the pins' height, so a
// white pixel gets three strikes, light grey two and other colours one.
#include "devices/printer_dump.h"

#include <vector>

#include "devices/devices.h"
#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace {

constexpr std::uint8_t kEsc = 0x1B, kLf = 0x0A, kCr = 0x0D, kFf = 0x0C;
constexpr std::uint8_t kProbeByte = 0x02;
constexpr int kLevels = 3;
constexpr int kMessageSlot = 2, kMessageColour = 4;
// The port answers a time-out at once, where the PC's printer service took a
// while: each phase of the message is held this long so that it is seen.
constexpr int kBlinkMs = 250;
const char* const kTimeoutMessage = "Timeout, Check Printer";

// Which ink levels a screen colour strikes: black and red print nothing.
bool Inks(int level, int colour) {
    switch (level) {
    case 0: return colour != 0 && colour != 4;
    case 1: return colour == 7 || colour == 15;
    default: return colour == 15;
    }
}

// ESC "3" n: line spacing n/216 inch; then LF and CR.
void AdvancePaper(std::uint8_t spacing) {
    SendPrinterByte(kEsc);
    SendPrinterByte('3');
    SendPrinterByte(spacing);
    SendPrinterByte(kLf);
    SendPrinterByte(kCr);
}

// One level line, passes times: ESC "L" with 2 * rows columns, each row's
// byte twice, CR.
void SendLevelLine(const std::vector<std::uint8_t>& band, int passes) {
    const int rows = static_cast<int>(band.size());
    const int columns = 2 * rows;
    for (int pass = 0; pass < passes; ++pass) {
        SendPrinterByte(kEsc);
        SendPrinterByte('L');
        SendPrinterByte(static_cast<std::uint8_t>(columns & 0xFF));
        SendPrinterByte(static_cast<std::uint8_t>((columns >> 8) & 0xFF));
        for (std::uint8_t byte : band) {
            SendPrinterByte(byte);
            SendPrinterByte(byte);
        }
        SendPrinterByte(kCr);
    }
}

}  // namespace

void SendPrinterByte(std::uint8_t byte) { platform::PrinterSend(byte); }

int WaitPrinterReady(StatusMessageDrawer showStatus) {
    int status = platform::PrinterSend(kProbeByte);
    while (status & platform::kPrinterTimeout) {
        if (KeyWaiting() && platform::ReadKey() == platform::kKeyEsc) return 0;
        if (showStatus) showStatus(kMessageSlot, kTimeoutMessage, kMessageColour);
        status = platform::PrinterSend(kProbeByte);
        platform::SleepMs(kBlinkMs);
        if (showStatus) showStatus(kMessageSlot, kTimeoutMessage, 0);
        platform::SleepMs(kBlinkMs);
    }
    return 1;
}

void PrintScreen(StatusMessageDrawer showStatus, int passes) {
    if (!WaitPrinterReady(showStatus)) return;

    const int width = screenInfo.maxX;       // rightmost column
    const int height = screenInfo.maxY + 1;  // rows
    // One byte per screen row and level: the band's 8 pixels of that row.
    std::vector<std::uint8_t> bands[kLevels];
    for (auto& band : bands) band.assign(static_cast<std::size_t>(height > 0 ? height : 0), 0);

    for (int n = width; n >= 7; n -= 8) {
        bool inked[kLevels] = {false, false, false};
        for (int y = height - 1; y >= 0; --y) {
            std::uint8_t bytes[kLevels] = {0, 0, 0};
            for (int i = 0; i < 8; ++i) {
                const int colour = platform::GetPixel(n - i, y);
                const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> i);
                for (int level = 0; level < kLevels; ++level) {
                    if (Inks(level, colour)) bytes[level] |= bit;
                }
            }
            for (int level = 0; level < kLevels; ++level) {
                bands[level][y] = bytes[level];
                if (bytes[level]) inked[level] = true;
            }
        }
        for (int level = 0; level < kLevels; ++level) {
            if (inked[level]) SendLevelLine(bands[level], passes);
            AdvancePaper(level < kLevels - 1 ? 2 : 20);
        }
        if (KeyWaiting() && platform::ReadKey() == platform::kKeyEsc) {
            SendPrinterByte(kFf);
            return;
        }
    }
    SendPrinterByte(kFf);
    Beep(5);
}
