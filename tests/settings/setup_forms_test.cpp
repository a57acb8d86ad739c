/*
 * Tests the setup forms for time, stars, planets, location, view angle, map bounds and object
 * sizes. SetUp resets menuParameters to the defaults with one fixed UT and civil date and clears a
 * blue screen. RunForm opens a window with the key hint, queues the keys as text, runs the form,
 * and checks that every key was read and the cursor is left off. The window stays open so
 * ScreenMatches can compare the whole screen, and TearDown closes it if its cells are non-empty.
 * Tests that run a second form clear window_.cells and call SetUp by hand, so the first window is
 * dropped without being closed and the next run starts on a fresh screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/validation.h"
#include "input_feed.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen_reference.h"
#include "textui/textui.h"

namespace {

using settings_test::InputFeed;
using settings_test::ScreenMatches;
using settings_test::ScreenText;

// Key codes are ints; Keys turns them into the characters AddText queues.
constexpr int kEnter = platform::kKeyEnter, kEsc = platform::kKeyEsc, kTab = platform::kKeyTab;
// Passed to OpenMenuWindow, so the hint is part of every reference screen.
constexpr const char* kHint = " Esc=exit  Tab=next field  Retrn=set value ";

// A form run in its window over a blue screen, on fixed settings: the
// defaults, 1990 July 3, 22:00:00 civil time (zone 6, U.S. DST), 03:00 UT.
class SetupForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        menuParameters = MenuParameters{};
        startOptions = StartOptions{};
        SetMousePresent(false);
        MenuParameters& m = menuParameters;
        // Civil 22:00 on July 3 and 03:00 UT on July 4 differ by 5 hours: 22 + 5 = 27, which is
        // 03:00 the next day, the zone 6 offset less one hour of U.S. daylight time.
        m.utMonth = 7, m.utDay = 4, m.utYear = 1990, m.utHour = 3, m.minute = 0, m.second = 0;
        m.localMonth = 7, m.localDay = 3, m.localYear = 1990, m.localHour = 22;
        platform::SetTextMode();
        platform::DiscardKeys();
        // A blue background, colour 15 and a cleared window give every form the same backdrop,
        // which the reference screens expect.
        platform::SetTextBackground(1);
        platform::SetTextColour(15);
        platform::ClearWindow();
    }

    // Opens the window, runs the form on the keys, leaves the window open so
    // that the screen can be compared, and checks that every key was used.
    template <typename Form>
    void RunForm(int x1, int y1, int x2, int y2, const std::string& keys, Form form)
    {
        InputFeed feed;
        feed.AddText(keys);
        window_ = OpenMenuWindow(x1, y1, x2, y2, kHint);
        form();
        EXPECT_TRUE(feed.Done()) << "keys left over";
        // The form must hide the cursor before it returns.
        EXPECT_FALSE(platform::CursorShown()) << "the form leaves the cursor off";
    }
    void TearDown() override
    {
        // Tests that call SetUp by hand clear the cells first, so only the last window opened is
        // closed here.
        if (!window_.cells.empty()) CloseMenuWindow(window_);
    }

    MenuWindow window_;
};

std::string Keys(std::initializer_list<int> codes)
{
    std::string text;
    for (int code : codes) text += static_cast<char>(code);
    return text;
}

TEST_F(SetupForms, TimeFormShowsItsTextsAndConvertsTheCivilDate)
{
    // Esc with no edits still converts the civil date back to UT, which must give the same July 4,
    // 03:00.
    RunForm(7, 4, 77, 23, Keys({kEsc}), [] { TimeMenu(7, 77); });
    EXPECT_TRUE(ScreenMatches("time_form"));
    // Left unchanged: the civil date converts back to the same instant.
    EXPECT_EQ(menuParameters.utDay, 4);
    EXPECT_EQ(menuParameters.utHour, 3);
}

TEST_F(SetupForms, TimeFormFieldsInCycleOrder)
{
    // mode, rate, hour, minute, second, month, day, year, then mode again.
    RunForm(7, 4, 77, 23,
            "3" + Keys({kEnter}) + "-5" + Keys({kEnter}) + "23" + Keys({kEnter}) + "30" +
                Keys({kEnter}) + "15" + Keys({kEnter}) + "12" + Keys({kEnter}) + "31" +
                Keys({kEnter}) + "1999" + Keys({kEnter}) + "4" + Keys({kEsc}),
            [] { TimeMenu(7, 77); });
    const MenuParameters& m = menuParameters;
    // The Enter after the year wraps back to the mode field, so the final "4" replaces the 3 typed
    // first.
    EXPECT_EQ(m.updateMode, 4);
    EXPECT_EQ(m.updateRate, -5);
    EXPECT_EQ(m.minute, 30);
    EXPECT_EQ(m.second, 15);
    // 1999 December 31, 23:00 civil, zone 6, standard time: 2000 January 1, 05:00 UT.
    EXPECT_EQ(m.utYear, 2000);
    EXPECT_EQ(m.utMonth, 1);
    EXPECT_EQ(m.utDay, 1);
    EXPECT_EQ(m.utHour, 5);
    // The window starts at column 7 and row 4, so window column 17 and row 2 are screen column 24
    // and row 6.
    EXPECT_EQ(ScreenText(6, 24, 24), "4");  // the mode field: window column 17, row 2
}

TEST_F(SetupForms, AMonthOutOfRangePassesTheFormAndIsReportedByTheChecks)
{
    // Five Tabs move from mode through rate, hour, minute and second to the month. Esc stores "13"
    // unchecked into both the civil and the UT month, and FindSettingsFaults then flags check 2.
    RunForm(7, 4, 77, 23, Keys({kTab, kTab, kTab, kTab, kTab}) + "13" + Keys({kEsc}),
            [] { TimeMenu(7, 77); });
    EXPECT_EQ(menuParameters.localMonth, 13);
    EXPECT_EQ(menuParameters.utMonth, 13);
    // FindSettingsFaults fills one flag per check, kSettingsCheckCount in all.
    bool failed[kSettingsCheckCount];
    FindSettingsFaults(menuParameters, failed);
    EXPECT_TRUE(failed[2]) << "Month Value is out of range";
}

TEST_F(SetupForms, StarsFormShowsItsTextsAndEditsFlagsAndCutoffs)
{
    RunForm(7, 5, 77, 23, Keys({kEsc}), [] { StarsMenu(); });
    EXPECT_TRUE(ScreenMatches("stars_form"));
    // Clearing the cells drops the first window without closing it, and SetUp clears the screen
    // for the second run.
    window_.cells.clear();
    SetUp();
    // "n" and "y" set the two flags. The Enter after "1.5" moves on and the Tab skips the second
    // cutoff, which keeps its default 3.1, and Esc stores the "-2" typed in the third.
    RunForm(7, 5, 77, 23,
            "n" + Keys({kTab}) + "y" + Keys({kTab}) + "1.5" + Keys({kEnter, kTab}) + "-2" +
                Keys({kEsc}),
            [] { StarsMenu(); });
    EXPECT_EQ(menuParameters.displayStars, 0);
    EXPECT_EQ(menuParameters.enlargedStars, 1);
    EXPECT_DOUBLE_EQ(menuParameters.magnitudeCutoff1, 1.5);
    EXPECT_DOUBLE_EQ(menuParameters.magnitudeCutoff2, 3.1);
    EXPECT_DOUBLE_EQ(menuParameters.magnitudeCutoff3, -2.0);
}

TEST_F(SetupForms, PlanetsFormAsksForTheMoonSecond)
{
    RunForm(9, 5, 55, 22, Keys({kEsc}), [] { PlanetsMenu(9, 55); });
    EXPECT_TRUE(ScreenMatches("planets_form"));
    window_.cells.clear();
    SetUp();
    // Second field: the Moon; third: the comets; fourth: Mercury.
    RunForm(9, 5, 55, 22, Keys({kTab}) + "n" + Keys({kTab}) + "n" + Keys({kEnter}) + "n" + Keys({kEsc}),
            [] { PlanetsMenu(9, 55); });
    const MenuParameters& m = menuParameters;
    EXPECT_EQ(m.showBody[0], 1);
    EXPECT_EQ(m.showBody[10], 0);
    EXPECT_EQ(m.displayComets, 0);
    EXPECT_EQ(m.showBody[1], 0);
    EXPECT_EQ(m.showBody[2], 1);
}

TEST_F(SetupForms, LocationFormShowsItsTextsAndEditsThePlace)
{
    RunForm(9, 5, 57, 23, Keys({kEsc}), [] { LocationMenu(); });
    EXPECT_TRUE(ScreenMatches("location_form"));
    window_.cells.clear();
    SetUp();
    // Enter moves through longitude, latitude and time zone in turn, and Esc stores the -1 typed
    // in the last field.
    RunForm(9, 5, 57, 23, "-2.35" + Keys({kEnter}) + "48.86" + Keys({kEnter}) + "-1" + Keys({kEsc}),
            [] { LocationMenu(); });
    EXPECT_DOUBLE_EQ(menuParameters.longitude, -2.35);
    EXPECT_DOUBLE_EQ(menuParameters.latitude, 48.86);
    EXPECT_EQ(menuParameters.timeZone, -1);
}

TEST_F(SetupForms, ViewAngleEnterStoresAndStaysOnTheField)
{
    // Enter stores 30 and stays on the field, so "6" is typed over it and Esc stores 6.
    RunForm(9, 7, 61, 15, "30" + Keys({kEnter}) + "6" + Keys({kEsc}), [] { ViewAngleMenu(); });
    // The second value was typed over the first: window column 23, row 5.
    EXPECT_DOUBLE_EQ(menuParameters.zenithViewAngle, 6.0);
    // The window starts at column 9 and row 7, so window column 23 and row 5 are screen column 32
    // and row 12; the four cells show the old digits blanked.
    EXPECT_EQ(ScreenText(12, 32, 35), "6   ");
}

TEST_F(SetupForms, ViewAngleFormShowsItsTexts)
{
    RunForm(9, 7, 61, 15, Keys({kEsc}), [] { ViewAngleMenu(); });
    EXPECT_TRUE(ScreenMatches("view_angle_form"));
}

TEST_F(SetupForms, MapBoundsKeepsDegreesPositiveAndTheSignInItsOwnField)
{
    RunForm(9, 7, 56, 16, Keys({kEsc}), [] { MapBoundsMenu(); });
    EXPECT_TRUE(ScreenMatches("map_bounds_form"));

    struct Case {
        const char* what;
        std::string keys;
        char sign;
        int degrees, minutes;
    };
    // Each case starts from a fresh SetUp, so an unchanged sign stays '+'. Two Tabs reach the
    // sign, three the degrees and four the minutes.
    const Case cases[] = {
        // Two characters fit: the sign and one digit; the third key is ignored.
        {"minus in the degrees", Keys({kTab, kTab, kTab}) + "-45" + Keys({kEsc}), '+', 4, 0},
        {"minus in the minutes", Keys({kTab, kTab, kTab, kTab}) + "-30" + Keys({kEsc}), '+', 0, 3},
        {"the sign field", Keys({kTab, kTab}) + "-" + Keys({kTab}) + "45" + Keys({kEnter}) + "30" + Keys({kEsc}), '-', 45, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.cells.clear();
        SetUp();
        RunForm(9, 7, 56, 16, c.keys, [] { MapBoundsMenu(); });
        EXPECT_EQ(menuParameters.mapCenterDecSign, c.sign);
        EXPECT_EQ(menuParameters.mapCenterDecDegrees, c.degrees);
        EXPECT_EQ(menuParameters.mapCenterDecMinutes, c.minutes);
    }

    window_.cells.clear();
    SetUp();
    // Enter moves from RA hours to RA minutes and then to the sign. Three Tabs pass the sign,
    // degrees and minutes to the width hours, and the last Enter moves on to the width minutes.
    RunForm(9, 7, 56, 16,
            "23" + Keys({kEnter}) + "15" + Keys({kEnter, kTab, kTab, kTab}) + "2" + Keys({kEnter}) + "45" +
                Keys({kEsc}),
            [] { MapBoundsMenu(); });
    EXPECT_EQ(menuParameters.mapCenterRaHours, 23);
    EXPECT_EQ(menuParameters.mapCenterRaMinutes, 15);
    EXPECT_EQ(menuParameters.mapWidthRaHours, 2);
    EXPECT_EQ(menuParameters.mapWidthRaMinutes, 45);
}

TEST_F(SetupForms, ObjectSelectionStoresWhatEscEnded)
{
    // Esc stores the "5" typed in the first field, while sizeObjectB is expected at 10; the second
    // run checks the form's screen against its reference.
    RunForm(9, 5, 63, 23, "5" + Keys({kEsc}), [] { SizeObjectsMenu(9, 63); });
    EXPECT_EQ(menuParameters.sizeObjectA, 5);
    EXPECT_EQ(menuParameters.sizeObjectB, 10);
    window_.cells.clear();
    SetUp();
    RunForm(9, 5, 63, 23, Keys({kEsc}), [] { SizeObjectsMenu(9, 63); });
    EXPECT_TRUE(ScreenMatches("size_objects_form"));
}

}  // namespace
