// The emulated PC in an SDL2 window: the window is the screen, the keyboard
// and mouse of the desktop are the PC's, SDL audio is the speaker.
//
//   auto backend = platform::OpenSdlBackendLater();
//   platform::InstallBackend(backend.get());
//
// In the window: Alt+Enter toggles full screen, F12 toggles frame pacing,
// Ctrl+C, Ctrl+Break and the close button raise the interrupt key.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace platform {

class SdlBackend : public Backend {
public:
    // Shows the current picture now, due or not (benchmarks, tests).
    virtual void PresentNow() = 0;
    // The SDL video driver in use, such as "x11", "wayland" or "dummy".
    virtual const char* VideoDriver() const = 0;
    // Whether FrameTick waits for the next display refresh (F12 toggles it).
    virtual bool Paced() const = 0;
    virtual void SetPaced(bool paced) = 0;
};

// Opens SDL video and the window and attaches the mouse. On failure (no
// X11 or Wayland display, for instance) returns null and a one-line reason.
std::unique_ptr<SdlBackend> OpenSdlBackend(std::string& error);

// The same, with the window opened at the first screen mode the program
// sets, so that the command line and the settings file are dealt with on the
// terminal first (their messages, the usage text and its key, their exit
// statuses), also where there is no display. When the window cannot open
// then, the program ends with status 1 and a one-line reason on stderr.
std::unique_ptr<SdlBackend> OpenSdlBackendLater();

}  // namespace platform
