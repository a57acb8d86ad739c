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
#include "platform/printer.h"
#include "platform/printout.h"
#include "stand_in/stand_in_backend.h"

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
        {"form feeds alone put out no sheet", Bytes(50, 0x0C), 0},
        {"a form feed after a dot ends that sheet only", {kEsc, 'L', 1, 0, 0x80, 0x0C, 0x0C, 0x0C}, 1},
        {"a line feed alone puts out a fed sheet", {0x0A, 0x0C}, 1},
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

TEST(PrintoutRenderer, AHeadRunFarPastTheEdgeInksNothingThere) {
    // 40 empty bit images of 65535 columns without a carriage return carry
    // the head 15.7 million steps to the right; then a dot.
    Bytes stream;
    for (int i = 0; i < 40; ++i) {
        stream.insert(stream.end(), {kEsc, 'L', 0xFF, 0xFF});
        stream.insert(stream.end(), 0xFFFF, 0x00);
    }
    stream.insert(stream.end(), {kEsc, 'L', 2, 0, 0xFF, 0xFF, 0x0D, kEsc, 'L', 1, 0, 0x80});
    const std::vector<PrinterPage> pages = RenderPrinterPages(stream.data(), stream.size());
    ASSERT_EQ(pages.size(), 1u);
    // Only the dot after the carriage return is there.
    int inked = 0;
    for (std::uint32_t p : pages[0].xrgb) inked += (p & 0xFF) != 0xFF;
    EXPECT_EQ(inked, kPinPitch * kPinPitch);
    EXPECT_NE(Grey(pages[0], kPaperMargin, kPaperMargin), 0xFFu);
}

// Each sheet shows its own strikes and nothing of the sheets before it: a
// dot near the top, a sheet only fed, a dot lower down, a dot at the top again.
TEST(PrintoutRenderer, EachSheetShowsOnlyItsOwnStrikes) {
    Bytes stream = {kEsc, 'L', 1, 0, 0xFF, 0x0C, 0x0A, 0x0C, kEsc, 'A', 72};
    stream.insert(stream.end(), 5, 0x0A);
    stream.insert(stream.end(), {kEsc, 'L', 2, 0, 0x00, 0x80, 0x0C, 0x0D, kEsc, 'L', 1, 0, 0x01});
    const std::vector<PrinterPage> pages = RenderPrinterPages(stream.data(), stream.size());
    ASSERT_EQ(pages.size(), 4u);
    const int column2 = kPaperMargin + 1;  // 120 dpi column 1: 1.8 pixels on
    const struct {
        int inkedPixels;
        int x, y;  // one of them
    } sheets[] = {
        {8 * kPinPitch * kPinPitch, kPaperMargin, kPaperMargin + 23},
        {0, 0, 0},
        {kPinPitch * kPinPitch, column2, kPaperMargin + 5 * kPaperDpi},
        {kPinPitch * kPinPitch, kPaperMargin, kPaperMargin + 21},
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        int inked = 0;
        for (std::uint32_t p : pages[i].xrgb) inked += p != kPaperWhite;
        EXPECT_EQ(inked, sheets[i].inkedPixels) << "sheet " << i;
        EXPECT_EQ(pages[i].inked, sheets[i].inkedPixels > 0) << "sheet " << i;
        if (sheets[i].inkedPixels > 0) {
            EXPECT_NE(Grey(pages[i], sheets[i].x, sheets[i].y), 0xFFu) << "sheet " << i;
        }
    }
}

TEST(PrintoutRenderer, BytesFedOneAtATimeGiveTheSameSheets) {
    const Bytes stream = {kEsc, '3', 30, kEsc, 'L', 2, 0, 0x81, 0x42, 0x0A, 0x0D, kEsc, '*', 4, 3, 0,
                          0x10, 0x00, 0x08, kEsc, 'J', 24, kEsc, '*', 39, 1, 0, 0xFF, 0xFF, 0xFF,
                          kEsc, 'K', 1, 0, 0x80, 0x0C, kEsc, 'Z', 1, 0, 0x01};
    const std::vector<PrinterPage> whole = RenderPrinterPages(stream.data(), stream.size());
    std::vector<PrinterPage> pieces;
    PrinterRenderer printer([&](const PrinterPage& page, int index) {
        EXPECT_EQ(index, static_cast<int>(pieces.size()));
        pieces.push_back(page);
        return true;
    });
    for (std::uint8_t byte : stream) printer.Feed(&byte, 1);
    EXPECT_EQ(printer.Finish(), 2);
    ASSERT_EQ(whole.size(), 2u);
    ASSERT_EQ(pieces.size(), 2u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_TRUE(whole[i].inked);
        EXPECT_EQ(whole[i].xrgb, pieces[i].xrgb) << "sheet " << i;
    }
}

