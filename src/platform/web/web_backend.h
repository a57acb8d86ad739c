// The emulated PC on a web page: a <canvas> is the screen, the page's key
// and mouse events are the PC's, Web Audio is the speaker. Built with
// Emscripten and Asyncify: the program's blocking loops stay as they are and
// the backend hands control back to the browser inside Pump, FrameTick and
// Sleep.
//
// The page (page/velara_page.js) queues the browser's events and draws what
// the backend presents; everything the backend needs from it is reached
// through Module.velaraPage.
//
//   platform::WebOptions options = platform::ReadWebOptions();
//   auto backend = platform::OpenWebBackend(options);
//   platform::InstallBackend(backend.get());
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"

namespace platform {

struct WebOptions {
    // Start of a virtual wall clock (as velara-script's --clock): it then
    // advances only by the program's own sleeps. Without it the clock is the
    // browser's local time.
    bool fixedClock = false;
    WallClock clockStart;
    bool paced = true;  // FrameTick waits for the next display refresh
};

class WebBackend : public Backend {
public:
    virtual bool Paced() const = 0;
    virtual void SetPaced(bool paced) = 0;
};

// The options the page read from its address (?clock=, ?unpaced=1).
WebOptions ReadWebOptions();
std::unique_ptr<WebBackend> OpenWebBackend(const WebOptions& options);

}  // namespace platform
