#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/adapter.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/sdl/key_translate.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/printed_pages.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/screen_dump.h"
#include "platform/sdl/square_wave.h"
#include "platform/sdl/terminal_shell.h"

namespace platform {

namespace {

using sdl::KeyActionKind;

// Blinking text and the text cursor change phase every 250 ms (2 Hz).
constexpr std::int64_t kBlinkHalfPeriodUs = 250'000;
// A blocking pump returns at least this often, so that the caller can look
// at interrupts raised outside the window (SIGINT on the terminal).
constexpr std::int64_t kBlockingSliceUs = 100'000;
// A polling loop that reaches no frame tick for this many pumps (about
// 260,000 key polls) and has seen no input for a while is the program
// waiting: each further empty pump then waits for an event, up to a few
// display refreshes, instead of spinning a core (an event ends the wait at
// once).
constexpr int kIdlePumps = 1024;
constexpr std::int64_t kIdleAfterUs = 100'000;
constexpr int kIdleWaitMinMs = 2;
constexpr int kIdleWaitRefreshes = 3;
constexpr std::int64_t kPrintoutDoneUs = 1'000'000;
// A click whose release comes before the program has looked at the buttons
// is held down until it has, but no longer than this.
constexpr std::int64_t kClickHoldUs = 250'000;
// A pause at least this long opens the sound output while it waits, so that
// start-up does not wait for it (the title screen's pauses are longer).
constexpr int kOpenSpeakerInPauseMs = 250;

// What the last presentation showed; a difference means presenting again.
struct ShownState {
    bool graphics = false;
    std::uint64_t framebufferGeneration = 0;
    std::uint64_t consoleGeneration = 0;
    bool blinkVisible = true;
    bool mouseCursorShown = false;
    std::uint64_t mouseMoves = 0;

    bool operator==(const ShownState&) const = default;
};

class SdlBackendImpl final : public SdlBackend {
public:
    bool Open(std::string& error);
    // The window opens at the first screen mode the program sets.
    void OpenLater();

    void Pump(bool blocking) override;
    void SavePrintoutWhenDone(bool now);
    void FrameTick() override;
    void ModeChanged() override;
    WallClock Now() override;
    std::int64_t MonotonicMs() override { return NowUs() / 1000; }
    void Sleep(int milliseconds) override;
    void Tone(int frequencyHz) override { speaker_.SetTone(frequencyHz); }  // opens the output once
    int RunShell() override;
    void Finish(int status) override;

    void PresentNow() override;
    const char* VideoDriver() const override;
    bool Paced() const override { return paced_; }
    void SetPaced(bool paced) override { paced_ = paced; }

private:
    std::int64_t NowUs() const {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now() - start_).count();
    }
    bool BlinkVisible(std::int64_t nowUs) const { return (nowUs / kBlinkHalfPeriodUs) % 2 == 0; }
    ShownState CurrentState(std::int64_t nowUs) const;

    void OpenNowOrExit();
    void ReadTerminalKey();
    void SyncMouseToPointer();
    void FollowProgramMouseSets();
    void DrainEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void MoveMouse(int windowX, int windowY);
    void SetButton(int bit, bool down);
    void ReleaseHeldButtons(std::int64_t nowUs);
    void MaybePresent();
    void Render(const ShownState& state, std::int64_t nowUs);
    void PresentDue(std::int64_t nowUs);
    void WaitUntil(std::int64_t targetUs);

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    sdl::Presenter presenter_;
    sdl::SquareWaveSpeaker speaker_;
    bool open_ = false;
    bool openLater_ = false;   // not open yet: opens at the first mode change
    bool closing_ = false;     // the close button was pressed: end without showing more
    bool rendering_ = false;

    std::vector<std::uint32_t> picture_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    PictureMemory pictureMemory_;  // what picture_ was rendered from
    ShownState shown_;
    bool windowDirty_ = true;  // the window needs the picture again (exposed, resized)
    std::int64_t periodUs_ = 16'667;
    std::int64_t lastPresentUs_ = -1'000'000;
    // Presentations keep to a schedule one refresh apart, so that however
    // often the program asks they come no more often than the display shows.
    std::int64_t nextPresentUs_ = 0;
    // Where the last pause was due to end: back-to-back pauses keep to their
    // schedule, so the drawing between them does not stretch an animation.
    std::int64_t pauseEndUs_ = -1'000'000'000;
    std::int64_t lastTickUs_ = 0;
    std::uint64_t printedSeen_ = 0;    // printer bytes counted at the last look
    std::uint64_t printedSaved_ = 0;   // ... when the last printout was saved
    std::int64_t printedAtUs_ = 0;     // when the count last moved
    std::vector<std::uint8_t> printed_;
    int pumpsSinceTick_ = 0;           // non-blocking pumps since the last frame tick
    std::int64_t lastActivityUs_ = 0;  // last input or frame tick
    bool paced_ = true;

