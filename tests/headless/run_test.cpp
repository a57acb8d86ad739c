/*
 * Tests the headless runner with small programs written against the platform calls. Each test
 * passes a program and a script to RunInChild, which feeds it keys, mouse actions and time. It
 * writes screens, pictures, beeps and printer bytes into the test's own output directory. It
 * returns the program's status, or kScriptFailed with the runner's message in errors. The programs
 * wait in different ways: blocking key reads, frame ticks, or polling loops without ticks. The
 * tests check where in each kind of wait the runner takes the next script line.
 */
#include "platform/headless/headless.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"

namespace {

using namespace platform;
using headless::Program;

// A file that cannot be opened gives an empty string, which some checks compare against.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns the 0-based line of the text without its newline; for "a\nb" and index 1 it gives "b".
std::string Line(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

// Asks for a name, greets, and ends with 0 on 'q' or the code of any other key.
int Greeter(int, char**, char**) {
    SetTextMode();
    ConsoleWrite("Name? ");
    char name[40] = {};
    // The name stops at Enter or after 39 characters, so the 40-byte buffer always keeps a
    // terminating zero.
    for (int n = 0, key; (key = ReadKey()) != kKeyEnter && n < 39; ++n) {
        name[n] = static_cast<char>(key);
        ConsolePutChar(key);
    }
    // Colour 14 on background 1 makes the attribute byte 0x1E that the capture test expects for
    // the greeting.
    SetTextColour(14);
    SetTextBackground(1);
    ConsolePrintf("\r\nHello, %s", name);
    const int key = ReadKey();
    // Any other key becomes the status, so 'x' ends the run with 120 and Esc with 27.
    ExitProcess(key == 'q' ? 0 : key);
}

// Animates a frame counter, polling for keys as a display does; Esc leaves with 4.
int Animator(int, char**, char**) {
    SetTextMode();
    for (int frame = 1;; ++frame) {
        GotoXY(1, 1);
        ConsolePrintf("frame %d", frame);
        // Keys are polled between frame ticks, so Esc can end the program in the middle of a
        // frame.
        for (int star = 0; star < 3000; ++star) {
            if (KeyInQueue() && ReadKey() == kKeyEsc) return 4;
        }
        // The runner takes script lines at each tick, so a text capture sees a whole frame and not
        // a half-drawn one.
        FrameTick();
    }
}

// Waits in a polling loop (keys and mouse, no frame ticks) as the text screens do,
// reporting each button combination and the position of the press.
int MousePoller(int, char**, char**) {
    SetTextMode();
    ConsolePrintf("reset %d\r\n", MouseReset());
    for (;;) {
        while (!KeyInQueue()) {
            int combination = 0;
            // Button bits are gathered until all are released, so a left+right click reads as 3
            // even when the two buttons are reported one after the other.
            for (int held; (held = MouseButtonBits()) != 0;) combination |= held;
            if (combination) {
                int x = 0, y = 0;
                MousePosition(x, y);
                ConsolePrintf("buttons %d at %d,%d\r\n", combination, x, y);
            }
        }
        if (ReadKey() == kKeyEsc) return 0;
    }
}

// Beeps once, prints two bytes and shows the clock, then waits for a key.
int Devices(int, char**, char**) {
    SetTextMode();
    Delay(1);
    for (int hz : {1046, 1318, 1568}) {
        SpeakerTone(hz);
        Delay(25);
    }
    SpeakerOff();
    SetPrinterPath("/nonexistent-directory/velara.prn");  // the capture wins
    PrinterSend(0x1B);
    PrinterSend('@');
    for (;;) {
        // The clock is read again after each key, so the screen shows the virtual time after a
        // script sleep.
        const WallClock now = ReadWallClock();
        GotoXY(1, 1);
        ConsolePrintf("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute,
                      now.second);
        if (ReadKey() == kKeyEsc) return 0;
    }
}

// A graphics display with a label, left with Esc for a text screen that
// waits for a key and ends with its code.
int GraphicsDisplay(int, char**, char**) {
    OpenGraphics(kVga, kVgaHi);
    SetColour(14);
    OutTextXY(100, 100, "Sky Map");
    // Only the last queued key of a frame decides whether to leave.
    for (bool leave = false; !leave; FrameTick()) {
        while (KeyInQueue()) leave = ReadKey() == kKeyEsc;
    }
    EndGraphics();
    ConsoleWrite("menu");
    // The text screen's key is the status, so 'm' ends the run with 109.
    return ReadKey();
}

// The count lives outside the handler, so a press taken while the handler runs finds the count
// raised.
int breaks = 0;
// The interrupt key's handler of the program: shows a message, waits 3 s the
// first time only, and ends as the interrupt key does.
void OnBreak() {
    // The count is raised before any platform call. A second press taken at the first StderrPrintf
    // runs the handler again with breaks at 2, so "break 1" is never printed.
    ++breaks;
    StderrPrintf("break %d at %lld ms\n", breaks, static_cast<long long>(MonotonicMs()));
    if (breaks == 1) Delay(3000);
    StderrPrintf("ending after %d at %lld ms\n", breaks, static_cast<long long>(MonotonicMs()));
    // The runs expect status 130 from this.
    AbortOnBreak();
}

int Interruptible(int, char**, char**) {
    SetBreakHandler(OnBreak);
    SetTextMode();
    ConsoleWrite("ready");
    // The program only blocks on keys, so the interrupt key is its only way to end.
    for (;;) ReadKey();
}

// Each test gets an output directory under the test temporary directory, named after the test. Run
// replaces only the script, so a test may set other options, such as the mouse or the clock,
// before it runs.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        out = ::testing::TempDir() + "velara_headless_" + info->name();
        mkdir(out.c_str(), 0755);
        options.outDir = out;
    }
    int Run(const std::string& script, const Program& program) {
        options.script = script;
        return headless::RunInChild(options, program, {}, {}, &errors);
    }
    std::string out;
    headless::Options options;
    std::string errors;
};

