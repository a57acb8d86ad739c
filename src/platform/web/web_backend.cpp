#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/console.h"
#include "platform/cp437_unicode.h"
#include "platform/headless/virtual_clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/printout.h"
#include "platform/system.h"
#include "platform/web/page_events.h"

// The page's side (page/velara_page.js). Calls into JavaScript only: the
// browser's events wait in the page's queue until the backend asks for them,
// so nothing calls into the program while it is suspended.
EM_JS(int, velara_page_take_events, (int* out, int capacity), {
    return Module.velaraPage.takeEvents(HEAP32, out >> 2, capacity);
});
EM_JS(void, velara_page_present, (const std::uint8_t* rgba, int width, int height), {
    Module.velaraPage.present(HEAPU8, rgba, width, height);
});
// Gives the browser its turn and comes back after `milliseconds` (at once
// when 0, without the minimum delay of a timer), or sooner when `forInput`
// and an event arrives. Listed in ASYNCIFY_IMPORTS: the program's stack is
// unwound meanwhile and rewound after.
EM_JS(void, velara_page_wait, (int milliseconds, int forInput), {
    Asyncify.handleSleep(function(wakeUp) { Module.velaraPage.wait(milliseconds, forInput, wakeUp); });
});
EM_JS(void, velara_page_text, (const char* utf8), { Module.velaraPage.text(UTF8ToString(utf8)); });
EM_JS(void, velara_page_tone, (int hz), { Module.velaraPage.tone(hz); });
EM_JS(void, velara_page_frame, (), { Module.velaraPage.frameDone(); });
EM_JS(void, velara_page_slept, (int milliseconds), { Module.velaraPage.slept(milliseconds); });
EM_JS(void, velara_page_keep_files, (), { Module.velaraPage.keepFiles(); });
EM_JS(void, velara_page_printout_page, (const std::uint8_t* rgba, int width, int height, int index), {
    Module.velaraPage.printoutPage(HEAPU8, rgba, width, height, index);
});
EM_JS(void, velara_page_printout_raw, (const std::uint8_t* bytes, int size, int pages), {
    Module.velaraPage.printoutRaw(HEAPU8, bytes, size, pages);
});
EM_JS(void, velara_page_finished, (int status), { Module.velaraPage.finished(status); });
EM_JS(int, velara_page_query_length, (const char* name), {
    var value = Module.velaraPage.query(UTF8ToString(name));
    return value === null ? -1 : lengthBytesUTF8(value);
});
EM_JS(void, velara_page_query, (const char* name, char* out, int capacity), {
    stringToUTF8(Module.velaraPage.query(UTF8ToString(name)) || "", out, capacity);
});

