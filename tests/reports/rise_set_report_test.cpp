// The Rise/Set Times report: phase, magnitude, refined rising and setting in
// civil time, the up mark and the time up.
#include <gtest/gtest.h>

#include <string>

#include "report_screen.h"
#include "reports/reports.h"

namespace {

using RiseSetReportTest = ReportTest;

const std::string kDeg = "\xF8";
const std::string kArrow = "\x18";

TEST_F(RiseSetReportTest, NewYear1990Screen)
{
    RiseSetReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    ASSERT_EQ(backend.blockingPumps, 1);
    ExpectMatchesReference(backend.screensAtWait[0], "rise_set_1990-01-01.txt");

    const auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[7], "Body        Phase     Mag      Rise      Set    Up    Total Rise");
    EXPECT_EQ(lines[8], std::string(64, '-'));
    // The Sun at noon: up, rising 7:51 and setting 16:33 with its disc.
    EXPECT_EQ(lines[10], "Sun         180.0" + kDeg + "  -26.7      7:51     16:33   " + kArrow +
                             "        8:42");
}

TEST_F(RiseSetReportTest, RisingInTheEveningIsUpAcrossMidnight)
{
    // Jupiter near opposition rises at 16:02 and sets at 7:29 the next
    // morning: 24 - r + s up; not up at noon, up at 2:00 civil.
    const std::string noonRow = "Jup         358.9" + kDeg + "   -2.3     16:02      7:29";
    RiseSetReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    const auto noon = SplitLines(backend.screensAtWait[0]);
    const int row = FindRow("Jup ");
    ASSERT_NE(row, 0);
    EXPECT_EQ(noon[row - 1], noonRow + "           15:27");

    backend.screensAtWait.clear();
    RiseSetReport(allBodies, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 8, 0, 0, 1, 1));
    const std::string night = SplitLines(backend.screensAtWait[0])[row - 1];
    EXPECT_EQ(night.substr(0, 44).find("16:0"), 30u) << night;
    EXPECT_EQ(night.substr(45, 4), "   " + kArrow) << night;
}

TEST_F(RiseSetReportTest, NeverRisesAndNeverSets)
{
    int sunOnly[kBodySlots] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Polar night at 80 N in January, midnight sun in July.
    RiseSetReport(sunOnly, ObserverAt(80.0, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    EXPECT_EQ(SplitLines(backend.screensAtWait[0])[10],
              "Sun         180.0" + kDeg + "  -26.7      Never Rises               0:00");
    backend.screensAtWait.clear();
    RiseSetReport(sunOnly, ObserverAt(80.0, 93.21, 6), ClockAt(7, 1, 1990, 18, 0, 0, 1, 1));
    EXPECT_EQ(SplitLines(backend.screensAtWait[0])[10],
              "Sun         180.0" + kDeg + "  -26.7       Never Sets      " + kArrow +
                  "       24:00");
}

TEST_F(RiseSetReportTest, TheEarthNeverHasARow)
{
    int earthOnly[kBodySlots] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    RiseSetReport(earthOnly, ObserverAt(45.05, 93.21, 6), ClockAt(1, 1, 1990, 18, 0, 0, 1, 1));
    const auto lines = SplitLines(backend.screensAtWait[0]);
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[14],
              "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...");
}

}  // namespace