    bool inputArrived_ = false;   // a key, button or interrupt since the wait began
    std::uint64_t breaksRaised_ = 0;

    bool mouseSynced_ = false;    // the driver position follows the pointer
    int mouseX_ = 0, mouseY_ = 0; // last pointer position in driver coordinates
    std::uint64_t mouseMoves_ = 0;
    std::uint64_t mouseSetsSeen_ = 0;  // program's position sets followed so far
    int buttons_ = 0;             // held on the desktop's mouse
    int heldButtons_ = 0;         // released there, still held for the program
    std::int64_t heldSinceUs_ = 0;
};

bool SdlBackendImpl::Open(std::string& error) {
    // The terminal's interrupt key is the platform's business, not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    bool initialised = false;
    {
        sdl::QuietStderr quiet;
        initialised = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    if (!initialised) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drawing off screen, where nobody
    // would see the program; that driver only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        (requested == nullptr || SDL_strcasecmp(requested, driver) != 0)) {
        SDL_Quit();
        error = "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)";
        return false;
    }
    if (!presenter_.Open("VELARA", error)) {
        SDL_Quit();
        return false;
    }
    open_ = true;
    periodUs_ = 1'000'000 / std::max(1, presenter_.RefreshHz());
    // The PC's own pointer (the text-mode block, the displays' arrow) is the
    // only one shown over the window.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    MouseAttach(true);
    MouseFollowHostPointer(true);
    mouseSetsSeen_ = MousePositionSets();
    // The sound output opens during the first long pause (the title screen's),
    // or at the first tone before that: opening takes ~100 ms.
    KeepPrintedBytes(true);
    return true;
}

void SdlBackendImpl::OpenLater() {
    openLater_ = true;
    // The mouse is there from the start, as the program detects it before
    // the first mode change.
    MouseAttach(true);
    MouseFollowHostPointer(true);
}

void SdlBackendImpl::OpenNowOrExit() {
    if (!openLater_ || open_) return;
    openLater_ = false;
    std::string error;
    if (!Open(error)) {
        std::fprintf(stderr, "velara: %s\n", error.c_str());
        std::fflush(stderr);
        std::exit(1);
    }
}

// Before the window opens, a key the program waits for (the usage text's
// "Press any key") comes from the terminal, one key without Enter; an end of
// input counts as Enter. Returns after a slice without a key, so that the
// caller can look at the interrupt key.
void SdlBackendImpl::ReadTerminalKey() {
    constexpr int kSliceMs = 100;
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&in, 1, kSliceMs);
    if (ready > 0) {
        unsigned char c = 0;
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        PushKey(n == 1 && c != '\n' ? c : 13);
    } else if (ready < 0 && errno != EINTR) {
        PushKey(13);
    }
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

WallClock SdlBackendImpl::Now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return WallClock{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec};
}

ShownState SdlBackendImpl::CurrentState(std::int64_t nowUs) const {
    ShownState state;
    state.graphics = GraphicsOpen();
    if (state.graphics) {
        state.framebufferGeneration = FramebufferGeneration();
    } else {
        // The text screen also changes with the blink phase and the mouse cursor.
        state.consoleGeneration = ConsoleGeneration();
        // The blink phase matters only while something on the screen blinks.
        state.blinkVisible = !PictureBlinks() || BlinkVisible(nowUs);
        state.mouseCursorShown = MouseCursorShown();
        if (state.mouseCursorShown) state.mouseMoves = mouseMoves_;
    }
    return state;
}

void SdlBackendImpl::Render(const ShownState& state, std::int64_t nowUs) {
    // Reading the screen may poll the devices, which may pump again: not now.
    rendering_ = true;
    const RowSpan changed =
        RenderChangedPicture(picture_, pictureWidth_, pictureHeight_, state.blinkVisible, pictureMemory_);
    rendering_ = false;
    // A frame that left every pixel as it was (the stars moved less than a
    // pixel) needs no presenting unless the window lost its picture.
    if (changed.count > 0 || windowDirty_)
        presenter_.Present(picture_.data(), pictureWidth_, pictureHeight_, changed.first, changed.count);
    shown_ = state;
    windowDirty_ = false;
    lastPresentUs_ = nowUs;
    // One refresh after the last due time; after a stall, not sooner than
    // half a refresh from now.
    nextPresentUs_ = std::max(nextPresentUs_ + periodUs_, nowUs + periodUs_ / 2);
}

