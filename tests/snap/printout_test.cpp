// Printouts as pictures: the renderer on hand-made ESC/P streams, and the
// printer dump of a synthetic screen rendered back, band for band.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "devices/printer_dump.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/backend.h"
#include "platform/printer.h"
#include "snap/printout.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t kEsc = 0x1B;

std::uint32_t Grey(const PrinterPage& page, int x, int y) { return page.xrgb[y * page.width + x] & 0xFF; }

// The grey a pixel shows after `strikes` strikes: what the renderer gives a
// single dot struck that often, measured rather than assumed.

std::uint32_t ShadeOf(int strikes) {
    Bytes stream;
    for (int i = 0; i < strikes; ++i) {
        stream.insert(stream.end(), {kEsc, 'L', 1, 0, 0x80, 0x0D});
    }
    stream.push_back(0x0C);
    const std::vector<PrinterPage> pages = RenderPrinterPages(stream.data(), stream.size());
    return Grey(pages.at(0), kPaperMargin + 1, kPaperMargin + 1);
}

TEST(PrintoutRenderer, DotsLandByColumnPinAndLineSpacing) {
    // One column with the top pin, then the bottom pin 30/216 inch lower and
    // one column to the right, then an ESC "K" (60 dpi) column 1.
    const Bytes stream = {kEsc, 'L', 1, 0, 0x80, 0x0D, kEsc, '3', 30, 0x0A, 0x0D,
                          kEsc, 'L', 2, 0, 0x00, 0x01, 0x0D, kEsc, 'J', 24, kEsc, 'K', 2, 0, 0, 0x80};
    const std::vector<PrinterPage> pages = RenderPrinterPages(stream.data(), stream.size());
    ASSERT_EQ(pages.size(), 1u);
    const PrinterPage& page = pages[0];
    ASSERT_EQ(page.width, kPaperWidth);
    ASSERT_EQ(page.height, kPaperHeight);
    const int m = kPaperMargin;
    const struct {
        int x, y;
        bool inked;
    } probes[] = {
        {m, m, true},          {m + 2, m + 2, true},         {m + 3, m, false},   {m, m + 3, false},
        {m - 1, m, false},     {m, m - 1, false},
        // 120 dpi column 1 starts 1.8 pixels on; pin 7 is 21 pixels down.
        {m + 1, m + 30 + 21, true}, {m + 3, m + 30 + 23, true}, {m + 4, m + 30 + 21, false},
        {m + 1, m + 30 + 20, false},
        // 60 dpi column 1 starts 3.6 pixels on, 24 pixels further down.
        {m + 3, m + 54, true}, {m + 5, m + 56, true},         {m + 2, m + 54, false},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(Grey(page, p.x, p.y) != 0xFF, p.inked) << "(" << p.x << ", " << p.y << ")";
    }
}

TEST(PrintoutRenderer, EveryStrikeDarkensThePixel) {
    std::uint32_t last = 0xFF;
    for (int strikes = 1; strikes <= 4; ++strikes) {
        const std::uint32_t shade = ShadeOf(strikes);
        EXPECT_LT(shade, last) << strikes << " strikes";
        last = shade;
    }
}

TEST(PrintoutRenderer, FormFeedsAndTheBottomEdgeMakeSheets) {
    const Bytes dot = {kEsc, 'L', 1, 0, 0x80, 0x0D};
    const struct {
        const char* name;
        Bytes stream;
        std::size_t sheets;
    } cases[] = {
        {"nothing", {}, 0},
        {"codes that print nothing", {0x02, 'A', 0x0D}, 0},
        {"a dot without a form feed", dot, 1},
        {"a dot, then a form feed", {kEsc, 'L', 1, 0, 0x80, 0x0C}, 1},
        {"two printouts", {kEsc, 'L', 1, 0, 0x80, 0x0C, kEsc, 'L', 1, 0, 0x80, 0x0C}, 2},
        {"a form feed alone ejects a blank sheet", {0x0C}, 1},
        {"a feed of 12 inches runs onto a second sheet", {}, 2},
        {"a graphics line cut short", {kEsc, 'L', 100, 0, 0xFF, 0xFF}, 1},
        {"an ESC at the very end", {kEsc}, 0},
    };
    for (const auto& c : cases) {
        Bytes stream = c.stream;
        if (stream.empty() && c.sheets == 2) {
            stream = {kEsc, 'A', 72};  // 1 inch a line feed
            stream.insert(stream.end(), 12, 0x0A);
        }
        EXPECT_EQ(RenderPrinterPages(stream.data(), stream.size()).size(), c.sheets) << c.name;
    }
}

TEST(PrintoutRenderer, FeedPastTheBottomGoesOnWithoutAMargin) {
    Bytes stream = {kEsc, 'A', 72};
    stream.insert(stream.end(), 11, 0x0A);  // 11 inches: the line is at the margin of sheet 2
    stream.insert(stream.end(), {kEsc, 'L', 1, 0, 0x80});
    const std::vector<PrinterPage> pages = RenderPrinterPages(stream.data(), stream.size());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(Grey(pages[1], kPaperMargin, kPaperMargin), 0xFFu);
    EXPECT_EQ(Grey(pages[0], kPaperMargin, kPaperMargin), 0xFFu);
}

TEST(PrintoutRenderer, PagePathsNumberTheSheetsAfterTheFirst) {
    const struct {
        const char* first;
        int index;
        const char* path;
    } cases[] = {{"page.png", 0, "page.png"},         {"page.png", 1, "page-2.png"},
                 {"out/page.png", 9, "out/page-10.png"}, {"page", 1, "page-2"},
                 {"dir.d/page", 2, "dir.d/page-3"},     {"dir/.png", 1, "dir/.png-2"}};
    for (const auto& c : cases) EXPECT_EQ(PrinterPagePath(c.first, c.index), c.path) << c.first;
}