// The "attrs" capture holds 25 text rows, a blank line, then one hex pair per cell. Row 26 starts
// 070707 for grey on black. Row 27 holds ten 1E pairs for "Hello, Ada", then 07.
TEST_F(RunTest, TypedKeysReachTheProgramAndTheScreenIsCaptured) {
    EXPECT_EQ(Run("wait \"Name?\"\n"
                  "keys Ada<Enter>\n"
                  "wait \"Hello, Ada\"\n"
                  "text screen.txt attrs\n"
                  "keys q\n"
                  "expect-exit 0\n",
                  Greeter),
              0)
        << errors;
    const std::string screen = Slurp(out + "/screen.txt");
    EXPECT_EQ(Line(screen, 0), "Name? Ada");
    EXPECT_EQ(Line(screen, 1), "Hello, Ada");
    EXPECT_EQ(Line(screen, 2), "");
    EXPECT_EQ(Line(screen, 25), "");  // the blank line before the attributes
    EXPECT_EQ(Line(screen, 26).substr(0, 6), "070707");
    EXPECT_EQ(Line(screen, 27).substr(0, 22), "1E1E1E1E1E1E1E1E1E1E07");
}

TEST_F(RunTest, TheProgramsStatusIsTheRunsStatus) {
    // An empty name and then 'x' gives status 120; Esc gives 27.
    EXPECT_EQ(Run("keys <Enter>\nkeys x\n", Greeter), 'x') << errors;
    EXPECT_EQ(Run("keys <Enter>\nkeys <Esc>\nexpect-exit 27\n", Greeter), 27) << errors;
}

