// The window backend's pieces that need no window: placing the picture,
// mapping the pointer, translating keys and text, the speaker's wave, the
// command shell and the text screen written to the terminal at the end; and
// the presenter on SDL's off-screen video driver.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/sdl/cp437.h"
#include "platform/sdl/key_translate.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/printed_pages.h"
#include "platform/sdl/screen_dump.h"
#include "platform/sdl/square_wave.h"
#include "platform/sdl/terminal_shell.h"

namespace platform::sdl {
namespace {

TEST(Letterbox, TheLargestFourThreeRectangleCentred) {
    struct Case {
        int outW, outH, srcW, srcH;
        PictureRect want;
    };
    const Case cases[] = {
        {640, 480, 640, 480, {0, 0, 640, 480}},
        {1280, 960, 640, 480, {0, 0, 1280, 960}},
        {1000, 750, 640, 480, {0, 0, 1000, 750}},        // 1.56x fills the window too
        {1100, 700, 640, 480, {83, 0, 933, 700}},        // wide window: bars left and right
        {1920, 1080, 640, 400, {240, 0, 1440, 1080}},    // text screen, full HD
        {1920, 1080, 320, 200, {240, 0, 1440, 1080}},    // CGA
        {500, 400, 640, 480, {0, 12, 500, 375}},         // smaller than the source: fit
        {640, 1000, 640, 480, {0, 260, 640, 480}},       // tall window
        {720, 540, 720, 348, {0, 0, 720, 540}},          // Hercules, non-square pixels
    };
    for (const Case& c : cases) {
        PictureRect got = LetterboxPicture(c.outW, c.outH, c.srcW, c.srcH);
        SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH << " src " << c.srcW << "x" << c.srcH);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
}

TEST(Letterbox, TheSharpStageIsTheLargestWholeEnlargementThatFits) {
    struct Case {
        int rectW, rectH, srcW, srcH, wantW, wantH;
    };
    const Case cases[] = {
        {933, 700, 640, 480, 640, 480},      // under 2x: whole 1x, then linear
        {1440, 1080, 640, 400, 1280, 800},   // text screen: 2x both ways
        {1440, 1080, 320, 200, 1280, 1000},  // CGA: 4x wide, 5x tall
        {1280, 960, 640, 480, 1280, 960},    // exact 2x: the stage is the picture
        {500, 375, 640, 480, 640, 480},      // smaller than the source: 1x
        {1440, 1080, 720, 348, 1440, 1044},  // Hercules: 2x wide, 3x tall
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        SharpStage(PictureRect{0, 0, c.rectW, c.rectH}, c.srcW, c.srcH, w, h);
        EXPECT_EQ(w, c.wantW) << c.rectW << "x" << c.rectH << " src " << c.srcW << "x" << c.srcH;
        EXPECT_EQ(h, c.wantH) << c.rectW << "x" << c.rectH << " src " << c.srcW << "x" << c.srcH;
    }
}

TEST(Letterbox, EmptyAreaGivesEmptyRectangle) {
    PictureRect got = LetterboxPicture(0, 480, 640, 480);
    EXPECT_EQ(got.width, 0);
    EXPECT_EQ(got.height, 0);
}

TEST(Letterbox, WindowPixelsMapOntoDriverCoordinates) {
    const PictureRect rect{180, 135, 640, 480};
    struct Case {
        int outX, outY, wantX, wantY;
    };
    const Case cases[] = {
        {180, 135, 0, 0},     // top-left pixel of the picture
        {179, 134, -1, -1},   // just outside: negative, for the driver to clamp
        {819, 614, 639, 199}, // bottom-right pixel (text mode: 640x200)
        {500, 375, 320, 100}, // centre
        {0, 0, -180, -57},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        MapToScreen(rect, c.outX, c.outY, 640, 200, x, y);
        EXPECT_EQ(x, c.wantX) << c.outX << "," << c.outY;
        EXPECT_EQ(y, c.wantY) << c.outX << "," << c.outY;
    }
}

TEST(KeyTranslate, KeysGiveThePcCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        KeyActionKind kind;
        int code;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, KeyActionKind::Code, 13},
        {SDLK_KP_ENTER, KMOD_NONE, KeyActionKind::Code, 13},
        {SDLK_ESCAPE, KMOD_NONE, KeyActionKind::Code, 27},
        {SDLK_BACKSPACE, KMOD_NONE, KeyActionKind::Code, 8},
        {SDLK_TAB, KMOD_NONE, KeyActionKind::Code, 9},
        {SDLK_UP, KMOD_NONE, KeyActionKind::Extended, 72},
        {SDLK_DOWN, KMOD_NONE, KeyActionKind::Extended, 80},
        {SDLK_LEFT, KMOD_NONE, KeyActionKind::Extended, 75},
        {SDLK_RIGHT, KMOD_NONE, KeyActionKind::Extended, 77},
        {SDLK_HOME, KMOD_NONE, KeyActionKind::Extended, 71},
        {SDLK_END, KMOD_NONE, KeyActionKind::Extended, 79},
        {SDLK_PAGEUP, KMOD_NONE, KeyActionKind::Extended, 73},
        {SDLK_PAGEDOWN, KMOD_NONE, KeyActionKind::Extended, 81},
        {SDLK_INSERT, KMOD_NONE, KeyActionKind::Extended, 82},
        {SDLK_DELETE, KMOD_NONE, KeyActionKind::Extended, 83},
        {SDLK_F1, KMOD_NONE, KeyActionKind::Extended, 59},
        {SDLK_F10, KMOD_NONE, KeyActionKind::Extended, 68},
        {SDLK_F11, KMOD_NONE, KeyActionKind::None, 0},
        {SDLK_a, KMOD_LCTRL, KeyActionKind::Code, 1},
        {SDLK_z, KMOD_RCTRL, KeyActionKind::Code, 26},
        {SDLK_c, KMOD_LCTRL, KeyActionKind::Break, 0},
        {SDLK_PAUSE, KMOD_LCTRL, KeyActionKind::Break, 0},
        {SDLK_a, KMOD_NONE, KeyActionKind::None, 0},            // arrives as text
        {SDLK_KP_7, KMOD_NUM, KeyActionKind::None, 0},          // arrives as text
        {SDLK_KP_7, KMOD_NONE, KeyActionKind::Code, '7'},       // Num Lock off: still a digit
        {SDLK_KP_0, KMOD_NONE, KeyActionKind::Code, '0'},
        {SDLK_RETURN, KMOD_LALT, KeyActionKind::ToggleFullscreen, 0},
        {SDLK_F12, KMOD_NONE, KeyActionKind::TogglePacing, 0},
    };
    for (const Case& c : cases) {
        KeyAction got = TranslateKeyDown(c.key, c.mod, false);
        EXPECT_EQ(got.kind, c.kind) << SDL_GetKeyName(c.key) << " mod " << c.mod;
        EXPECT_EQ(got.code, c.code) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
}

TEST(KeyTranslate, HeldTogglesDoNotRepeatButKeysDo) {
    EXPECT_EQ(TranslateKeyDown(SDLK_RETURN, KMOD_LALT, true).kind, KeyActionKind::None);
    EXPECT_EQ(TranslateKeyDown(SDLK_F12, KMOD_NONE, true).kind, KeyActionKind::None);
    EXPECT_EQ(TranslateKeyDown(SDLK_DOWN, KMOD_NONE, true).kind, KeyActionKind::Extended);
}

TEST(KeyTranslate, TextBecomesCodePage437AndUnknownCharactersAreDropped) {
    int codes[8] = {};
    int count = TextToCp437("a\xC3\xA9\xC2\xB0\xE2\x82\xACZ", codes, 8);  // a é ° € Z
    ASSERT_EQ(count, 4);
    EXPECT_EQ(codes[0], 'a');
    EXPECT_EQ(codes[1], 0x82);
    EXPECT_EQ(codes[2], 0xF8);
    EXPECT_EQ(codes[3], 'Z');
    EXPECT_EQ(TextToCp437("abc", codes, 2), 2);  // never past the capacity
}

TEST(Cp437, UpperHalfRoundTripsThroughUnicodeAndUtf8) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        char32_t c = Cp437ToUnicode(static_cast<std::uint8_t>(b));
        EXPECT_EQ(UnicodeToCp437(c), b) << b;
        std::string utf8;
        AppendUtf8(utf8, c);
        std::size_t pos = 0;
        EXPECT_EQ(NextUtf8(utf8, pos), c);
        EXPECT_EQ(pos, utf8.size());
    }
    EXPECT_EQ(Cp437ToUnicode(0xC9), U'\u2554');  // double frame corner
    EXPECT_EQ(Cp437ToUnicode(0xF8), U'\u00B0');  // degree sign
    EXPECT_EQ(Cp437ToUnicode(0x18), U'\u2191');  // up arrow
}

