// The program's entry, its interrupt-key handler, and the star brightness
// classes set before a sky display: the main loop's own functions.
#pragma once

struct StarRecord;  // catalog/

// Runs the whole program on the installed platform backend. Never returns
// normally: every way out ends the process through ExitProgram
// (devices/devices.h) or the
// interrupt key (platform::ExitProcess).
int RunProgram(int argc, char** argv, char** envp);

// The interrupt-key handler: the blinking message, a 3-second wait (skipped
// by a second interrupt key), the steady message, and the end of the process.
void OnCtrlBreak();

// Before a sky display: every star gets screenX -1 and its display class from
// its magnitude (11 below cutoff1, 12 below cutoff2, 13 below cutoff3, else
// 14), or 14 when starsDisplayed is 0. list is the sentinel head.
void PrepareStarClasses(StarRecord* list, double cutoff1, double cutoff2, double cutoff3,
                        int starsDisplayed);
