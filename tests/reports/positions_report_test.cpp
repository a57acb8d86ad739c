// The Positions report: header, rows, colours and the update cycle.
#include <gtest/gtest.h>

#include <string>

#include "report_screen.h"
#include "reports/reports.h"

namespace {

using PositionsReportTest = ReportTest;

// The byte that ToUtf8 maps to the degree sign; screen lines hold raw bytes, so expected rows
// splice it in.
const std::string kDeg = "\xF8";
// The waiting prompt on row 25 (lines[24]) whenever the report stops for a key.
const std::string kUpdatePrompt =
    "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...";

// 1990-01-01 18:00:00 UT: noon in the U.S. central zone, from 45.05 N 93.21 W.
void RunNewYear(const int showBody[kBodySlots], int mode = 1, int rate = 1)
{
    PositionsReport(showBody, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, mode, rate));
}

// keysPerWait is empty, so the first wait is answered with Esc and the report draws exactly once.
// The day count traces as 3,653 days for 1980 to 1989 (three leap years), plus one for Jan 0 to
// Jan 1, plus 18 h = 0.75, giving 3,654.75.
TEST_F(PositionsReportTest, NewYear1990Screen)
{
    RunNewYear(allBodies);
    // An assert, not an expect, so screensAtWait[0] below is never read out of range.
    ASSERT_EQ(backend.blockingPumps, 1);
    ExpectMatchesReference(backend.screensAtWait[0], "positions_1990-01-01.txt");

    const auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[2], "The following are for   01/01/1990   12:00:00");
    EXPECT_EQ(lines[3], "                        01/01/1990   18:00:00 GMT");
    EXPECT_EQ(lines[5], "Days since Jan 0 1980:   3,654.75000          Updating: 1 Second");
    EXPECT_EQ(lines[10], "Sun         18h 48m         -22" + kDeg + " 59'            21.88" +
                             kDeg + "           176.27" + kDeg);
    EXPECT_EQ(lines[24], kUpdatePrompt);
}

// This reads the live screen after the report has returned; the body rows remain there even though
// the prompt row is cleared.
TEST_F(PositionsReportTest, RowsInBodyOrderWithTheirColoursAndNoEarth)
{
    RunNewYear(allBodies);
    const struct {
        const char* name;
        int colour;
    } rows[] = {{"Sun ", 15}, {"Mer ", 11}, {"Ven ", 13}, {"Mars", 12}, {"Jup ", 9},
                {"Sat ", 10}, {"Ura ", 2},  {"Nep ", 3},  {"Plu ", 8},  {"Moon", 14}};
    // Rows are 1-based and start at screen row 11, which is lines[10] in the 0-based vector.
    int row = 11;
    for (const auto& r : rows) {
        EXPECT_EQ(ScreenLines()[row - 1].substr(0, 4), r.name) << "row " << row;
        EXPECT_EQ(RowColour(row), r.colour) << r.name;
        ++row;
    }
    EXPECT_EQ(FindRow("Ear"), 0);
}

TEST_F(PositionsReportTest, OnlyFlagsOfOneShowRows)
{
    // The lone set flag is in slot 3, which yields no row. The prompt follows the rows: ten rows
    // put it at lines[24], none at lines[14].
    int flags[kBodySlots] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    RunNewYear(flags);
    const auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[10], "");  // no rows
    EXPECT_EQ(lines[5], "Days since Jan 0 1980:   3,654.75000          Updating: 1 Second");
    EXPECT_EQ(lines[14], kUpdatePrompt);
}

TEST_F(PositionsReportTest, FlagValuesOtherThanOneShowNoRow)
{
    // Only a flag of exactly 1 shows a body: 2 in slot 0 and -1 in slot 10 give nothing, leaving
    // the single "Mer " row.
    int odd[kBodySlots] = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    RunNewYear(odd);
    const auto oddLines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(oddLines[10].substr(0, 4), "Mer ");
    EXPECT_EQ(oddLines[11], "");
}

