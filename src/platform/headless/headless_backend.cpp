/*
 * Drives a scripted run of the program. The device layer calls Pump when the program polls or
 * blocks for input, and FrameTick on each frame, and each of these calls gives the script a turn
 * in RunLines. A turn runs every wait and capture line that can finish at once, then at most one
 * input or sleep line, so the program reacts to each input before the next. Time is virtual:
 * ticks_ and the clock measure how long the current line has been pending, and a wait that cannot
 * be met fails the run. Finish checks the program's end against an expect-exit line, and both
 * Finish and Fail leave through End, which writes the captures before exiting.
 */
#include "platform/headless/headless_backend.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/adapter.h"
#include "platform/break_state.h"
#include "platform/cp437_unicode.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/png_writer.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/headless/text_dump.h"

namespace headless {

namespace {

// Pumps of a polling loop without a frame tick after which the program is
// taken as waiting (each pump stands for many polls).
constexpr int kPollingPumps = 1024;
// Ticks that a pending line may take before WaitedTooLong reports it; a tick is a frame or
// kPollingPumps polling pumps.
constexpr long kWaitFrames = 1000;
// Virtual milliseconds a pending line may take; Sleep calls and sleep lines advance this clock, so
// it does not follow real time.
constexpr std::int64_t kWaitMs = 10000;

}  // namespace

// The mouse is attached before the backend is installed. The printer is redirected into the output
// directory only when there is one.
HeadlessBackend::HeadlessBackend(const Options& options, std::vector<ScriptLine> lines, bool inChild)
    : options_(options), lines_(std::move(lines)), inChild_(inChild), clock_(options.clock) {
    platform::MouseAttach(options.mouse);
    if (!options_.outDir.empty()) platform::RedirectPrinter(CapturePath("printer.prn"));
    platform::InstallBackend(this);
}

// A blocking pump means the program waits for a key, so the script runs at once. Polling pumps are
// counted instead: for example, the 1024th pump with no FrameTick in between counts as one tick
// and gives the script a Polling turn.
void HeadlessBackend::Pump(bool blocking) {
    ReleaseClickOnceRead();
    if (blocking) {
        RunLines(Occasion::Blocked);
        return;
    }
    if (++pumpsSinceTick_ >= kPollingPumps) {
        pumpsSinceTick_ = 0;
        ++ticks_;
        RunLines(Occasion::Polling);
    }
}

// The frame restarts the polling count, so only pumps between frames can add extra ticks.
void HeadlessBackend::FrameTick() {
    ReleaseClickOnceRead();
    pumpsSinceTick_ = 0;
    ++ticks_;
    RunLines(Occasion::Frame);
}

// The clock is advanced instead of sleeping, so a program's delays cost no real time; zero and
// negative values change nothing.
void HeadlessBackend::Sleep(int milliseconds) {
    if (milliseconds > 0) clock_.Advance(milliseconds);
}

// Closes the tone that was sounding and logs it with its virtual length; frequency 0 is silence
// and is never logged. For example, Tone(440) at 100 ms followed by Tone(0) at 350 ms logs 440 for
// 250 ms.
void HeadlessBackend::Tone(int frequencyHz) {
    if (toneHz_ != 0) tones_.emplace_back(toneHz_, clock_.ElapsedMs() - toneStartMs_);
    toneHz_ = frequencyHz;
    toneStartMs_ = clock_.ElapsedMs();
}

// A scripted click stays pressed until the program has read the buttons, so a program that polls
// the mouse cannot miss it; the buttons are released only after that read.
void HeadlessBackend::ReleaseClickOnceRead() {
    if (clickHeld_ && platform::MouseButtonsRead()) {
        platform::MouseSetButtons(0);
        clickHeld_ = false;
    }
}

// Moves to the next line and restarts both timeouts from the current tick and virtual time.
void HeadlessBackend::NextLine() {
    ++next_;
    lineStartTick_ = ticks_;
    lineStartMs_ = clock_.ElapsedMs();
}

// True once the current line has waited 1000 ticks or 10000 virtual milliseconds, whichever comes
// first.
bool HeadlessBackend::WaitedTooLong() const {
    return ticks_ - lineStartTick_ >= kWaitFrames || clock_.ElapsedMs() - lineStartMs_ >= kWaitMs;
}

// In text mode the console rows are searched; with graphics open, the match is a substring of any
// text the program has drawn.
bool HeadlessBackend::TextShown(const std::string& cp437) const {
    if (!platform::GraphicsOpen()) return TextOnScreen(cp437);
    for (const char* shown : platform::ShownTexts()) {
        if (std::strstr(shown, cp437.c_str())) return true;
    }
    return false;
}

// Names that are absolute, or runs without an output directory, keep the name as written;
// otherwise "a.png" becomes outDir/a.png.
std::string HeadlessBackend::CapturePath(const std::string& name) const {
    if (options_.outDir.empty() || name.empty() || name[0] == '/') return name;
    return options_.outDir + "/" + name;
}

void HeadlessBackend::RunLines(Occasion occasion) {
    // A pending interrupt key is the program's to handle first; and the
    // script's own captures never run the script again.
    if (running_ || platform::detail::pendingBreaks.load() != 0) return;
    running_ = true;
    for (;;) {
        if (next_ >= lines_.size()) {
            AwaitEnd(occasion, nullptr);
            break;
        }
        const ScriptLine& line = lines_[next_];
        // A wait that is met moves on within the same turn, so a following capture sees the same
        // screen.
        if (line.command == Command::Wait) {
            if (TextShown(line.text)) {
                NextLine();
                continue;
            }
            // A program blocked on a key shows nothing new until a key comes, and only a later
            // script line could supply one, so the wait can never be met.
            if (occasion == Occasion::Blocked) Fail("the program waits for a key and the text is not shown");
            if (WaitedTooLong()) Fail("the text was not shown within 1000 frames or 10 s");
            break;
        }
        if (line.command == Command::Text || line.command == Command::Snap) {
            const std::string path = CapturePath(line.text);
            bool written = false;
            if (line.command == Command::Text) {
                std::ofstream out(path, std::ios::binary);
                out << TextScreenUtf8(line.attributes);
                // The result of the flush tells whether the whole dump reached the file.
                written = static_cast<bool>(out.flush());
            } else {
                std::vector<std::uint32_t> pixels;
                int width = 0, height = 0;
                platform::RenderPicture(pixels, width, height, true);
                written = platform::WritePng(path, pixels, width, height);
            }
            if (!written) Fail("cannot write " + path);
            NextLine();
            continue;
        }
        // The expect-exit line stays current, so that Finish finds it when the program ends.
        if (line.command == Command::ExpectExit) {
            AwaitEnd(occasion, &line);
            break;
        }
        // Input and time: done, then the program has its turn.
        switch (line.command) {
        case Command::Keys:
            for (const KeyStroke& key : line.keys) {
                if (key.kind == KeyStroke::Break) {
                    // The interrupt key goes through RaiseBreak rather than the key queue; the
                    // pending-break check above then holds off the script until the program has
                    // handled it.
                    platform::RaiseBreak();
                } else if (key.kind == KeyStroke::Extended) {
                    platform::PushExtendedKey(key.value);
                } else {
                    platform::PushKey(key.value);
                }
            }
            break;
        case Command::MouseMove: platform::MouseMoveTo(line.first, line.second); break;
        case Command::MouseMotion: platform::MouseMoveBy(line.first, line.second); break;
        case Command::MouseClick:
            // The bits come from ParseButtons (1 left, 2 right, 4 centre); ReleaseClickOnceRead
            // clears them later.
            platform::MouseSetButtons(line.first);
            clickHeld_ = true;
            break;
        case Command::Sleep: clock_.Advance(line.first); break;
        default: break;
        }
        // After an input or sleep line the turn ends, so the program acts on it before the script
        // goes on.
        NextLine();
        break;
    }
    running_ = false;
}

// Does not advance the script. It fails the run when the program is blocked on a key or has run
// too long; otherwise it returns and lets the program keep running.
void HeadlessBackend::AwaitEnd(Occasion occasion, const ScriptLine* expectExit) {
    const std::string what = expectExit ? "instead of ending with status " + std::to_string(expectExit->first)
                                        : "after the last line of the script";
    if (occasion == Occasion::Blocked) Fail("the program waits for a key " + what);
    if (WaitedTooLong()) Fail("the program still runs " + what);
}

// The status is compared in its low 8 bits, as a process exit status holds. For example, status
// 256 matches expect-exit 0, and expect-exit -1 matches status 255.
void HeadlessBackend::Finish(int status) {
    const int shown = status & 0xFF;
    // With every line done, any status is accepted.
    if (next_ >= lines_.size()) End(status);
    const ScriptLine& line = lines_[next_];
    // Any other line still pending means the program ended before the script finished.
    if (line.command != Command::ExpectExit) {
        Fail("the program ended with status " + std::to_string(shown) + " before this line");
    }
    if (shown != (line.first & 0xFF)) {
        Fail("the program ended with status " + std::to_string(shown) + ", not " + std::to_string(line.first));
    }
    End(status);
}

// The printer is flushed on every end; the tone log is written only when there is an output
// directory.
void HeadlessBackend::WriteCaptures() {
    platform::FlushPrinter();
    if (options_.outDir.empty()) return;
    Tone(0);  // a tone still sounding ends with the run
    std::ofstream log(CapturePath("beeps.log"));
    for (const auto& [hz, ms] : tones_) log << hz << ' ' << ms << '\n';
}

// stdio is flushed first because _exit does not flush it. In a forked test child, _exit skips the
// exit handlers copied from the parent.
void HeadlessBackend::End(int status) {
    WriteCaptures();
    std::fflush(nullptr);
    if (inChild_) _exit(status & 0xFF);
    std::exit(status & 0xFF);
}

// The message names the script and the pending line with its source. When the script is used up,
// it names the last line's number instead.
void HeadlessBackend::Fail(const std::string& why) {
    std::string where = options_.scriptName;
    if (next_ < lines_.size()) {
        where += ":" + std::to_string(lines_[next_].number) + ": " + lines_[next_].source;
    } else if (!lines_.empty()) {
        where += ":" + std::to_string(lines_.back().number);
    }
    std::fprintf(stderr, "velara-script: %s: %s\n", where.c_str(), why.c_str());
    if (!options_.outDir.empty()) {
        // What the program showed, to see why.
        const std::string path = CapturePath("failure.txt");
        std::ofstream out(path, std::ios::binary);
        if (platform::GraphicsOpen()) {
            out << "graphics texts shown:\n";
            for (const char* shown : platform::ShownTexts()) {
                // Drawn texts are kept as code page 437 bytes and are converted one byte at a time
                // for the UTF-8 file.
                for (const char* c = shown; *c; ++c) out << platform::Cp437ToUtf8(static_cast<std::uint8_t>(*c));
                out << '\n';
            }
        } else {
            out << TextScreenUtf8(true);
        }
        std::fprintf(stderr, "velara-script: the screen at the failure is in %s\n", path.c_str());
    }
    // Every failure ends with kScriptFailed, whatever the program's own state.
    End(kScriptFailed);
}

}  // namespace headless