TEST(Cp437, BrokenUtf8GivesReplacementAndMovesOn) {
    const std::string broken = "\xE2\x82";  // cut short
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8(broken, pos), U'\uFFFD');
    EXPECT_EQ(pos, 1u);
}

TEST(SquareWave, HalfPeriodsAlternateAndJoinAcrossBuffers) {
    // 1000 Hz at 48000 samples/s: 24 samples up, 24 down.
    std::vector<std::int16_t> whole(96), parts(96);
    int phase = 0;
    FillSquareWave(whole.data(), 96, 1000, 48000, 3000, phase);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(whole[i], (i / 24) % 2 == 0 ? 3000 : -3000) << i;
    phase = 0;
    FillSquareWave(parts.data(), 37, 1000, 48000, 3000, phase);
    FillSquareWave(parts.data() + 37, 59, 1000, 48000, 3000, phase);
    EXPECT_EQ(parts, whole);
}

TEST(SquareWave, FrequencyMatchesOverOneSecondAndZeroIsSilence) {
    for (int hz : {1046, 1318, 1568}) {
        std::vector<std::int16_t> samples(44100);
        int phase = 0;
        FillSquareWave(samples.data(), 44100, hz, 44100, 100, phase);
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] > 0;
        EXPECT_NEAR(rises, hz, 1) << hz;
    }
    std::array<std::int16_t, 64> quiet;
    quiet.fill(7);
    int phase = 1234;
    FillSquareWave(quiet.data(), 64, 0, 48000, 3000, phase);
    for (std::int16_t s : quiet) EXPECT_EQ(s, 0);
}

