// What a backend (the SDL window or the headless runner) provides to the
// emulated PC. The devices keep their own state (framebuffer, cells, queues);
// a backend only brings events in, shows the picture, makes the sound and
// keeps the time.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Bring pending input into the keyboard queue and mouse state, and
    // present the screen when it is due. `blocking` is true when the program
    // waits for input and nothing is queued: the backend then waits (window)
    // or runs script lines (headless) until input arrives.
    virtual void Pump(bool blocking) = 0;
    // The end of an animated frame (present; pace or run script lines).
    virtual void FrameTick() = 0;
    // The graphics/text mode changed (resize the picture, present).
    virtual void ModeChanged() = 0;

    virtual WallClock Now() = 0;
    virtual std::int64_t MonotonicMs() = 0;
    virtual void Sleep(int milliseconds) = 0;

    virtual void Tone(int frequencyHz) = 0;  // 0 = off

    virtual int RunShell() = 0;
    // Last work before the process ends with this status.
    virtual void Finish(int status) = 0;
};

// Installs the backend used by every device (not owned). Must be called
// before any other platform call.
void InstallBackend(Backend* backend);
Backend* CurrentBackend();

}  // namespace platform
