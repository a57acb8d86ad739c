/*
 * Checks FindSettingsFaults against a table of edits to a known-good MenuParameters. Each case
 * starts from ValidSettings, applies its edit, and compares the 1-based numbers of the failed
 * checks with the expected list. Faults turns the flag array filled by FindSettingsFaults into
 * that list and also checks that the returned count matches it. The table probes each range at and
 * just past its limits, the leap-day rules, the rule for years below 1000, several faults at once,
 * and fields the checks are expected to ignore.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "frame/records.h"
#include "frame/validation.h"

namespace {

// A valid set of settings: the defaults with a fixed date.
MenuParameters ValidSettings()
{
    // Every field except the date and hour keeps its default, and the "valid" case expects no
    // faults, so the table relies on those defaults passing every check.
    MenuParameters p;
    // A mid-year day in a year inside the exact-year range probed below (1901 to 2099), so a case
    // that edits one field trips only the checks tied to that field.
    p.utMonth = 6;
    p.utDay = 15;
    p.utYear = 1990;
    p.utHour = 12;
    return p;
}

// Returns the failed checks in ascending order as 1-based numbers, matching Case::faults: flag
// index 0 is check 1, and index kSettingsCheckCount - 1 is the last check.
std::vector<int> Faults(const MenuParameters& p)
{
    // Not initialised here, so FindSettingsFaults is expected to write every entry.
    bool failed[kSettingsCheckCount];
    int count = FindSettingsFaults(p, failed);
    std::vector<int> list;
    for (int i = 0; i < kSettingsCheckCount; ++i) {
        if (failed[i]) list.push_back(i + 1);
    }
    // The returned count must equal the number of flags set; a mismatch is reported but the list
    // is still returned for the table comparison.
    EXPECT_EQ(count, static_cast<int>(list.size()));
    return list;
}

// One table row: a label for SCOPED_TRACE, an edit applied to a fresh copy of the valid settings,
// and the exact fault list expected afterwards.
struct Case {
    const char* what;
    std::function<void(MenuParameters&)> change;
    std::vector<int> faults;  // 1-based check numbers
};

TEST(FindSettingsFaults, EachCheckHasItsRangeAndItsLimits)
{
    // A bad month also fails check 4, so the day check depends on the month. Feb 29 1900 fails
    // check 4 because 1900 is not a leap year, and check 21 because 1900 is outside the exact-year
    // range. 2000 and 1996 pass as leap years.
    const Case cases[] = {
        {"valid", [](MenuParameters&) {}, {}},
        {"mode 8", [](MenuParameters& p) { p.updateMode = 8; }, {}},
        {"mode 9", [](MenuParameters& p) { p.updateMode = 9; }, {1}},
        {"mode -1", [](MenuParameters& p) { p.updateMode = -1; }, {1}},
        {"rate -60", [](MenuParameters& p) { p.updateRate = -60; }, {}},
        {"rate 61", [](MenuParameters& p) { p.updateRate = 61; }, {2}},
        {"month 13", [](MenuParameters& p) { p.utMonth = 13; }, {3, 4}},
        {"month 0", [](MenuParameters& p) { p.utMonth = 0; }, {3, 4}},
        {"Feb 29 2000", [](MenuParameters& p) { p.utMonth = 2; p.utDay = 29; p.utYear = 2000; }, {}},
        {"Feb 29 1996", [](MenuParameters& p) { p.utMonth = 2; p.utDay = 29; p.utYear = 1996; }, {}},
        {"Feb 29 1900", [](MenuParameters& p) { p.utMonth = 2; p.utDay = 29; p.utYear = 1900; }, {4, 21}},
        {"Feb 29 1991", [](MenuParameters& p) { p.utMonth = 2; p.utDay = 29; p.utYear = 1991; }, {4}},
        {"Apr 31", [](MenuParameters& p) { p.utMonth = 4; p.utDay = 31; }, {4}},
        {"Dec 31", [](MenuParameters& p) { p.utMonth = 12; p.utDay = 31; }, {}},
        {"day 0", [](MenuParameters& p) { p.utDay = 0; }, {4}},
        {"hour 24", [](MenuParameters& p) { p.utHour = 24; }, {5}},
        {"minute 60", [](MenuParameters& p) { p.minute = 60; }, {6}},
        {"second -1", [](MenuParameters& p) { p.second = -1; }, {7}},
        {"longitude +-180", [](MenuParameters& p) { p.longitude = 180.0; }, {}},
        {"longitude -180", [](MenuParameters& p) { p.longitude = -180.0; }, {}},
        {"longitude 180.1", [](MenuParameters& p) { p.longitude = 180.1; }, {8}},
        {"latitude 90", [](MenuParameters& p) { p.latitude = 90.0; }, {9}},
        {"latitude -90", [](MenuParameters& p) { p.latitude = -90.0; }, {9}},
        {"latitude 89.9", [](MenuParameters& p) { p.latitude = 89.9; }, {}},
        {"latitude NaN", [](MenuParameters& p) { p.latitude = std::nan(""); }, {9}},
        {"zone -12", [](MenuParameters& p) { p.timeZone = -12; }, {}},
        {"zone 12", [](MenuParameters& p) { p.timeZone = 12; }, {10}},
        {"view 0", [](MenuParameters& p) { p.zenithViewAngle = 0.0; }, {}},
        {"view 89", [](MenuParameters& p) { p.zenithViewAngle = 89.0; }, {}},
        {"view 95", [](MenuParameters& p) { p.zenithViewAngle = 95.0; }, {11}},
        {"view -0.5", [](MenuParameters& p) { p.zenithViewAngle = -0.5; }, {11}},
        {"centre RA 24 h", [](MenuParameters& p) { p.mapCenterRaHours = 24; }, {12}},
        {"centre RA 60 m", [](MenuParameters& p) { p.mapCenterRaMinutes = 60; }, {13}},
        {"centre dec -90", [](MenuParameters& p) { p.mapCenterDecDegrees = -90; }, {}},
        {"centre dec 90 30", [](MenuParameters& p) { p.mapCenterDecDegrees = 90; p.mapCenterDecMinutes = 30; }, {}},
        {"centre dec 91", [](MenuParameters& p) { p.mapCenterDecDegrees = 91; }, {14}},
        {"centre dec 60 m", [](MenuParameters& p) { p.mapCenterDecMinutes = 60; }, {15}},
        {"width 0 h 0 m", [](MenuParameters& p) { p.mapWidthRaHours = 0; p.mapWidthRaMinutes = 0; }, {18}},
        {"width 24 h 0 m", [](MenuParameters& p) { p.mapWidthRaHours = 24; p.mapWidthRaMinutes = 0; }, {16}},
        {"width 0 h 1 m", [](MenuParameters& p) { p.mapWidthRaHours = 0; p.mapWidthRaMinutes = 1; }, {}},
        {"width 60 m", [](MenuParameters& p) { p.mapWidthRaMinutes = 60; }, {17}},
        {"object A 28", [](MenuParameters& p) { p.sizeObjectA = 28; }, {}},
        {"object A 29", [](MenuParameters& p) { p.sizeObjectA = 29; }, {19}},
        {"object B -1", [](MenuParameters& p) { p.sizeObjectB = -1; }, {20}},
        // Years where day numbers are exact; below 1000 means 1900 + year.
        {"year 1901", [](MenuParameters& p) { p.utYear = 1901; }, {}},
        {"year 2099", [](MenuParameters& p) { p.utYear = 2099; }, {}},
        {"year 90", [](MenuParameters& p) { p.utYear = 90; }, {}},
        {"year 199", [](MenuParameters& p) { p.utYear = 199; }, {}},
        {"year 1900", [](MenuParameters& p) { p.utYear = 1900; }, {21}},
        {"year 0", [](MenuParameters& p) { p.utYear = 0; }, {21}},
        {"year 200", [](MenuParameters& p) { p.utYear = 200; }, {21}},
        {"year 2100", [](MenuParameters& p) { p.utYear = 2100; }, {21}},
        {"year 8000", [](MenuParameters& p) { p.utYear = 8000; }, {21}},
        {"year -5", [](MenuParameters& p) { p.utYear = -5; }, {21}},
        {"rate 99 and view 90", [](MenuParameters& p) { p.updateRate = 99; p.zenithViewAngle = 90; }, {2, 11}},
        {"unchecked fields", [](MenuParameters& p) {
             // Each value here is far outside any sensible range, yet no fault is expected, so the
             // checks cover only the fields edited above.
             p.viewAzimuth = 1000.0; p.magnitudeCutoff1 = -50.0; p.trails = 7;
             p.localMonth = 40; p.localYear = -5; p.menuBackground = 99;
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy, so one edit never leaks into the next. The vector
        // comparison is ordered, so expected lists must be ascending.
        MenuParameters p = ValidSettings();
        c.change(p);
        EXPECT_EQ(Faults(p), c.faults);
    }
}

}  // namespace