TEST_F(RunTest, AFailedScriptEndsWithStatus3AndNamesItsLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each case fails at the named script line with status kScriptFailed, and the message is
    // prefixed "velara-script: script:N". In the third case 'z' is 122.
    const Case cases[] = {
        {"keys Bo<Enter>\nwait \"Goodbye\"\n",
         "script:2: wait \"Goodbye\": the program waits for a key and the text is not shown"},
        {"keys Bo<Enter>\n", "script:1: the program waits for a key after the last line of the script"},
        {"keys Bo<Enter>\nkeys z\nexpect-exit 0\n", "script:3: expect-exit 0: the program ended with status 122, not 0"},
        {"keys <Enter>\nkeys q\nwait \"more\"\n",
         "script:3: wait \"more\": the program ended with status 0 before this line"},
        {"keys <Enter>\nexpect-exit 0\n",
         "script:2: expect-exit 0: the program waits for a key instead of ending with status 0"},
        {"keys 1\nfrobnicate\n", "script:2: unknown command 'frobnicate': frobnicate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script, Greeter), headless::kScriptFailed);
        EXPECT_NE(errors.find(std::string("velara-script: ") + c.message), std::string::npos) << errors;
    }
}

// The system keeps only the low 8 bits of a status, so -1 arrives as 255. expect-exit accepts both
// spellings.
TEST_F(RunTest, ExitStatusesCompareAsTheSystemSeesThem) {
    const Program endsWithMinusOne = [](int, char**, char**) -> int { ExitProcess(-1); };
    EXPECT_EQ(Run("expect-exit -1\n", endsWithMinusOne), 255) << errors;
    EXPECT_EQ(Run("expect-exit 255\n", endsWithMinusOne), 255) << errors;
}

TEST_F(RunTest, AnimatedDisplaysTakeScriptLinesAtTheirFrameTicks) {
    EXPECT_EQ(Run("wait \"frame 3\"\n"
                  "text a.txt\n"
                  "sleep 10\n"
                  "text b.txt\n"
                  "keys <Esc>\n"
                  "expect-exit 4\n",
                  Animator),
              4)
        << errors;
    // a.txt is captured at the end of frame 3; after sleep 10 the next capture is taken at the end
    // of frame 4.
    EXPECT_EQ(Line(Slurp(out + "/a.txt"), 0), "frame 3");  // a whole frame, captured at its end
    EXPECT_EQ(Line(Slurp(out + "/b.txt"), 0), "frame 4");
}

TEST_F(RunTest, AWaitInAnAnimationGivesUpAfter1000Frames) {
    // "frame 0" never appears, so the wait gives up. "frame 2" is found, but the program is still
    // animating when the script ends, which also fails.
    EXPECT_EQ(Run("wait \"frame 0\"\n", Animator), headless::kScriptFailed);
    EXPECT_NE(errors.find("script:1: wait \"frame 0\": the text was not shown within 1000 frames"), std::string::npos)
        << errors;
    EXPECT_EQ(Run("wait \"frame 2\"\n", Animator), headless::kScriptFailed);
    EXPECT_NE(errors.find("script:1: the program still runs after the last line"), std::string::npos) << errors;
}

TEST_F(RunTest, GraphicsTextsAreWaitedForAndThePictureIsSnapped) {
    EXPECT_EQ(Run("wait \"Sky Map\"\n"
                  "snap sky.png\n"
                  "keys <Esc>\n"
                  "wait \"menu\"\n"
                  "keys m\n"
                  "expect-exit 109\n",
                  GraphicsDisplay),
              'm')
        << errors;
    const std::string png = Slurp(out + "/sky.png");
    ASSERT_GE(png.size(), 24u);
    // In a PNG, bytes 16 to 23 hold the big-endian width and height: 0x280 is 640 and 0x1E0 is
    // 480.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xE0", 8));  // 640 x 480
    EXPECT_EQ(Run("wait \"Sky Map!\"\n", GraphicsDisplay), headless::kScriptFailed);
    EXPECT_NE(errors.find("within 1000 frames"), std::string::npos) << errors;
    // When a wait fails in graphics mode, failure.txt lists the texts drawn with OutTextXY.
    EXPECT_EQ(Slurp(out + "/failure.txt"), "graphics texts shown:\nSky Map\n");
}

TEST_F(RunTest, ClicksAreHeldUntilAPollingLoopHasReadThem) {
    // The expected positions are rounded down to multiples of 8. 237,71 reads back as 232,64; the
    // motion of 100 gives 337, read as 336.
    EXPECT_EQ(Run("wait \"reset 3\"\n"
                  "mouse move 237 71\n"
                  "mouse click left+right\n"
                  "wait \"buttons 3 at 232,64\"\n"
                  "mouse motion 100 0\n"
                  "mouse click centre\n"
                  "wait \"buttons 4 at 336,64\"\n"
                  "wait \"never shown\"\n",
                  MousePoller),
              headless::kScriptFailed);
    // Each click is reported once, whole; the last wait gives up in the polling loop.
    EXPECT_NE(errors.find("script:8: wait \"never shown\": the text was not shown within 1000 frames"),
              std::string::npos)
        << errors;
    // failure.txt holds the text screen, and its third line is the last click reported.
    EXPECT_EQ(Line(Slurp(out + "/failure.txt"), 2), "buttons 4 at 336,64");
}

TEST_F(RunTest, WithoutAMouseResetAnswersMinusOne) {
    // Without a mouse, MouseReset answers -1 and any mouse line fails the script.
    options.mouse = false;
    EXPECT_EQ(Run("wait \"reset -1\"\nkeys <Esc>\n", MousePoller), 0) << errors;
    EXPECT_EQ(Run("mouse click left\n", MousePoller), headless::kScriptFailed);
    EXPECT_NE(errors.find("script:1: mouse line, but the run has no mouse"), std::string::npos) << errors;
}

TEST_F(RunTest, TonesPrinterBytesAndVirtualTimeAreCaptured) {
    // The sleep of 61000 ms moves 23:59:00 on the last day of 1999 to 00:00:01 on the first day of
    // 2000. The key x makes the program show the new time.
    options.clock = WallClock{1999, 12, 31, 23, 59, 0};
    EXPECT_EQ(Run("wait \"1999-12-31 23:59:00\"\n"
                  "sleep 61000\n"
                  "keys x\n"
                  "wait \"2000-01-01 00:00:01\"\n"
                  "snap screen.png\n"
                  "keys <Esc>\n",
                  Devices),
              0)
        << errors;
    // beeps.log holds one line per tone: its frequency and the length of the Delay that follows
    // it.
    EXPECT_EQ(Slurp(out + "/beeps.log"), "1046 25\n1318 25\n1568 25\n");
    EXPECT_EQ(Slurp(out + "/printer.prn"), "\x1B@");
    const std::string png = Slurp(out + "/screen.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // 0x190 is 400, so the text screen is snapped at 640 x 400.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x90", 8));  // 640 x 400
}

TEST_F(RunTest, TheInterruptKeyRunsTheProgramsHandlerAgainWhenPressedTwice) {
    // The first handler's Delay(3000) moves the virtual clock from 0 to 3000 ms before the program
    // ends with 130.
    EXPECT_EQ(Run("wait \"ready\"\nkeys <Ctrl-C>\nexpect-exit 130\n", Interruptible), 130) << errors;
    EXPECT_NE(errors.find("break 1 at 0 ms\nending after 1 at 3000 ms\n"), std::string::npos) << errors;
    // The second press is taken at the handler's first platform call: no wait.
    EXPECT_EQ(Run("wait \"ready\"\nkeys <Ctrl-C><Ctrl-C>\nexpect-exit 130\n", Interruptible), 130) << errors;
    EXPECT_NE(errors.find("break 2 at 0 ms\nending after 2 at 0 ms\n"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("break 1"), std::string::npos) << errors;
}

}  // namespace
