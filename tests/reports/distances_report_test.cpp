// The Distances report: its rows in AU and millions of miles, thousands
// separators, and the Moon that never has a row.
#include <gtest/gtest.h>

#include <string>

#include "report_screen.h"
#include "astro/bodies.h"
#include "reports/reports.h"

namespace {

using DistancesReportTest = ReportTest;

// The screen shown at the report's one wait is compared whole with a stored reference, then a few
// lines are checked by index.
TEST_F(DistancesReportTest, NewYear1990Screen)
{
    // The clock is given as 18:00:00, but the header checked below reads 12:00:00.
    DistancesReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    ASSERT_EQ(backend.blockingPumps, 1);
    ExpectMatchesReference(backend.screensAtWait[0], "distances_1990-01-01.txt");

    // SplitLines indexes from 0, so lines[1] is the screen's second line.
    const auto lines = SplitLines(backend.screensAtWait[0]);
    // One line break fewer before the header than the other reports.
    EXPECT_EQ(lines[1], "The following are for   01/01/1990   12:00:00");
    EXPECT_EQ(lines[6], "1 AU (Astronomical Units) = 92.96 MM (Million Miles)");
    EXPECT_EQ(lines[10], std::string(74, '-'));
}

TEST_F(DistancesReportTest, RowsOfSunEarthMercuryAndJupiter)
{
    DistancesReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    const struct {
        const char* row;
        int colour;
    } rows[] = {
        // The Sun: 0 from the Sun, the Earth's distance from the Earth (91.4 MM).
        {"Sun        0.000          0.983               0.000              91.404", 15},
        {"Mer        0.309          0.759              28.711              70.556", 11},
        {"Ear        0.983          0.000              91.404               0.000", 9},
        {"Jup        5.156          4.177             479.261             388.267", 9},
        // 1,000 million miles and more get a comma after the thousands.
        {"Sat       10.070         11.050             936.099           1,027.181", 10},
        {"Plu       29.686         30.237           2,759.511           2,810.713", 8},
    };
    for (const auto& r : rows) {
        // FindRow looks up the first four characters, such as "Sun ", and gives 0 when no row
        // matches, so a found row is 1-based and ScreenLines needs row - 1.
        const int row = FindRow(std::string(r.row).substr(0, 4));
        ASSERT_NE(row, 0) << r.row;
        EXPECT_EQ(ScreenLines()[row - 1], r.row);
        EXPECT_EQ(RowColour(row), r.colour) << r.row;
    }
}

TEST_F(DistancesReportTest, TheMoonNeverHasARowAndOtherFlagValuesShowNone)
{
    int flags[kBodySlots] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    flags[kMars] = 2;
    DistancesReport(flags, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    const auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[12].substr(0, 4), "Plu ");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(FindRow("Moon"), 0);
    EXPECT_EQ(FindRow("Mars"), 0);
    EXPECT_EQ(lines[15],
              "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...");
}

TEST_F(DistancesReportTest, PlutoBeyondThirtyNineAuShowsThreeThousandMillionMiles)
{
    int flags[kBodySlots] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    DistancesReport(flags, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 2042, 0, 0, 0, 1, 1));
    const std::string line = SplitLines(backend.screensAtWait[0])[12];
    // At 92.96 MM per AU, 39.58 AU is about 3,679 MM, which passes 1,000 and so takes a comma.
    EXPECT_EQ(line.substr(0, 15), "Plu       39.58") << line;
    EXPECT_NE(line.find("           3,679.40"), std::string::npos) << line;
}

}  // namespace