TEST(ScreenDump, NonBlankRowsAsUtf8WithTrailingBlanksCut) {
    std::array<Cell, kConsoleColumns * kConsoleRows> cells;
    cells.fill(static_cast<Cell>(' ' | 0x1F00));
    auto put = [&](int column, int row, const std::vector<int>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            cells[(row - 1) * kConsoleColumns + column - 1 + i] = static_cast<Cell>(bytes[i] | 0x1F00);
    };
    put(1, 1, {0xC9, 0xCD, 0xBB});
    put(3, 5, {'B', 'y', 'e', 0, '!'});
    put(80, 25, {0xF8});
    EXPECT_EQ(TextScreenToUtf8(cells.data()),
              "\u2554\u2550\u2557\n"
              "  Bye !\n" +
              std::string(79, ' ') + "\u00B0\n");
    cells.fill(0x0700);
    EXPECT_EQ(TextScreenToUtf8(cells.data()), "");
}

// $SHELL is run and waited for, the window kept alive meanwhile; its exit
// status comes back, and a shell that cannot start gives -1.
TEST(TerminalShell, RunsShellWaitsAndReturnsItsStatus) {
    const std::string script = testing::TempDir() + "velara-shell-" + std::to_string(getpid()) + ".sh";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nsleep 0.2\nexit 7\n";
    }
    chmod(script.c_str(), 0755);
    const char* saved = std::getenv("SHELL");
    const std::string savedShell = saved != nullptr ? saved : "";

    setenv("SHELL", script.c_str(), 1);
    int idleCalls = 0;
    EXPECT_EQ(RunTerminalShell([&] { ++idleCalls; }), 7);
    EXPECT_GE(idleCalls, 2);  // called about every 20 ms while the shell ran

    setenv("SHELL", "/nonexistent/velara-shell", 1);
    EXPECT_EQ(RunTerminalShell({}), -1);

    if (saved != nullptr) setenv("SHELL", savedShell.c_str(), 1); else unsetenv("SHELL");
    unlink(script.c_str());
}

TEST(PrintedPages, PathSitsBesideTheSinkWithTheTimeInItsName) {
    EXPECT_EQ(PrintedPagePath("/data/velara.prn", 2026, 12, 12, 18, 15, 0),
              "/data/velara-20261212-181500.png");
    EXPECT_EQ(PrintedPagePath("out/printer", 1990, 1, 2, 3, 4, 5), "out/printer-19900102-030405.png");
    EXPECT_EQ(PrintedPagePath("./a.b/printer", 1990, 1, 2, 3, 4, 5), "./a.b/printer-19900102-030405.png");
}

std::vector<std::filesystem::path> PicturesIn(const std::string& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".png") found.push_back(entry.path());
    }
    // The first page's name is the shortest ("x.png" before "x-2.png").
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
    });
    return found;
}

