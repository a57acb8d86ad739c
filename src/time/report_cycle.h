// The update cycle of the text reports: passes over the same screen, the
// report's own copy of the clock stepped between them, and the two prompts.
#pragma once

#include <functional>

#include "time/clock_step.h"

// The report's own copy of the UT date and time: stepping it never changes
// the settings.
struct ReportClock {
    int month = 1, day = 1, year = 1990, hour = 0, minute = 0, second = 0;
};

// "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...",
// in colours 14 and 10 at the cursor.
void ShowUpdatePrompt();
// "Press any Key (ANY) to STOP Auto Updating", in colours 14 and 10.
void ShowStopPrompt();

// Runs a report until the user ends it: hides the text cursor; each pass puts
// the cursor at column 1, row 1 in colour 7, reads the computer's clock into
// the copy (mode 0) and calls writePass with it, then steps the copy (modes
// 1..8) and prompts. 'A', 'a' or the right button turn auto update on; while
// it is on any key or button turns it off (the key is discarded); Escape or
// both buttons end the report. lineBreaks is written before each prompt.
// Shows the text cursor again on leaving.
//   given: clock       UT fields of the first pass
//          timeZone    hours, for the computer's clock in mode 0
//          mode, rate  update mode 0..8 and rate
//          lineBreaks  "\n\r\n\r\n\r\n\r" or "\n\r\n\r"
//          writePass   writes the header and table of one pass
void RunReportCycle(ReportClock clock, int timeZone, UpdateMode mode, UpdateRate rate,
                    const char* lineBreaks, const std::function<void(const ReportClock&)>& writePass);
