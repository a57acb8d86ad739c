// The comet file: a text file of orbital elements, one comet a line, that
// the user may edit. Comment lines begin with '*'; lines shorter than five
// characters (line end included) are skipped. A line beginning with P or p is
// a periodic comet:
//   P  perihelion-time  longitude-of-perihelion  node  period  a  e  i  name
// any other first character a parabolic one:
//   C  perihelion-time  q  argument-of-perihelion  node  i  name
// Times are decimal years, angles degrees, the period years, a and q AU.
#pragma once

#include "astro/comet_record.h"

// Longest line the reader takes, line end included; the rest of a longer line
// is read as a line of its own.
constexpr int kCometLineSize = 132;

// The loaded comets: the first record (null when none) and their number.
extern CometRecord* cometList;
extern int cometCount;

// Reads the file into cometList and cometCount (the list in file order; none
// when the file cannot be opened). A periodic comet with an eccentricity of
// 1.0 or more is fatal: the line and "Eccentricity must be less 1.0" go to the
// standard output and the process ends with status -1 at once.
CometRecord* LoadCometFile(const char* path);

// Reads one line as read from the file (line end included) into a record.
// Returns 1 for a comet line; 0 for a comment, a short line, a line
// missing some of its format's fields, or one whose orbit cannot be solved:
// a value that is not finite, a perihelion time beyond a million years, a
// periodic comet with a period or semi-major axis not above 0 or a negative
// eccentricity, a parabolic one with a perihelion distance not above 0 (the
// record is then left as it was).
// A name longer than 21 characters is cut to 21. screenX and screenY are -1,
// next is null.
int ParseCometLine(const char* line, CometRecord& record);

// Releases a list made by LoadCometFile (tests and fuzzing; the program keeps
// its comets for the whole run). Does not touch cometList or cometCount.
void FreeCometList(CometRecord* first);
