// The printer dump: the graphics screen, turned by 90 degrees, as ESC/P
// bit-image graphics on the first parallel port, in three grey levels.
#pragma once

#include <cstdint>

// Draws a display's status-line message (slot, text, colour); the same text
// drawn in colour 0 removes it. The sky and orbit views pass theirs, so this
// layer needs nothing of theirs.
using StatusMessageDrawer = void (*)(int slot, const char* text, int colour);

// Sends one byte to the printer port; the status it returns is not looked at.
void SendPrinterByte(std::uint8_t byte);

// Sends 02h until the printer takes it. While it times out, "Timeout, Check
// Printer" blinks on the status line (slot 2, colour 4, a quarter second on
// and off; not shown when showStatus is null) and a waiting Esc gives up. Returns 1 when the printer
// answered, 0 when the user gave up. Other keys read meanwhile are dropped.
int WaitPrinterReady(StatusMessageDrawer showStatus);

// Prints the whole screen in bands of 8 columns, the rightmost band first,
// each level line `passes` times; Esc between bands stops the printout with a
// form feed. A finished printout ends with a form feed and five beeps.
void PrintScreen(StatusMessageDrawer showStatus, int passes);
