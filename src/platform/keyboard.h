// The keyboard of the emulated PC: a queue of PC key codes.
//
// Printable keys give their character; Enter 13, Esc 27, Backspace 8, Tab 9,
// Ctrl+letter 1..26. Extended keys give 0 and then the scan code (Up 72,
// Down 80, Left 75, Right 77, Home 71, End 79, PgUp 73, PgDn 81, Ins 82,
// Del 83, F1..F10 59..68).
#pragma once

#include "platform/input_pending.h"

namespace platform {

constexpr int kKeyEnter = 13, kKeyEsc = 27, kKeyBackspace = 8, kKeyTab = 9;
constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
constexpr int kScanHome = 71, kScanEnd = 79, kScanPgUp = 73, kScanPgDn = 81;
constexpr int kScanIns = 82, kScanDel = 83, kScanF1 = 59, kScanF10 = 68;

// Non-zero when a key code is waiting. The common case (nothing pending, no
// backend work due) costs a few instructions and makes no backend call; the
// backend is asked for events only every so many polls.
int KeyInQueue();

// InputPending (platform/input_pending.h): whether a key code is waiting or a
// mouse button is down, the one check a polling loop makes before each step.
// Reads one key code without echo, waiting for one when none is queued
// (with no backend installed nothing can arrive: it then returns 0).
int ReadKey();
// Discards every waiting key code.
void DiscardKeys();

// Backends put codes here: an extended key is pushed as PushExtendedKey(scan).
void PushKey(int code);
void PushExtendedKey(int scanCode);
// Number of codes queued (for backends and tests).
int QueuedKeys();

}  // namespace platform
