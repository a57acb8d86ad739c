// A scripted stand-in for the PC behind the reports: a fixed wall clock, keys
// handed out when the program waits or at chosen frames, and the text screen
// read back as lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/records.h"
#include "stand_in/stand_in_backend.h"
#include "time/context.h"

// A report's observer and first instant, as the tests state them.
inline Observer ObserverAt(double latitude, double longitude, int timeZone) {
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    observer.timeZone = timeZone;
    return observer;
}
inline SimClock ClockAt(int month, int day, int year, int hour, int minute, int second,
                        UpdateMode mode, UpdateRate rate) {
    return SimClock{UtInstant{year, month, day, hour, minute, second}, mode, rate,
                    EphemerisModel::Classic};
}

// The stand-in PC; its blocking pumps count the waits, its frames the frames.
class ReportBackend : public stand_in::Backend {
public:
    // Keys given, one list per blocking wait, in order; Esc once they run out.
    std::vector<std::vector<int>> keysPerWait;
    // Keys pushed at the end of the given frame (1-based) of auto update.
    std::map<int, std::vector<int>> keysAtFrame;
    int wallClockStepSeconds = 0;  // added to the wall clock at every wait
    // The text screen at every blocking wait and at every frame.
    std::vector<std::string> screensAtWait;
    std::vector<std::string> screensAtFrame;

    ReportBackend();

private:
    void AtWait();
    void AtFrame(int frame);
};

// Installs a ReportBackend on a cleared 80x25 text screen, with the U.S. DST
// rule and no mouse; restores the records and removes the backend afterwards.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ReportBackend backend;
    int allBodies[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

private:
    StartOptions savedOptions_;
    ProgramState savedState_;
};

// The 25 rows of a screen text as code page 437 bytes, trailing blanks cut.
std::vector<std::string> ScreenLines();
std::vector<std::string> SplitLines(const std::string& screen);
// The foreground colour of the first cell of a row (1-based).
int RowColour(int row);
// The row (1-based) of the current screen whose text starts with the prefix, or 0.
int FindRow(const std::string& prefix);
// The whole screen, one line per row.
std::string ScreenText();
// A screen text with the two graphic characters used by the reports shown
// as UTF-8 (the degree sign and the up arrow), for reference files.
std::string ToUtf8(const std::string& screen);
// Compares a screen with the reference file of that name; on a difference
// writes the screen beside it as NAME.actual and fails.
void ExpectMatchesReference(const std::string& screen, const std::string& name);
