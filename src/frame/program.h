// The program's entry and its ways out, and the start-up steps that belong to
// the frame: data-file paths and star brightness classes.
#pragma once

#include <string>

struct StarRecord;  // catalog/

// Result of the main menu: -1 leave the program, 0..9 the display chosen.
using MenuChoice = int;

// Runs the whole program on the installed platform backend. Never returns
// normally: every way out ends the process through ExitProgram
// (devices/devices.h) or the
// interrupt key (platform::ExitProcess).
int RunProgram(int argc, char** argv, char** envp);

// The interrupt-key handler: the blinking message, a 3-second wait (skipped
// by a second interrupt key), the steady message, and the end of the process.
void OnCtrlBreak();

// Clears the text screen and prints the notice shown when the user leaves.
void ShowExitNotice();

// The data directory from the first environment entry whose name begins with
// "VELARA": its value with a '/' appended when it does not end in one (an
// empty value gives "/"). Empty when there is no such entry (the data files
// are then looked up in the current directory). envp ends with a null entry.
std::string FindProgramDirectory(char** envp);

// True for the entry VELARA_MODEL=..., the choice of the sky's model, which
// the search for the entry VELARA (matched by its first letters) passes over.
bool IsModelEntry(const char* entry);

// Fills programDirectory and the three data-file paths of programState, and
// points the printer port at the file velara.prn in the same directory.
void SetDataPaths(const std::string& programDirectory);

// Before a sky display: every star gets screenX -1 and its display class from
// its magnitude (11 below cutoff1, 12 below cutoff2, 13 below cutoff3, else
// 14), or 14 when starsDisplayed is 0. list is the sentinel head.
void PrepareStarClasses(StarRecord* list, double cutoff1, double cutoff2, double cutoff3,
                        int starsDisplayed);
