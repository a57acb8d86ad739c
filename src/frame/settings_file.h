// The settings file menu.sav: 30 lines of plain numbers, one value a line,
// written with "%d" or "%1.3lf", read back in the same order. Only part of
// MenuParameters is kept there (see WriteMenuLines).
#pragma once

#include <cstdio>
#include <string>

#include "frame/records.h"

constexpr int kMenuFileLines = 30;
constexpr int kMenuLineSize = 80;  // 79 characters and the terminating zero

// Results of the file operations below.
constexpr int kMenuFileOk = 0;
constexpr int kMenuFileCannotOpen = -1;   // missing, or cannot be created
constexpr int kMenuFileShort = -2;        // fewer than 30 lines
constexpr int kMenuFileWriteFailed = -3;  // a write, the close or the rename failed

// Writes the 30 lines of the settings to the stream.
// Returns 0, or -1 when a write failed.
int WriteMenuLines(std::FILE* file, const MenuParameters& settings);

// Reads the next line of the stream, at most 79 characters, and drops one
// trailing line feed (a carriage return before it stays and reads as
// trailing text). Returns 0, or -1 when nothing could be read.
int ReadMenuLine(std::FILE* file, char (&line)[kMenuLineSize]);

// Reads the 30 lines into the settings, field by field in file order; lines
// after the 30th are not read. Returns kMenuFileOk, or kMenuFileShort when
// the stream ran out first (the fields before the missing line are set).
int ReadMenuLines(std::FILE* file, MenuParameters& settings);

// Writes the settings file at path: the lines go to a new file (the file's
// name with ".tmp") beside it, which then replaces the old one, so an
// interrupted save never leaves a short file. A symbolic link is followed
// (its target is replaced, the link stays) and the file keeps its mode. Returns kMenuFileOk, kMenuFileCannotOpen or
// kMenuFileWriteFailed (the old file is then left as it was).
int StoreMenuFile(const std::string& path, const MenuParameters& settings);

// Reads the settings file at path. On success the settings take the 30
// values and updateMode becomes 0; otherwise they are left unchanged.
// Returns kMenuFileOk, kMenuFileCannotOpen or kMenuFileShort.
int FetchMenuFile(const std::string& path, MenuParameters& settings);

// Menu Save: writes menuParameters to programState.menuSavePath and reports
// the result in the current pop-up window (red, with three beeps, when the
// file could not be written), then waits for a key or mouse button.
void SaveMenuFile();

// Reads menuParameters from programState.menuSavePath. quiet (start-up):
// nothing is shown and a missing file is passed over. Otherwise (Restore)
// the result is shown in the current pop-up window and a key or mouse button
// is awaited. A file of fewer than 30 lines ends the program, in both cases,
// with a message on the error stream and status -1.
void LoadMenuFile(int quiet);