void SdlBackendImpl::MaybePresent() {
    if (!open_ || rendering_ || closing_) return;
    const std::int64_t now = NowUs();
    if (now < nextPresentUs_) return;
    PresentDue(now);
}

void SdlBackendImpl::PresentDue(std::int64_t nowUs) {
    ShownState state = CurrentState(nowUs);
    if (!windowDirty_ && state == shown_) return;
    Render(state, nowUs);
}

void SdlBackendImpl::PresentNow() {
    OpenNowOrExit();
    if (!open_ || closing_) return;
    const std::int64_t now = NowUs();
    Render(CurrentState(now), now);
}

void SdlBackendImpl::DrainEvents() {
    if (!open_) return;
    ReleaseHeldButtons(NowUs());
    FollowProgramMouseSets();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// The program placed the mouse (on the arrow it moved): the host's pointer
// goes there too, when it is over the window.
void SdlBackendImpl::FollowProgramMouseSets() {
    const std::uint64_t sets = MousePositionSets();
    if (sets == mouseSetsSeen_) return;
    mouseSetsSeen_ = sets;
    if (SDL_GetMouseFocus() == nullptr) return;
    int x = 0, y = 0;
    MouseCursorPlace(x, y);
    int width = 640, height = 200;
    if (GraphicsOpen()) {
        width = ScreenWidth();
        height = ScreenHeight();
    }
    int windowX = 0, windowY = 0;
    presenter_.ScreenToWindow(x, y, width, height, windowX, windowY);
    presenter_.WarpPointer(windowX, windowY);
}

// The driver position from where the host's pointer is now, when it is over
// the window (a new mode has new coordinates).
void SdlBackendImpl::SyncMouseToPointer() {
    if (SDL_GetMouseFocus() == nullptr) return;
    int windowX = 0, windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    MoveMouse(windowX, windowY);
}

void SdlBackendImpl::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // The close button ends the program as the interrupt key does, at
        // once: the window goes, and the break handler's pause is skipped.
        closing_ = true;
        presenter_.Hide();
        RaiseBreak();
        ++breaksRaised_;
        inputArrived_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_ENTER:
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Buttons released outside the window would otherwise stay down.
            buttons_ = 0;
            MouseSetButtons(heldButtons_);
            break;
        default:
            windowDirty_ = true;  // exposed, resized, restored...
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        presenter_.ContentsLost();
        windowDirty_ = true;
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
    case SDL_TEXTINPUT: {
        int codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
        int count = sdl::TextToCp437(event.text.text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
        for (int i = 0; i < count; ++i) PushKey(codes[i]);
        if (count > 0) inputArrived_ = true;
        break;
    }
    case SDL_MOUSEMOTION:
        MoveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        MoveMouse(event.button.x, event.button.y);
        int bit = event.button.button == SDL_BUTTON_LEFT    ? 1
                  : event.button.button == SDL_BUTTON_RIGHT ? 2
                  : event.button.button == SDL_BUTTON_MIDDLE ? 4
                                                             : 0;
        if (bit != 0) SetButton(bit, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    default:
        break;
    }
}

void SdlBackendImpl::HandleKeyDown(const SDL_KeyboardEvent& key) {
    sdl::KeyAction action = sdl::TranslateKeyDown(key.keysym.sym, key.keysym.mod, key.repeat != 0);
    switch (action.kind) {
    case KeyActionKind::None:
        break;
    case KeyActionKind::Code:
        PushKey(action.code);
        inputArrived_ = true;
        break;
    case KeyActionKind::Extended:
        PushExtendedKey(action.code);
        inputArrived_ = true;
        break;
    case KeyActionKind::Break:
        RaiseBreak();
        ++breaksRaised_;
        inputArrived_ = true;
        break;
    case KeyActionKind::ToggleFullscreen:
        presenter_.ToggleFullscreen();
        windowDirty_ = true;
        break;
    case KeyActionKind::TogglePacing:
        paced_ = !paced_;
        break;
    }
}

// The pointer's place on the emulated screen, in the driver's coordinates
// (640x200 in text mode, screen pixels in graphics), kept on the screen: the
// driver position is where the host's pointer is, one for one.
void SdlBackendImpl::MoveMouse(int windowX, int windowY) {
    int width = 640, height = 200;
    if (GraphicsOpen()) {
        width = ScreenWidth();
        height = ScreenHeight();
    }
    int x = 0, y = 0;
    presenter_.WindowToScreen(windowX, windowY, width, height, x, y);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    if (mouseSynced_ && x == mouseX_ && y == mouseY_) return;
    MouseMoveTo(x, y);
    mouseSynced_ = true;
    mouseX_ = x;
    mouseY_ = y;
    ++mouseMoves_;
}

void SdlBackendImpl::SetButton(int bit, bool down) {
    if (down) {
        buttons_ |= bit;
        heldButtons_ &= ~bit;
        inputArrived_ = true;
    } else {
        buttons_ &= ~bit;
        // A quick click may come and go between two looks of the program:
        // keep the button down until the program has seen it.
        if (!MouseButtonsRead()) {
            heldButtons_ |= bit;
            heldSinceUs_ = NowUs();
        }
    }
    MouseSetButtons(buttons_ | heldButtons_);
}

void SdlBackendImpl::ReleaseHeldButtons(std::int64_t nowUs) {
    if (heldButtons_ == 0) return;
    if (!MouseButtonsRead() && nowUs - heldSinceUs_ < kClickHoldUs) return;
    heldButtons_ = 0;
    MouseSetButtons(buttons_);
}

void SdlBackendImpl::Pump(bool blocking) {
    if (!open_) {
        if (openLater_ && blocking) ReadTerminalKey();
        return;
    }
    if (rendering_) return;
    inputArrived_ = false;
    DrainEvents();
    MaybePresent();
    SavePrintoutWhenDone(false);
    if (inputArrived_) {
        lastActivityUs_ = NowUs();
        return;
    }
    if (!blocking) {
        if (++pumpsSinceTick_ < kIdlePumps) return;
        const std::int64_t now = NowUs();
        if (now - lastActivityUs_ >= kIdleAfterUs) {
            // Nothing on the screen changes while the program waits, but for
            // the blink and what is still to be presented: the wait ends at
            // an event or when one of those is due, and after a few refreshes
            // at most, for a program that watches the clock.
            std::int64_t wakeUs = now + kIdleWaitRefreshes * periodUs_;
            if (PictureBlinks()) wakeUs = std::min(wakeUs, (now / kBlinkHalfPeriodUs + 1) * kBlinkHalfPeriodUs);
            if (heldButtons_ != 0) wakeUs = std::min(wakeUs, heldSinceUs_ + kClickHoldUs);
            if (windowDirty_ || CurrentState(now) != shown_) wakeUs = std::min(wakeUs, nextPresentUs_);
            const int waitMs = static_cast<int>(std::max<std::int64_t>(kIdleWaitMinMs, (wakeUs - now + 999) / 1000));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, waitMs)) HandleEvent(event);
            DrainEvents();
            MaybePresent();
            if (inputArrived_) lastActivityUs_ = NowUs();
        }
        return;
    }
    // Wait for input, presenting what changes (and the blink) meanwhile.
    const std::int64_t begin = NowUs();
    while (!inputArrived_) {
        std::int64_t now = NowUs();
        if (now - begin >= kBlockingSliceUs) break;
        std::int64_t wakeUs = std::min(begin + kBlockingSliceUs, (now / kBlinkHalfPeriodUs + 1) * kBlinkHalfPeriodUs);
        if (heldButtons_ != 0) wakeUs = std::min(wakeUs, heldSinceUs_ + kClickHoldUs);
        if (windowDirty_ || CurrentState(now) != shown_) wakeUs = std::min(wakeUs, nextPresentUs_);
        int timeoutMs = static_cast<int>(std::max<std::int64_t>(1, (wakeUs - now + 999) / 1000));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeoutMs)) HandleEvent(event);
        DrainEvents();
        MaybePresent();
    }
}