// A quiet PC for the printer dump: no input, no sound, time passes at once.
class QuietBackend : public platform::Backend {
public:
    QuietBackend() { platform::InstallBackend(this); }
    ~QuietBackend() override { platform::InstallBackend(nullptr); }
    void Pump(bool) override {}
    void FrameTick() override {}
    void ModeChanged() override {}
    platform::WallClock Now() override { return {}; }
    std::int64_t MonotonicMs() override { return ms_; }
    void Sleep(int ms) override { ms_ += ms; }
    void Tone(int) override {}
    int RunShell() override { return 0; }
    void Finish(int) override {}

private:
    std::int64_t ms_ = 0;
};

// The real printer dump of the screen now on the adapter, rendered.
std::vector<PrinterPage> DumpScreen(int passes) {
    // One file per process: ctest runs the tests of this binary side by side.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("velara_snap_dump_" + std::to_string(getpid()) + "_" +
                               std::to_string(passes) + ".prn"))
                                 .string();
    const int savedPasses = startOptions.printerPasses;
    startOptions.printerPasses = passes;
    platform::RedirectPrinter(path);
    PrintScreen(nullptr);
    platform::EndPrinterRedirect();
    startOptions.printerPasses = savedPasses;
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return RenderPrinterPages(bytes.data(), bytes.size());
}

class PrinterDumpPicture : public ::testing::Test {
protected:
    void SetUp() override {
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        ASSERT_EQ(StartGraphics(), 0);
        ASSERT_EQ(screenInfo.maxX, 639);
        ASSERT_EQ(screenInfo.maxY, 479);
    }
    void TearDown() override {
        CloseGraphics();
        startOptions = StartOptions{};
    }

    // Where the dump puts screen pixel (x, y): its row y runs across the
    // sheet as two 120 dpi columns, its column x down the sheet as a pin of
    // the band holding it, the rightmost band first. The point taken is
    // inside the dots of this pixel and of no neighbour's level-1 strike.
    static void PagePoint(int x, int y, int& px, int& py) {
        const int fromRight = screenInfo.maxX - x;
        const int band = fromRight / 8, pin = fromRight % 8;
        px = kPaperMargin + 18 * y / 5 + 2;
        py = kPaperMargin + 24 * band + kPinPitch * pin + 1;
    }

    QuietBackend backend_;
};

TEST_F(PrinterDumpPicture, DarkPixelsScaledBackAreTheLitPixels) {
    // Colours that strike once (and black and red, which print nothing), in a
    // pattern that differs from band to band, pin to pin and row to row.
    const int colours[] = {0, 1, 4, 14, 10, 0, 12, 3, 0};
    std::uint32_t seed = 12345;
    std::vector<int> screen(640 * 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int colour = (x / 8 + y / 16) % 7 == 3 ? 0 : colours[(seed >> 16) % 9];
            screen[y * 640 + x] = colour;
            platform::PutPixel(x, y, colour);
        }
    }
    const std::vector<PrinterPage> pages = DumpScreen(1);
    ASSERT_EQ(pages.size(), 1u);
    // The two printer columns of a screen row overlap at the point taken:
    // a pixel printed once is struck there twice.
    const std::uint32_t once = ShadeOf(2);
    int mismatches = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            int px, py;
            PagePoint(x, y, px, py);
            const int colour = screen[y * 640 + x];
            const std::uint32_t want = colour == 0 || colour == 4 ? 0xFF : once;
            if (Grey(pages[0], px, py) != want && ++mismatches <= 10) {
                ADD_FAILURE() << "screen (" << x << ", " << y << ") colour " << colour << " gives grey "
                              << Grey(pages[0], px, py) << " at (" << px << ", " << py << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(PrinterDumpPicture, WhiteStrikesHarderThanGreyThanColourAndPassesDarken) {
    // Blocks of 32 x 32 pixels in yellow, light grey and white on black.
    const int colours[3] = {14, 7, 15};
    for (int i = 0; i < 3; ++i) {
        for (int y = 200; y < 232; ++y) {
            for (int x = 100 + 100 * i; x < 132 + 100 * i; ++x) platform::PutPixel(x, y, colours[i]);
        }
    }
    std::uint32_t darkness[2][3];
    for (int passes = 1; passes <= 2; ++passes) {
        const std::vector<PrinterPage> pages = DumpScreen(passes);
        ASSERT_EQ(pages.size(), 1u);
        for (int i = 0; i < 3; ++i) {
            int px, py;
            PagePoint(116 + 100 * i, 216, px, py);
            darkness[passes - 1][i] = Grey(pages[0], px, py);
        }
        int px, py;
        PagePoint(50, 50, px, py);
        EXPECT_EQ(Grey(pages[0], px, py), 0xFFu) << "black stays white paper";
    }
    // A colour is printed once a pass, by the two overlapping columns of its row.
    EXPECT_EQ(darkness[0][0], ShadeOf(2));
    EXPECT_EQ(darkness[1][0], ShadeOf(4));
    for (int passes = 0; passes < 2; ++passes) {
        EXPECT_LT(darkness[passes][1], darkness[passes][0]) << "grey darker than yellow";
        EXPECT_LT(darkness[passes][2], darkness[passes][1]) << "white darker than grey";
    }
    EXPECT_LT(darkness[1][2], darkness[0][2]) << "two passes darker than one";
}

}  // namespace
