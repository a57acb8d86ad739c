// The backend of the headless PC: runs the script's lines at the program's
// waits, keeps virtual time, logs tones, ends the run with the right status.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/headless/virtual_clock.h"

namespace headless {

class HeadlessBackend final : public platform::Backend {
public:
    // Installs itself. inChild: the run is a child process of a test, which
    // ends without running the parent's exit handlers.
    HeadlessBackend(const Options& options, std::vector<ScriptLine> lines, bool inChild);

    void Pump(bool blocking) override;
    void FrameTick() override;
    void ModeChanged() override {}
    platform::WallClock Now() override { return clock_.Now(); }
    std::int64_t MonotonicMs() override { return clock_.ElapsedMs(); }
    void Sleep(int milliseconds) override;
    void Tone(int frequencyHz) override;
    int RunShell() override { return 0; }  // as if the user left the shell at once
    void Finish(int status) override;

    // Ends the process with the status after writing the captures.
    [[noreturn]] void End(int status);

private:
    // Why the script gets its turn.
    enum class Occasion { Blocked, Polling, Frame };

    void RunLines(Occasion occasion);
    void NextLine();
    // Shared by the end of the script and expect-exit: the program should end.
    void AwaitEnd(Occasion occasion, const ScriptLine* expectExit);
    bool WaitedTooLong() const;
    bool TextShown(const std::string& cp437) const;
    std::string CapturePath(const std::string& name) const;
    void ReleaseClickOnceRead();
    void WriteCaptures();
    [[noreturn]] void Fail(const std::string& why);

    Options options_;
    std::vector<ScriptLine> lines_;
    bool inChild_;
    VirtualClock clock_;
    std::size_t next_ = 0;           // the line to run next
    long ticks_ = 0;                 // frame ticks and long polling loops
    long lineStartTick_ = 0;         // ticks_ when the current line was reached
    std::int64_t lineStartMs_ = 0;   // virtual time then
    int pumpsSinceTick_ = 0;
    bool running_ = false;           // guards against the script's own captures pumping
    bool clickHeld_ = false;
    int toneHz_ = 0;
    std::int64_t toneStartMs_ = 0;
    std::vector<std::pair<int, std::int64_t>> tones_;  // frequency, duration
};

}  // namespace headless