void SdlBackendImpl::WaitUntil(std::int64_t targetUs) {
    const std::uint64_t breaks = breaksRaised_;
    for (;;) {
        DrainEvents();
        std::int64_t remaining = targetUs - NowUs();
        if (remaining <= 0 || breaksRaised_ != breaks || closing_) return;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(remaining, periodUs_)));
    }
}

// A printout is done when no byte has reached the printer for a second (the
// dump sends its bands without a pause); its pages are then saved as PNGs.
void SdlBackendImpl::SavePrintoutWhenDone(bool now) {
    const std::uint64_t sent = PrinterBytesSent();
    const std::int64_t nowUs = NowUs();
    if (sent != printedSeen_) {
        printedSeen_ = sent;
        printedAtUs_ = nowUs;
        if (!now) return;
    }
    if (printedSaved_ == printedSeen_ || (!now && nowUs - printedAtUs_ < kPrintoutDoneUs)) return;
    printedSaved_ = printedSeen_;
    TakePrintedBytes(printed_);
    if (!printed_.empty()) sdl::SavePrintout(printed_.data(), printed_.size(), PrinterPath());
}

void SdlBackendImpl::FrameTick() {
    OpenNowOrExit();
    if (!open_) return;
    pumpsSinceTick_ = 0;
    lastActivityUs_ = NowUs();
    SavePrintoutWhenDone(false);
    DrainEvents();
    if (paced_) {
        // One frame per refresh; a frame that took longer starts the next at once.
        const std::int64_t target = lastTickUs_ + periodUs_;
        if (NowUs() < target) {
            WaitUntil(target);
            lastTickUs_ = target;
        } else {
            lastTickUs_ = NowUs();
        }
        // The ticks keep the pace: every whole frame is shown, and the pumps
        // of the next frame leave the window alone until its tick.
        if (rendering_) return;
        const std::int64_t now = NowUs();
        nextPresentUs_ = now;
        PresentDue(now);
        nextPresentUs_ = std::max(nextPresentUs_, now + periodUs_ - periodUs_ / 8);
        return;
    }
    MaybePresent();
}

