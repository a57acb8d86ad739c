// The update cycle of the text reports: passes over the same screen, the
// report's own copy of the clock stepped between them, and the two prompts.
#pragma once

#include <functional>

#include "time/context.h"

// "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...",
// in colours 14 and 10 at the cursor.
void ShowUpdatePrompt();
// "Press any Key (ANY) to STOP Auto Updating", in colours 14 and 10.
void ShowStopPrompt();

// Runs a report until the user ends it: hides the text cursor; each pass puts
// the cursor at column 1, row 1 in colour 7, reads the computer's clock into
// the report's copy of the clock (mode 0) and calls writePass with its
// instant, then steps the copy (modes 1..8) and prompts. 'A', 'a' or the right
// button turn auto update on; while it is on any key or button turns it off
// (the key is discarded); Escape or both buttons end the report. lineBreaks is
// written before each prompt. Shows the text cursor again on leaving.
//   given: clock       the first pass's instant, update mode and rate (a copy:
//                      stepping it leaves the caller's clock unchanged)
//          observer    time zone and DST rule, for the computer's clock in mode 0
//          lineBreaks  "\n\r\n\r\n\r\n\r" or "\n\r\n\r"
//          writePass   writes the header and table of one pass
void RunReportCycle(SimClock clock, const Observer& observer, const char* lineBreaks,
                    const std::function<void(const UtInstant&)>& writePass);
