// The command shell on the terminal that started the program.
#pragma once

#include <functional>

namespace platform::sdl {

// Runs $SHELL (else /bin/sh) interactively and waits for it, calling idle
// about every 20 ms meanwhile (the window stays responsive). The interrupt
// and quit signals belong to the shell while it runs. Returns its exit
// status, or -1 when it could not be started or did not exit normally.
int RunTerminalShell(const std::function<void()>& idle);

}  // namespace platform::sdl