void SdlBackendImpl::ModeChanged() {
    OpenNowOrExit();
    if (!open_) return;
    // Driver coordinates change with the mode: the pointer is placed afresh.
    mouseSynced_ = false;
    windowDirty_ = true;
    SyncMouseToPointer();
    MaybePresent();
}

void SdlBackendImpl::Sleep(int milliseconds) {
    if (!open_) {
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    const std::int64_t now = NowUs();
    const std::int64_t length = static_cast<std::int64_t>(std::max(0, milliseconds)) * 1000;
    // Follows straight on from the last pause when that one was due less than
    // this pause's length, or three refreshes, ago: the drawing, presenting
    // and late wake-ups between short pauses are taken out of them instead of
    // adding to them.
    const std::int64_t catchUp = std::max(length, 3 * periodUs_);
    const std::int64_t begin = now >= pauseEndUs_ && now - pauseEndUs_ < catchUp ? pauseEndUs_ : now;
    const std::int64_t target = begin + length;
    pauseEndUs_ = target;
    if (milliseconds >= kOpenSpeakerInPauseMs) speaker_.Open();
    const std::uint64_t breaks = breaksRaised_;
    for (;;) {
        DrainEvents();
        MaybePresent();
        std::int64_t remaining = target - NowUs();
        if (remaining <= 0 || breaksRaised_ != breaks || closing_) return;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(remaining, periodUs_)));
    }
}

int SdlBackendImpl::RunShell() {
    if (!open_) return sdl::RunTerminalShell({});
    PresentNow();
    // The window stays up and keeps its picture; keys typed into it while
    // the shell runs are dropped (the shell reads the terminal).
    return sdl::RunTerminalShell([this] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) HandleEvent(event);
        }
        if (windowDirty_) PresentNow();
    });
}

void SdlBackendImpl::Finish(int status) {
    if (!open_) return;
    // The last text screen goes to the terminal (or file) the program was
    // started from, so that the exit notice and fatal messages stay readable.
    struct stat out {};
    bool toTerminalOrFile = isatty(STDOUT_FILENO) || (fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode));
    if (toTerminalOrFile && !GraphicsOpen()) {
        std::string text = sdl::TextScreenToUtf8(ConsoleCells());
        std::fflush(stdout);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    SavePrintoutWhenDone(true);
    KeepPrintedBytes(false);
    open_ = false;
    speaker_.Close();
    // The window goes at once; the display connections are closed by the
    // process's end, which follows. Destroying the window here raced the
    // wake-up message SDL sends it on a second connection when an event (the
    // last key) arrives during an event wait: when the X server took the
    // destruction first, the program died of an X protocol error, status 1.
    presenter_.Hide();
}

const char* SdlBackendImpl::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "none";
}

}  // namespace

std::unique_ptr<SdlBackend> OpenSdlBackend(std::string& error) {
    auto backend = std::make_unique<SdlBackendImpl>();
    if (!backend->Open(error)) return nullptr;
    return backend;
}

std::unique_ptr<SdlBackend> OpenSdlBackendLater() {
    auto backend = std::make_unique<SdlBackendImpl>();
    backend->OpenLater();
    return backend;
}

}  // namespace platform
