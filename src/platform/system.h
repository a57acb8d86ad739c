// The process around the program: the interrupt key, the end of the process,
// the command shell and the frame tick of animated displays.
#pragma once

namespace platform {

// The interrupt key (Ctrl+C, Ctrl+Break, SIGINT, the window's close button)
// sets a pending flag; every platform call checks it and, when it is set,
// clears it and calls the handler (which is expected not to return). A break
// raised while the handler runs enters it again at its next platform call.
using BreakHandler = void (*)();
void SetBreakHandler(BreakHandler handler);
void RaiseBreak();          // async-signal-safe
void CheckBreak();          // the break check of every platform call

// Ends the process with the status (low 8 bits as the system sees it), after
// the backend has finished its work (captures, the final screen on the terminal).
[[noreturn]] void ExitProcess(int status);
// Ends the process as the interrupt key does (status 130 on this system).
[[noreturn]] void AbortOnBreak();

// Runs the user's shell ($SHELL, else /bin/sh) on the terminal that started
// the program and waits for it. Returns its exit status, or -1.
int RunShell();

// The kind of floating-point coprocessor: 0 none, 1 8087, 2 80287, 3 80387.
// Floating point is built into every processor this runs on: always 3.
int CoprocessorKind();

// Called once at the end of each frame of an animated display: presents the
// picture and, when pacing is on, waits for the next display refresh.
void FrameTick();

}  // namespace platform