// A reset printer is a new one: whatever the last printout left in it (a
// refusing sink's stop, a sheet half printed with a bit image cut short), the
// next gives the sheets a new printer gives, numbered from 0.
TEST(PrintoutRenderer, AResetPrinterGivesWhatANewOneGives) {
    const Bytes next = {kEsc, 'L', 2, 0, 0x81, 0x42, 0x0C, 0x0A, kEsc, 'K', 1, 0, 0x10};
    const std::vector<PrinterPage> fresh = RenderPrinterPages(next.data(), next.size());
    ASSERT_EQ(fresh.size(), 2u);
    const struct {
        const char* name;
        Bytes last;
        bool refuse;
    } cases[] = {
        {"a refused sheet", {kEsc, 'L', 1, 0, 0xFF, 0x0C, kEsc, 'L', 1, 0, 0xFF}, true},
        {"strikes on a sheet not put out, a bit image cut short",
         {kEsc, 'L', 1, 0, 0xFF, 0x0C, kEsc, 'L', 3, 0, 0, 0, 0xFF, kEsc, 'Z', 10, 0, 0xFF}, false},
    };
    for (const auto& c : cases) {
        bool refuse = c.refuse;
        std::vector<PrinterPage> sheets;
        PrinterRenderer printer([&](const PrinterPage& page, int index) {
            EXPECT_EQ(index, static_cast<int>(sheets.size())) << c.name;
            sheets.push_back(page);
            return !refuse;
        });
        EXPECT_EQ(printer.Feed(c.last.data(), c.last.size()), !c.refuse) << c.name;
        sheets.clear();
        refuse = false;
        printer.Reset();
        EXPECT_TRUE(printer.Feed(next.data(), next.size())) << c.name;
        EXPECT_EQ(printer.Finish(), 2) << c.name;
        ASSERT_EQ(sheets.size(), 2u) << c.name;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(sheets[i].inked, fresh[i].inked) << c.name << ", sheet " << i;
            EXPECT_TRUE(sheets[i].xrgb == fresh[i].xrgb) << c.name << ", sheet " << i;
        }
    }
}

TEST(PrintoutRenderer, ASinkThatRefusesStopsThePrinter) {
    const Bytes stream = {kEsc, 'L', 1, 0, 0x80, 0x0C, kEsc, 'L', 1, 0, 0x80, 0x0C, kEsc, 'L', 1, 0, 0x80};
    int offered = 0;
    PrinterRenderer printer([&](const PrinterPage&, int) { return ++offered < 2; });
    EXPECT_FALSE(printer.Feed(stream.data(), stream.size()));
    EXPECT_EQ(printer.Finish(), -1);
    EXPECT_EQ(offered, 2);
}

TEST(PrintoutCheck, TakesThePrinterDumpsCodesAndRefusesOtherBytes) {
    const struct {
        const char* name;
        Bytes stream;
        const char* fault;  // start of the fault, "" when a printout
    } cases[] = {
        {"the dump's codes", {0x02, kEsc, '3', 2, 0x0A, 0x0D, kEsc, 'L', 2, 0, 0x1B, 0xFF, 0x0D, 0x0C}, ""},
        {"text and spacing", {'P', 'a', 'g', 'e', ' ', '1', 0x0D, 0x0A, kEsc, '@', kEsc, '2', kEsc, 'A', 0xC8}, ""},
        {"24-pin columns of three bytes", {kEsc, '*', 39, 1, 0, 0x80, 0x1B, 0xFE, 0x0D}, ""},
        {"a byte above 0x7E in text", {'A', 0x0D, 0xC3}, "byte 0xC3 at offset 2"},
        {"an ESC command not known", {0x0D, kEsc, 'q', 0x0D}, "ESC 0x71 at offset 2"},
        {"a density not known", {kEsc, '*', 7, 1, 0, 0x80}, "ESC * density 7 at offset 2"},
        {"a control code no printer takes", {0x0D, 0x1A}, "byte 0x1A at offset 1"},
        {"past the end of a bit image", {kEsc, 'K', 1, 0, 0x80, 0x80}, "byte 0x80 at offset 5"},
    };
    for (const auto& c : cases) {
        PrintoutCheck whole;
        whole.Feed(c.stream.data(), c.stream.size());
        EXPECT_EQ(whole.Fault().rfind(c.fault, 0), 0u) << c.name << ": " << whole.Fault();
        if (*c.fault == '\0') {
            EXPECT_EQ(whole.Fault(), "") << c.name;
        }
        PrintoutCheck pieces;
        for (std::uint8_t byte : c.stream) pieces.Feed(&byte, 1);
        EXPECT_EQ(pieces.Fault(), whole.Fault()) << c.name;
    }
}

TEST(PrintoutRenderer, TheFileNameChoosesThePictureFormat) {
    const struct {
        const char* path;
        PictureFormat format;
    } cases[] = {{"page.png", PictureFormat::Png}, {"page.PNG", PictureFormat::Png},
                 {"page", PictureFormat::Png},     {"dir.d/page", PictureFormat::Png},
                 {"page.pgm", PictureFormat::Pgm}, {"page.ppm", PictureFormat::Ppm},
                 {"page.jpg", PictureFormat::Unknown}, {"page.png.gz", PictureFormat::Unknown}};
    for (const auto& c : cases) EXPECT_EQ(PictureFormatOf(c.path), c.format) << c.path;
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

// The real printer dump of the screen now on the adapter, rendered.
std::vector<PrinterPage> DumpScreen(int passes) {
    // One file per process: ctest runs the tests of this binary side by side.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("velara_snap_dump_" + std::to_string(getpid()) + "_" +
                               std::to_string(passes) + ".prn"))
                                 .string();
    platform::RedirectPrinter(path);
    PrintScreen(nullptr, passes);
    platform::EndPrinterRedirect();
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return RenderPrinterPages(bytes.data(), bytes.size());
}

class PrinterDumpPicture : public ::testing::Test {
protected:
    void SetUp() override {
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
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

    stand_in::Backend backend_;  // no input; time passes at once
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