TEST_F(PositionsReportTest, HeaderShowsDstOnlyInsideThePeriod)
{
    // 03:30 UT on 7/4, less 6 hours, is 21:30 on 7/3; inside the DST period an hour is added,
    // giving 22:30 with the DST tag.
    PositionsReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(7, 4, 1990, 3, 30, 0, 1, 1));
    auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[2], "The following are for   07/03/1990   22:30:00 DST");
    EXPECT_EQ(lines[3], "                        07/04/1990   03:30:00 GMT");

    Observer noDst = ObserverAt(45.05, 93.21, 6);
    noDst.dst = DstRule::None;
    // Without clearing, screensAtWait[0] would still hold the first run's screen.
    backend.screensAtWait.clear();
    PositionsReport(allBodies, noDst, ClockAt(7, 4, 1990, 3, 30, 0, 1, 1));
    lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[2], "The following are for   07/03/1990   21:30:00");
}

TEST_F(PositionsReportTest, EachKeyStepsTheReportsOwnClock)
{
    // Keys 13 and 'x' each end a wait and step the clock once; the final 27 ends the report, so
    // there are three waits. Two steps of one day in mode 4 move 3,654.75 to 3,656.75.
    backend.keysPerWait = {{13}, {'x'}, {27}};
    RunNewYear(allBodies, 4, 1);  // one day per pass
    ASSERT_EQ(backend.blockingPumps, 3);
    EXPECT_EQ(SplitLines(backend.screensAtWait[0])[3], "                        01/01/1990   18:00:00 GMT");
    EXPECT_EQ(SplitLines(backend.screensAtWait[1])[3], "                        01/02/1990   18:00:00 GMT");
    EXPECT_EQ(SplitLines(backend.screensAtWait[2])[3], "                        01/03/1990   18:00:00 GMT");
    EXPECT_EQ(SplitLines(backend.screensAtWait[2])[5],
              "Days since Jan 0 1980:   3,656.75000          Updating: 1 Day");
    // The prompt line is cleared once the report ends.
    EXPECT_EQ(ScreenLines()[24], "");
}

TEST_F(PositionsReportTest, SystemClockModeReadsTheClockEveryPass)
{
    // In mode 0 the first pass shows 18:00:00 GMT for a wall clock of 12:00, matching the 6-hour
    // zone.
    backend.wallClock = {1990, 1, 1, 12, 0, 0};
    backend.wallClockStepSeconds = 5;
    backend.keysPerWait = {{13}, {27}};
    RunNewYear(allBodies, 0, 1);
    ASSERT_EQ(backend.blockingPumps, 2);
    EXPECT_EQ(SplitLines(backend.screensAtWait[0])[3], "                        01/01/1990   18:00:00 GMT");
    // A 5 s step adds 5 / 86400 ≈ 0.0000579 days, which shows as 3,654.75006.
    EXPECT_EQ(SplitLines(backend.screensAtWait[1])[3], "                        01/01/1990   18:00:05 GMT");
    EXPECT_EQ(SplitLines(backend.screensAtWait[1])[5],
              "Days since Jan 0 1980:   3,654.75006          Updating: Real Time");
}

TEST_F(PositionsReportTest, AutoUpdateRunsUntilAKeyWhichIsNotACommand)
{
    // 'a' starts auto update; Esc pressed during it only stops it; the next
    // Esc at the prompt ends the report.
    backend.keysPerWait = {{'a'}, {27}};
    // Esc arrives at the end of frame 3, so frames 1 to 3 show Jan 2 to 4 with the stop prompt,
    // and the pass that sees the key draws Jan 5.
    backend.keysAtFrame = {{3, {27}}};
    RunNewYear(allBodies, 4, 1);
    EXPECT_EQ(backend.frames, 3);
    ASSERT_EQ(backend.blockingPumps, 2);
    ASSERT_EQ(backend.screensAtFrame.size(), 3u);
    EXPECT_EQ(SplitLines(backend.screensAtFrame[0])[24],
              "Press any Key (ANY) to STOP Auto Updating");
    EXPECT_EQ(SplitLines(backend.screensAtFrame[0])[3],
              "                        01/02/1990   18:00:00 GMT");
    // Passes: Jan 1 (prompt), Jan 2..4 (auto), Jan 5 (key seen, prompt).
    EXPECT_EQ(SplitLines(backend.screensAtWait[1])[3],
              "                        01/05/1990   18:00:00 GMT");
    EXPECT_EQ(SplitLines(backend.screensAtWait[1])[24], kUpdatePrompt);
}

}  // namespace