namespace platform {

namespace {

// Blinking text and the text cursor change phase every 250 ms (2 Hz).
constexpr double kBlinkHalfPeriodMs = 250.0;
constexpr double kFramePeriodMs = 1000.0 / 60.0;
// Control goes back to the browser at least this often (events, painting).
constexpr double kYieldPeriodMs = kFramePeriodMs;
// A blocking pump returns at least this often.
constexpr double kBlockingSliceMs = 100.0;
constexpr double kPrintoutDoneMs = 1000.0;
// Settings written by the program reach persistent storage this soon.
constexpr double kKeepFilesPeriodMs = 500.0;
// A click whose release comes before the program has looked at the buttons
// is held down until it has, but no longer than this.
constexpr double kClickHoldMs = 250.0;
constexpr int kEventCapacity = 256 * web::kEventInts;

std::optional<std::string> Query(const char* name) {
    int length = velara_page_query_length(name);
    if (length < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    velara_page_query(name, value.data(), length + 1);
    value.resize(static_cast<std::size_t>(length));
    return value;
}

struct ShownState {
    bool graphics = false;
    std::uint64_t framebufferGeneration = 0;
    std::uint64_t consoleGeneration = 0;
    bool blinkVisible = true;
    bool mouseCursorShown = false;
    std::uint64_t mouseMoves = 0;

    bool operator==(const ShownState&) const = default;
};

class WebBackendImpl final : public WebBackend {
public:
    explicit WebBackendImpl(const WebOptions& options);

    void Pump(bool blocking) override;
    void FrameTick() override;
    void ModeChanged() override;
    WallClock Now() override;
    std::int64_t MonotonicMs() override { return static_cast<std::int64_t>(NowMs()); }
    void Sleep(int milliseconds) override;
    void Tone(int frequencyHz) override { velara_page_tone(frequencyHz); }
    int RunShell() override;
    void Finish(int status) override;

    bool Paced() const override { return paced_; }
    void SetPaced(bool paced) override { paced_ = paced; }

private:
    double NowMs() const { return emscripten_get_now() - startMs_; }
    bool BlinkVisible(double nowMs) const {
        return static_cast<std::int64_t>(nowMs / kBlinkHalfPeriodMs) % 2 == 0;
    }
    ShownState CurrentState(double nowMs) const;
    void TakeEvents();
    void HandleEvent(const int* event);
    void MoveMouse(int pictureX, int pictureY);
    void SetButton(int bit, bool down);
    void ReleaseHeldButtons(double nowMs);
    void MaybePresent(bool force = false);
    void Yield(int milliseconds, bool forInput = false);
    void Housekeeping(bool finishing);
    void OfferPrintout();

    double startMs_ = emscripten_get_now();
    std::optional<headless::VirtualClock> clock_;
    bool paced_ = true;
    bool rendering_ = false;
    bool finished_ = false;

    std::vector<int> events_;
    std::vector<std::uint32_t> picture_;
    PictureMemory pictureMemory_;  // what picture_ was rendered from
    std::vector<std::uint8_t> rgba_;
    std::string text_;  // the text screen as the page reads it
    int pictureWidth_ = 0, pictureHeight_ = 0;
    ShownState shown_;
    bool shownOnce_ = false;
    double lastPresentMs_ = -1e9;
    double lastYieldMs_ = 0;
    double lastTickMs_ = 0;
    double lastKeepMs_ = 0;
    double sleepUntilMs_ = 0;  // where the program's pauses have got to

    std::uint64_t printedSeen_ = 0;
    std::uint64_t printedOffered_ = 0;
    double printedAtMs_ = 0;
    std::vector<std::uint8_t> printed_;

    bool inputArrived_ = false;
    std::uint64_t breaksRaised_ = 0;
    web::PagePointer pointer_;
    std::uint64_t mouseMoves_ = 0;
    int buttons_ = 0;
    int heldButtons_ = 0;
    double heldSinceMs_ = 0;
};

WebBackendImpl::WebBackendImpl(const WebOptions& options) : paced_(options.paced) {
    if (options.fixedClock) clock_.emplace(options.clockStart);
    events_.resize(kEventCapacity);
    MouseAttach(true);
    // The mouse is the browser's pointer over the canvas: the displays put
    // their arrow where it is.
    MouseFollowHostPointer(true);
    KeepPrintedBytes(true);
}

WallClock WebBackendImpl::Now() {
    if (clock_) return clock_->Now();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return WallClock{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec};
}

ShownState WebBackendImpl::CurrentState(double nowMs) const {
    ShownState state;
    state.graphics = GraphicsOpen();
    if (state.graphics) {
        state.framebufferGeneration = FramebufferGeneration();
    } else {
        state.consoleGeneration = ConsoleGeneration();
        state.blinkVisible = BlinkVisible(nowMs);
        state.mouseCursorShown = MouseCursorShown();
        if (state.mouseCursorShown) state.mouseMoves = mouseMoves_;
    }
    return state;
}

void WebBackendImpl::MaybePresent(bool force) {
    if (rendering_ || finished_) return;
    const double now = NowMs();
    if (!force && now - lastPresentMs_ < kFramePeriodMs * 0.9) return;
    ShownState state = CurrentState(now);
    if (!force && shownOnce_ && state == shown_) return;
    rendering_ = true;
    const RowSpan changed = RenderChangedPicture(picture_, pictureWidth_, pictureHeight_,
                                                 state.graphics || BlinkVisible(now), pictureMemory_);
    rendering_ = false;
    // The canvas keeps its picture: a frame that changed no pixel is not sent.
    if (changed.count > 0 || !shownOnce_) {
        web::XrgbToRgba(picture_.data(), picture_.size(), rgba_);
        velara_page_present(rgba_.data(), pictureWidth_, pictureHeight_);
    }
    if (!state.graphics && (!shownOnce_ || shown_.graphics || state.consoleGeneration != shown_.consoleGeneration)) {
        web::CellsToUtf8(ConsoleCells(), text_);
        velara_page_text(text_.c_str());
    }
    shown_ = state;
    shownOnce_ = true;
    lastPresentMs_ = now;
}

// Hands control to the browser (events, painting, audio) and comes back
// after the given time (sooner for input when `forInput`); the page's events
// are then taken in.
void WebBackendImpl::Yield(int milliseconds, bool forInput) {
    velara_page_wait(std::max(0, milliseconds), forInput ? 1 : 0);
    lastYieldMs_ = NowMs();
    TakeEvents();
}

void WebBackendImpl::TakeEvents() {
    ReleaseHeldButtons(NowMs());
    for (;;) {
        const int count = velara_page_take_events(events_.data(), static_cast<int>(events_.size()));
        for (int i = 0; i + web::kEventInts <= count; i += web::kEventInts) HandleEvent(&events_[i]);
        if (count < static_cast<int>(events_.size())) break;
    }
}

void WebBackendImpl::HandleEvent(const int* event) {
    switch (static_cast<web::EventKind>(event[0])) {
    case web::EventKind::Text: {
        int code = web::TextToCp437(event[1]);
        if (code >= 0) {
            PushKey(code);
            inputArrived_ = true;
        }
        break;
    }
    case web::EventKind::Code:
        PushKey(event[1]);
        inputArrived_ = true;
        break;
    case web::EventKind::Extended:
        PushExtendedKey(event[1]);
        inputArrived_ = true;
        break;
    case web::EventKind::Break:
        RaiseBreak();
        ++breaksRaised_;
        inputArrived_ = true;
        break;
    case web::EventKind::TogglePacing:
        paced_ = !paced_;
        break;
    case web::EventKind::PointerEntered:
        pointer_.placed = false;
        break;
    case web::EventKind::PointerLeft:
        // Buttons released outside the canvas would otherwise stay down.
        buttons_ = 0;
        MouseSetButtons(heldButtons_);
        break;
    case web::EventKind::MouseMove:
        MoveMouse(event[1], event[2]);
        break;
    case web::EventKind::ButtonDown:
    case web::EventKind::ButtonUp:
        MoveMouse(event[2], event[3]);
        SetButton(event[1], static_cast<web::EventKind>(event[0]) == web::EventKind::ButtonDown);
        break;
    }
}

// The pointer's place on the picture is the driver position, one for one
// (the page cannot move the host's pointer, so a position the program set
// holds until the pointer next moves).
void WebBackendImpl::MoveMouse(int pictureX, int pictureY) {
    if (web::PlacePagePointer(pointer_, pictureX, pictureY, pictureWidth_, pictureHeight_)) ++mouseMoves_;
}

void WebBackendImpl::SetButton(int bit, bool down) {
    if (bit != 1 && bit != 2 && bit != 4) return;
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
            heldSinceMs_ = NowMs();
        }
    }
    MouseSetButtons(buttons_ | heldButtons_);
}

void WebBackendImpl::ReleaseHeldButtons(double nowMs) {
    if (heldButtons_ == 0) return;
    if (!MouseButtonsRead() && nowMs - heldSinceMs_ < kClickHoldMs) return;
    heldButtons_ = 0;
    MouseSetButtons(buttons_);
}

void WebBackendImpl::Housekeeping(bool finishing) {
    const double now = NowMs();
    // A printout is done when no byte has reached the printer for a second.
    const std::uint64_t sent = PrinterBytesSent();
    if (sent != printedSeen_) {
        printedSeen_ = sent;
        printedAtMs_ = now;
    }
    if (printedOffered_ != printedSeen_ && (finishing || now - printedAtMs_ >= kPrintoutDoneMs)) {
        printedOffered_ = printedSeen_;
        OfferPrintout();
    }
    if (finishing || now - lastKeepMs_ >= kKeepFilesPeriodMs) {
        lastKeepMs_ = now;
        velara_page_keep_files();
    }
}

// The pages of the finished printout become PNG downloads on the page, with
// the raw bytes beside them.
void WebBackendImpl::OfferPrintout() {
    TakePrintedBytes(printed_);
    if (printed_.empty()) return;
    std::vector<PrinterPage> pages = RenderPrinterPages(printed_.data(), printed_.size());
    std::vector<std::uint8_t> rgba;
    int offered = 0;
    for (const PrinterPage& page : pages) {
        // The form feed that ends a printout leaves an empty sheet behind it.
        if (std::all_of(page.xrgb.begin(), page.xrgb.end(), [](std::uint32_t p) { return p == kPaperWhite; }))
            continue;
        web::XrgbToRgba(page.xrgb.data(), page.xrgb.size(), rgba);
        velara_page_printout_page(rgba.data(), page.width, page.height, offered++);
    }
    velara_page_printout_raw(printed_.data(), static_cast<int>(printed_.size()), offered);
    printed_.clear();
}

void WebBackendImpl::Pump(bool blocking) {
    if (rendering_ || finished_) return;
    inputArrived_ = false;
    TakeEvents();
    MaybePresent();
    Housekeeping(false);
    if (inputArrived_) return;
    if (!blocking) {
        // A polling loop keeps the page alive: the browser gets its turn
        // once a frame.
        if (NowMs() - lastYieldMs_ >= kYieldPeriodMs) {
            Yield(0);
            MaybePresent();
        }
        return;
    }
    // Wait for input, presenting what changes (and the blink) meanwhile.
    const double begin = NowMs();
    while (!inputArrived_ && NowMs() - begin < kBlockingSliceMs) {
        Yield(static_cast<int>(kFramePeriodMs), true);
        MaybePresent();
    }
}

void WebBackendImpl::FrameTick() {
    if (finished_) return;
    velara_page_frame();
    Housekeeping(false);
    if (paced_) {
        // One frame per refresh; a frame that took longer starts the next at once.
        const double target = lastTickMs_ + kFramePeriodMs;
        const double now = NowMs();
        if (now < target) {
            MaybePresent(true);
            Yield(static_cast<int>(target - now));
            lastTickMs_ = target;
        } else {
            lastTickMs_ = now;
            MaybePresent(true);
            if (now - lastYieldMs_ >= kYieldPeriodMs) Yield(0);
        }
        return;
    }
    MaybePresent();
    if (NowMs() - lastYieldMs_ >= kYieldPeriodMs) Yield(0);
}

void WebBackendImpl::ModeChanged() {
    // Driver coordinates change with the mode: the next pointer position
    // places the cursor afresh.
    pointer_.placed = false;
    MaybePresent(true);
}

void WebBackendImpl::Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (clock_) clock_->Advance(milliseconds);
    velara_page_slept(milliseconds);
    MaybePresent(true);
    // Pauses keep to one schedule: a pause that overran (timers are coarse)
    // shortens the next, so that runs of short pauses last their sum.
    const double now = NowMs();
    if (sleepUntilMs_ < now - kFramePeriodMs) sleepUntilMs_ = now;
    sleepUntilMs_ += milliseconds;
    const std::uint64_t breaks = breaksRaised_;
    for (;;) {
        const double remaining = sleepUntilMs_ - NowMs();
        // The interrupt key cuts a pause short, as in the window.
        if (remaining <= 0 || breaksRaised_ != breaks) return;
        Yield(static_cast<int>(std::min(remaining, kFramePeriodMs)));
        MaybePresent();
    }
}

// There is no command shell on a web page: say so, wait for a key, and let
// the program go back to its menu.
int WebBackendImpl::RunShell() {
    ConsoleWrite("There is no command shell in the browser.\r\n");
    ConsoleWrite("Press a key to return to VELARA.");
    MaybePresent(true);
    while (QueuedKeys() == 0 && !finished_) Pump(true);
    DiscardKeys();
    return -1;
}

void WebBackendImpl::Finish(int status) {
    if (finished_) return;
    Tone(0);
    MaybePresent(true);
    Housekeeping(true);
    KeepPrintedBytes(false);
    finished_ = true;
    velara_page_finished(status);
}

}  // namespace

WebOptions ReadWebOptions() {
    WebOptions options;
    if (std::optional<std::string> clock = Query("clock"))
        options.fixedClock = headless::ParseClock(*clock, options.clockStart);
    if (std::optional<std::string> unpaced = Query("unpaced")) options.paced = *unpaced != "1";
    return options;
}

std::unique_ptr<WebBackend> OpenWebBackend(const WebOptions& options) {
    return std::make_unique<WebBackendImpl>(options);
}

}  // namespace platform
