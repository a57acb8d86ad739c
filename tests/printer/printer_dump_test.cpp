// The printer dump: exact byte streams on a small screen, the page the
// stream strikes on a larger one, Esc between bands, and the printer check.
#include "devices/printer_dump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "printer_fixture.h"
#include "sky/frames.h"
#include "sky/sky_view.h"

namespace printer_test {
namespace {

constexpr std::uint8_t kFormFeed = 0x0C, kProbe = 0x02;

// ------------------------------------------------------- exact streams --

struct PassesCase {
    int passes;
};

class CgaStream : public PrinterDumpTest, public ::testing::WithParamInterface<PassesCase> {};

// CGA 320x200: 40 bands of 8 columns, the rightmost first; 200 rows give the
// column count 400 (90h 01h). Lit: (319, 0) and (312, 5) in the first band
// (bits 7 and 0), (0, 199) in the last (bit 0). CGA colours reach only the
// first ink level.
TEST_P(CgaStream, EqualsTheHandWorkedBytes) {
    const int passes = GetParam().passes;
    Start(ForcedMode::Cga);
    startOptions.printerPasses = passes;
    platform::PutPixel(319, 0, 1);
    platform::PutPixel(312, 5, 2);
    platform::PutPixel(0, 199, 3);

    PrintScreen(nullptr, startOptions.printerPasses);

    Bytes want = {kProbe};
    for (int i = 0; i < passes; ++i) Append(want, LevelLine(200, {{0, 0x80}, {5, 0x01}}));
    Append(want, BandSpacing());
    for (int band = 1; band < 39; ++band) Append(want, BandSpacing());
    for (int i = 0; i < passes; ++i) Append(want, LevelLine(200, {{199, 0x01}}));
    Append(want, BandSpacing());
    want.push_back(kFormFeed);

    EXPECT_EQ(LevelLine(200, {})[2], 0x90);
    EXPECT_EQ(LevelLine(200, {})[3], 0x01);
    EXPECT_EQ(Printed(), want);
    EXPECT_EQ(backend.Notes(), 15) << "five beeps of three notes after the form feed";
}

INSTANTIATE_TEST_SUITE_P(PrinterDump, CgaStream, ::testing::Values(PassesCase{1}, PassesCase{3}),
                         [](const auto& info) { return "Passes" + std::to_string(info.param.passes); });

TEST_F(PrinterDumpTest, BlankVgaScreenSendsOnlyThePaperMovesOfEightyBands) {
    Start(ForcedMode::Vga);
    PrintScreen(nullptr, startOptions.printerPasses);
    Bytes want = {kProbe};
    for (int band = 0; band < 80; ++band) Append(want, BandSpacing());
    want.push_back(kFormFeed);
    EXPECT_EQ(Printed(), want);
    EXPECT_EQ(backend.Notes(), 15);
}

// ------------------------------------------------------ the printed page --

// Strikes of the print head: (paper position in 1/216 inch, printer column)
// to the number of times a pin struck there.
using Page = std::map<std::pair<int, int>, int>;

struct PageRun {
    Page strikes;
    int bands = 0;                // 20/216-inch moves
    std::vector<int> lineWidths;  // the column count of every ESC "L"
    int formFeeds = 0;
    std::string error;
};

// A small ESC/P reader: ESC "L" bit images (bit 7 on the top pin, pins 3/216
// inch apart), ESC "3" spacing, LF, CR, FF; the leading 02h probe is skipped.
PageRun ReadPage(const Bytes& b) {
    PageRun run;
    int position = 0, column = 0, spacing = 36;
    std::size_t i = 0;
    if (!b.empty() && b[0] == kProbe) ++i;
    while (i < b.size()) {
        const std::uint8_t c = b[i++];
        if (c == 0x1B && i + 1 < b.size() && b[i] == 'L') {
            const int count = b[i + 1] | (b[i + 2] << 8);
            i += 3;
            if (i + std::size_t(count) > b.size()) {
                run.error = "bit image runs past the end";
                return run;
            }
            run.lineWidths.push_back(count);
            for (int j = 0; j < count; ++j, ++i) {
                for (int pin = 0; pin < 8; ++pin) {
                    if (b[i] & (0x80 >> pin)) ++run.strikes[{position + 3 * pin, column + j}];
                }
            }
            column += count;
        } else if (c == 0x1B && i + 1 < b.size() && b[i] == '3') {
            spacing = b[i + 1];
            if (spacing == 20) ++run.bands;
            i += 2;
        } else if (c == 0x0A) {
            position += spacing;
        } else if (c == 0x0D) {
            column = 0;
        } else if (c == kFormFeed) {
            ++run.formFeeds;
        } else {
            run.error = "unexpected byte " + std::to_string(c) + " at " + std::to_string(i - 1);
            return run;
        }
    }
    return run;
}

struct PageCase {
    const char* name;
    ForcedMode mode;
    int width, height;
};

class PrintedPage : public PrinterDumpTest, public ::testing::WithParamInterface<PageCase> {};

// The picture lies turned: the screen's right edge at the top of the sheet,
// its top row down the left side, each row two printer columns wide. White
// is struck three times, light grey twice, other colours once, black and red
// never; every line P times.
TEST_P(PrintedPage, StrikesEachPixelByItsColour) {
    const PageCase& mode = GetParam();
    Start(mode.mode);
    ASSERT_EQ(screenInfo.maxX + 1, mode.width);
    ASSERT_EQ(screenInfo.maxY + 1, mode.height);
    const int passes = 2;
    startOptions.printerPasses = passes;
    const int W = mode.width - 1, H = mode.height;
    struct Lit {
        int x, y, colour, strikes;
    };
    const std::vector<Lit> lit = {
        {W, 0, 15, 3},          {W - 1, 1, 7, 2},      {W - 9, 100, 8, 1},  {W / 2, H / 2, 14, 1},
        {W / 2 + 1, H / 2, 4, 0}, {300, 200, 1, 1},   {7, H - 1, 9, 1},    {0, H - 1, 15, 3},
        {3, H - 2, 0, 0},
    };
    for (const Lit& p : lit) platform::PutPixel(p.x, p.y, p.colour);

    PrintScreen(nullptr, startOptions.printerPasses);
    const PageRun run = ReadPage(Printed());
    ASSERT_EQ(run.error, "");

    Page want;
    for (const Lit& p : lit) {
        const int band = (W - p.x) / 8, pin = (W - p.x) % 8;
        for (int level = 0; level < p.strikes; ++level) {
            const int position = 24 * band + 2 * level + 3 * pin;
            want[{position, 2 * p.y}] += passes;
            want[{position, 2 * p.y + 1}] += passes;
        }
    }
    EXPECT_EQ(run.strikes, want);
    EXPECT_EQ(run.bands, mode.width / 8);
    EXPECT_EQ(run.formFeeds, 1);
    ASSERT_FALSE(run.lineWidths.empty());
    for (int columns : run.lineWidths) EXPECT_EQ(columns, 2 * mode.height);
}

INSTANTIATE_TEST_SUITE_P(PrinterDump, PrintedPage,
                         ::testing::Values(PageCase{"Vga", ForcedMode::Vga, 640, 480},
                                           PageCase{"Ibm8514High", ForcedMode::Ibm8514High, 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterDumpTest, VgaLinesAreNineHundredSixtyColumnsWide) {
    Start(ForcedMode::Vga);
    platform::PutPixel(639, 0, 15);
    PrintScreen(nullptr, startOptions.printerPasses);
    const Bytes got = Printed();
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 5), (Bytes{kProbe, 0x1B, 0x4C, 0xC0, 0x03}));
}

// ------------------------------------------------------- Esc in between --

struct KeysCase {
    const char* name;
    std::vector<int> keys;  // waiting when the printout starts
    int bands;              // bands printed
    int notes;
};

class KeysBetweenBands : public PrinterDumpTest, public ::testing::WithParamInterface<KeysCase> {};

// One waiting key is read after each band; Esc ends the printout there with
// a form feed and without the beeps, any other key is dropped.
TEST_P(KeysBetweenBands, EscStopsAfterTheBandWithAFormFeed) {
    const KeysCase& c = GetParam();
    Start(ForcedMode::Cga);
    for (int key : c.keys) platform::PushKey(key);
    PrintScreen(nullptr, startOptions.printerPasses);
    Bytes want = {kProbe};
    for (int band = 0; band < c.bands; ++band) Append(want, BandSpacing());
    want.push_back(kFormFeed);
    EXPECT_EQ(Printed(), want);
    EXPECT_EQ(backend.Notes(), c.notes);
    EXPECT_EQ(platform::QueuedKeys(), 0);
}

INSTANTIATE_TEST_SUITE_P(PrinterDump, KeysBetweenBands,
                         ::testing::Values(KeysCase{"None", {}, 40, 15}, KeysCase{"Esc", {27}, 1, 0},
                                           KeysCase{"OtherKeyThenEsc", {'a', 27}, 2, 0},
                                           KeysCase{"OtherKey", {'a'}, 40, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------------- printer check --

// Records each status message with whether it is on the screen after it was
// drawn, and acts at a given show.
struct MessageLog {
    std::vector<std::tuple<int, std::string, int, bool>> calls;
    int shows = 0;
    int actAtShow = 0;
    void (*act)() = nullptr;
};
MessageLog messages;

bool TextShown(const char* text) {
    for (const char* shown : platform::ShownTexts()) {
        if (std::strcmp(shown, text) == 0) return true;
    }
    return false;
}

void RecordMessage(int slot, const char* text, int colour) {
    ShowStatusMessage(slot, text, colour);
    messages.calls.emplace_back(slot, text, colour, TextShown(text));
    if (colour != 0 && ++messages.shows == messages.actAtShow && messages.act) messages.act();
}

class PrinterCheck : public PrinterDumpTest {
protected:
    void SetUp() override {
        PrinterDumpTest::SetUp();
        messages = MessageLog{};
        Start(ForcedMode::Vga);
    }
};

TEST_F(PrinterCheck, WithoutAPrinterTheMessageBlinksUntilEscAndNothingIsPrinted) {
    platform::RedirectPrinter("");  // no printer attached: every byte times out
    messages.actAtShow = 3;
    messages.act = [] { platform::PushKey(27); };
    platform::PushKey('x');  // read by the first check and dropped
    const std::uint64_t before = platform::PrinterBytesSent();

    PrintScreen(RecordMessage, startOptions.printerPasses);

    ASSERT_EQ(messages.calls.size(), 6u);
    for (std::size_t i = 0; i < messages.calls.size(); ++i) {
        const bool show = i % 2 == 0;
        EXPECT_EQ(messages.calls[i], std::make_tuple(2, std::string("Timeout, Check Printer"), show ? 4 : 0, show))
            << "call " << i;
    }
    EXPECT_EQ(platform::PrinterBytesSent(), before);
    EXPECT_EQ(backend.sleptMs, 3 * 500) << "each round a quarter second on and a quarter off";
    EXPECT_EQ(backend.Notes(), 0);
    EXPECT_EQ(platform::QueuedKeys(), 0);
}

TEST_F(PrinterCheck, APrinterComingOnLineEndsTheWaitAndThePrintoutFollows) {
    platform::RedirectPrinter("");
    messages.actAtShow = 2;
    messages.act = [] {
        // Attached again: the capture file of the test.
        platform::RedirectPrinter(::testing::TempDir() + "velara_printer_online.prn");
    };
    capture = ::testing::TempDir() + "velara_printer_online.prn";

    PrintScreen(RecordMessage, startOptions.printerPasses);

    EXPECT_EQ(messages.calls.size(), 4u);
    Bytes want = {kProbe};
    for (int band = 0; band < 80; ++band) Append(want, BandSpacing());
    want.push_back(kFormFeed);
    EXPECT_EQ(Printed(), want);
    EXPECT_EQ(backend.Notes(), 15);
}

TEST_F(PrinterCheck, WaitPrinterReadyAnswersAtOnceWhenThePrinterTakesTheProbe) {
    EXPECT_EQ(WaitPrinterReady(RecordMessage), 1);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_EQ(Printed(), Bytes{kProbe});
}

// The sky and orbit views' print hook is the printer dump, with the time-out
// message on the display's own status line.
TEST_F(PrinterCheck, TheDisplaysPrintHookIsThePrinterDump) {
    ASSERT_NE(skyViewHooks.printScreen, nullptr);
    platform::RedirectPrinter("");
    bool seen = false;
    backend.onSleep = [&](int) {
        if (!seen && TextShown("Timeout, Check Printer")) {
            seen = true;
            platform::PushKey(27);
        }
    };
    skyViewHooks.printScreen();
    backend.onSleep = nullptr;
    EXPECT_TRUE(seen);
    EXPECT_FALSE(TextShown("Timeout, Check Printer"));

    platform::RedirectPrinter(capture);
    skyViewHooks.printScreen();
    const Bytes got = Printed();
    EXPECT_EQ(got.size(), 1u + 80u * 15u + 1u);
    EXPECT_EQ(backend.Notes(), 15);
}

}  // namespace
}  // namespace printer_test
