/*
 * Drives the setup forms of the main menu with scripted keys and checks what they leave behind.
 * Values typed into the Time and View Angle forms are not refused there: the faults appear on a
 * screen shown when a display is chosen, and that screen is compared with a stored reference.
 * Other tests pin down how Enter and Esc end fields and forms, and that the object selection keeps
 * its values and starts a display on Esc. They also follow a map centre across Menu Save and
 * Restore. Each script starts from the main menu with nothing highlighted and ends by leaving the
 * program with status 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "velara_run.h"

namespace {

using e2e_settings::kLeave;
using e2e_settings::VelaraRun;

// Setup bar moves from no selection: Up reaches Time, Down from there View
// Dir; Right moves along the row.
const char* kMenu = "wait \"Select a Displays\"\n";
// Waits for the Update Mode label, so the keys that follow land in the open form.
const char* kTimeForm = "keys <Up><Enter>\nwait \"Update Mode\"\n";

// Five Tabs take the cursor to the month; the form closes with 13 in it, and the fault shows only
// once display 9 is chosen.
TEST_F(VelaraRun, AMonthOutOfRangeIsReportedWhenADisplayIsChosen)
{
    // Mode, rate, hours, minutes, seconds, then the month.
    const std::string script = std::string(kMenu) + kTimeForm +
                               "keys <Tab><Tab><Tab><Tab><Tab>13<Esc>\n"
                               "wait \"Select a Displays\"\n"
                               "keys 9\n"
                               "wait \"Press any key to continue\"\n"
                               "text faults.txt\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n" +
                               kLeave;
    ASSERT_EQ(Run({}, script), 0) << errors_;
    EXPECT_TRUE(CaptureMatches("faults.txt", "month_13_faults"));
    EXPECT_EQ(Beeps(), 5);
}

// Display 1 is chosen only after both forms hold a bad value, so a single fault screen has to
// report both.
TEST_F(VelaraRun, TwoFaultsGiveTwoMessagesAndOnlyTheTimeOneNamesTheTimeMenu)
{
    // Rate 99 in the Time form; 90 in the View Angle form (item 6: Up, Down, Right).
    const std::string script = std::string(kMenu) + kTimeForm +
                               "keys <Tab>99<Esc>\n"
                               "wait \"Select a Displays\"\n"
                               "keys <Down><Right><Enter>\n"
                               "wait \"Zenith View Angle\"\n"
                               "keys 90<Esc>\n"
                               "wait \"View Angle 90.0\"\n"
                               "keys 1\n"
                               "wait \"Press any key to continue\"\n"
                               "text faults.txt\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n" +
                               kLeave;
    ASSERT_EQ(Run({}, script), 0) << errors_;
    EXPECT_TRUE(CaptureMatches("faults.txt", "two_faults"));
    EXPECT_EQ(Beeps(), 5);
}

TEST_F(VelaraRun, ViewAngleEnterStaysOnTheFieldUntilEsc)
{
    // Enter keeps the cursor in the field, so 30 shows while the form stays open; 75 then replaces
    // 60, and Esc keeps 75.
    const std::string script = std::string(kMenu) +
                               "keys <Up><Down><Right><Enter>\n"
                               "wait \"Zenith View Angle\"\n"
                               "keys 30<Enter>\n"
                               "wait \"Zenith View Angle :30  \"\n"
                               "keys 60<Enter>75<Esc>\n"
                               "wait \"View Angle 75.0\"\n" +
                               kLeave;
    EXPECT_EQ(Run({}, script), 0) << errors_;
}

TEST_F(VelaraRun, EscInTheObjectSelectionStoresTheValueAndStartsTheDisplay)
{
    // Esc stores 5 as Object A and starts the comparison at once; opening the form again shows 5
    // kept beside Object B's 10.
    const std::string script = std::string(kMenu) +
                               "keys 6\n"
                               "wait \"SELECT TWO OBJECTS TO COMPARE\"\n"
                               "keys 5<Esc>\n"
                               "wait \"Jupiter\"\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n"
                               "keys 6\n"
                               "wait \"Object A : 5     Object B :10\"\n"
                               "keys <Esc>\n"
                               "wait \"Jupiter\"\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n" +
                               kLeave;
    EXPECT_EQ(Run({}, script), 0) << errors_;
}

// After a form closes, the highlight stays on its item. That is why Right from Map Bounds reaches
// Menu Save, Left from Menu Save comes back, and Right twice from Map Bounds reaches Restore.
TEST_F(VelaraRun, AMapCentreSavedSouthComesBackNorthAfterTheSignIsChanged)
{
    // Map Bounds is item 7 (Left three times from no selection), Menu Save 8,
    // Restore 9.
    const std::string script = std::string(kMenu) +
                               "keys <Left><Left><Left><Enter>\n"
                               "wait \"Center Declination :+00d 00m\"\n"
                               "keys <Tab><Tab>-<Tab>20<Esc>\n"
                               "wait \"Select a Displays\"\n"
                               "keys <Right><Enter>\n"
                               "wait \"Menu Setup Saved\"\n"
                               "keys x\n"
                               "keys <Left><Enter>\n"
                               "wait \"Center Declination :-20d 00m\"\n"
                               "keys <Tab><Tab>+<Esc>\n"
                               "keys <Right><Right><Enter>\n"
                               "wait \"Menu Setup Restored\"\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n"
                               "keys <Left><Left><Enter>\n"
                               "wait \"Center Declination :+20d 00m\"\n"
                               "keys <Esc>\n" +
                               kLeave;
    EXPECT_EQ(Run({}, script), 0) << errors_;
}

}  // namespace