// The printer port keeps what reaches the program's sink for the backend,
// which saves a printout's inked pages as pictures beside the sink.
TEST(PrintedPages, KeptPrinterBytesBecomeOnePicturePerInkedPage) {
    char dir[] = "/tmp/velara-pages-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string sink = std::string(dir) + "/velara.prn";
    SetPrinterPath(sink);
    KeepPrintedBytes(true);
    // Two pages of one band each: ESC "L" with 2 columns whose bytes include
    // 0x0C (pin data, not a form feed), CR, LF, FF; then an empty page.
    const std::uint8_t printout[] = {0x1B, 'L', 2, 0, 0x0C, 0xFF, 0x0D, 0x0A, 0x0C,
                                     0x1B, 'L', 1, 0, 0x81, 0x0D, 0x0A, 0x0C, 0x0D, 0x0A, 0x0C};
    for (std::uint8_t b : printout) ASSERT_EQ(PrinterSend(b) & kPrinterTimeout, 0);
    std::vector<std::uint8_t> kept;
    TakePrintedBytes(kept);
    EXPECT_EQ(kept, std::vector<std::uint8_t>(std::begin(printout), std::end(printout)));
    TakePrintedBytes(kept);
    EXPECT_TRUE(kept.empty());

    SavePrintout(printout, sizeof printout, sink);
    std::vector<std::filesystem::path> pictures = PicturesIn(dir);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].filename().string().rfind("velara-", 0), 0u) << pictures[0];
    EXPECT_NE(pictures[1].filename().string().find("-2.png"), std::string::npos) << pictures[1];

    // A printout with no ink saves nothing.
    for (const auto& p : pictures) std::filesystem::remove(p);
    const std::uint8_t blank[] = {0x02, 0x0D, 0x0A, 0x0C};
    SavePrintout(blank, sizeof blank, sink);
    EXPECT_TRUE(PicturesIn(dir).empty());
    KeepPrintedBytes(false);
    SetPrinterPath("");
    std::filesystem::remove_all(dir);
}

TEST(PrintedPages, CapturedPrinterBytesAreNotKept) {
    char dir[] = "/tmp/velara-pages-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    KeepPrintedBytes(true);
    RedirectPrinter(std::string(dir) + "/capture.prn");
    PrinterSend(0x0C);
    EndPrinterRedirect();
    std::vector<std::uint8_t> kept;
    TakePrintedBytes(kept);
    KeepPrintedBytes(false);
    EXPECT_TRUE(kept.empty());
    std::filesystem::remove_all(dir);
}

// Presenting only the rows that changed must leave the window showing what
// presenting the whole picture shows, with and without the enlarging stage.
TEST(Presenter, ChangedRowsShowWhatTheWholePictureShows) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        Presenter presenter;
        std::string error;
        ASSERT_TRUE(presenter.Open("presenter test", error)) << error;
        SDL_Renderer* renderer = SDL_GetRenderer(presenter.Window());
        ASSERT_NE(renderer, nullptr);
        constexpr int kWidth = 640, kHeight = 480;
        auto picture = [](int seed) {
            std::vector<std::uint32_t> xrgb(kWidth * kHeight);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    xrgb[y * kWidth + x] = ((x * 7 + y * 13 + seed * 101) % 256) * 0x010301u & 0xFFFFFFu;
            return xrgb;
        };
        auto shown = [&](int& width, int& height) {
            SDL_GetRendererOutputSize(renderer, &width, &height);
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
            EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4), 0);
            return pixels;
        };
        // 640x480 shows the picture as it is; 1400x1000 through a 1280x960
        // stage scaled onto 1333x1000.
        for (const auto& [windowWidth, windowHeight] : {std::pair{640, 480}, std::pair{1400, 1000}}) {
            SCOPED_TRACE(windowWidth);
            SDL_SetWindowSize(presenter.Window(), windowWidth, windowHeight);
            const std::vector<std::uint32_t> before = picture(1);
            std::vector<std::uint32_t> after = before;
            const std::vector<std::uint32_t> other = picture(2);
            for (int y : {100, 101, 140, 479})
                std::copy_n(other.begin() + y * kWidth, kWidth, after.begin() + y * kWidth);
            presenter.Present(before.data(), kWidth, kHeight, 0, kHeight);
            presenter.Present(after.data(), kWidth, kHeight, 100, 380);
            int width = 0, height = 0;
            const std::vector<std::uint32_t> byRows = shown(width, height);
            ASSERT_EQ(width, windowWidth);
            presenter.Present(after.data(), kWidth, kHeight, 0, 0);  // nothing changed
            EXPECT_TRUE(shown(width, height) == byRows);
            presenter.ContentsLost();
            presenter.Present(after.data(), kWidth, kHeight, 0, 0);  // all of it again
            const std::vector<std::uint32_t> whole = shown(width, height);
            EXPECT_TRUE(byRows == whole);
            if (windowWidth == kWidth) {
                EXPECT_TRUE(whole == after);
            }
        }
        presenter.Close();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform::sdl
