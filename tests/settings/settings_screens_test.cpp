// The settings checks' fault screen and the messages of Menu Save and
// Restore, in-process; the ways they end the program, in a child process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/settings_file.h"
#include "frame/validation.h"
#include "input_feed.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen_reference.h"
#include "textui/textui.h"

namespace fs = std::filesystem;

namespace {

using settings_test::Click;
using settings_test::InputFeed;
using settings_test::ScreenMatches;
using settings_test::ScreenText;

// Prepares a blank text screen with no queued keys and no mouse, so fault lists and file messages
// wait for a key unless a test attaches the mouse itself.
void ResetScreen()
{
    platform::SetTextMode();
    platform::DiscardKeys();
    SetMousePresent(false);
}

MenuParameters ValidSettings()
{
    MenuParameters p;
    // A default MenuParameters with this UT date and hour passes ValidateSettings with 0, so the
    // tests can break single fields from here.
    p.utMonth = 6, p.utDay = 15, p.utYear = 1990, p.utHour = 12;
    return p;
}

TEST(ValidateSettings, ValidSettingsPassWithoutTouchingTheScreen)
{
    ResetScreen();
    // "menu" at the top left marks the screen; a passing validation must leave it in place.
    platform::ConsoleWrite("menu");
    menuParameters = ValidSettings();
    // The feed has no inputs here; it is used to count beeps, and none is expected.
    InputFeed feed;
    EXPECT_EQ(ValidateSettings(), 0);
    EXPECT_EQ(ScreenText(1, 1, 4), "menu");
    EXPECT_EQ(feed.Beeps(), 0);
}

TEST(ValidateSettings, FaultsAreListedThenTheKeyIsAwaitedAfterFiveBeeps)
{
    ResetScreen();
    platform::ConsoleWrite("menu");
    menuParameters = ValidSettings();
    // Two fields are put out of range. The test expects -1, five beeps and one key read, a screen
    // matching the two-fault reference, and both values left as set.
    menuParameters.updateRate = 99;
    menuParameters.zenithViewAngle = 90;
    InputFeed feed;
    feed.Add({'x'});
    EXPECT_EQ(ValidateSettings(), -1);
    EXPECT_TRUE(feed.Done()) << "a key acknowledges the list";
    EXPECT_EQ(feed.Beeps(), 5);
    EXPECT_TRUE(ScreenMatches("validation_two_faults"));
    // Nothing is corrected.
    EXPECT_EQ(menuParameters.updateRate, 99);
    EXPECT_EQ(menuParameters.zenithViewAngle, 90);
}

TEST(ValidateSettings, AMouseButtonAcknowledgesTheList)
{
    ResetScreen();
    // With the mouse present and attached, Click(4) is read as the acknowledgement in place of a
    // key.
    SetMousePresent(true);
    platform::MouseAttach(true);
    platform::MouseReset();
    menuParameters = ValidSettings();
    menuParameters.mapWidthRaHours = 0;
    menuParameters.mapWidthRaMinutes = 0;
    InputFeed feed;
    feed.Add({Click(4)});
    EXPECT_EQ(ValidateSettings(), -1);
    EXPECT_TRUE(feed.Done());
    // The zero width is the only fault, so the message fills row 1 and row 2 stays blank.
    EXPECT_EQ(ScreenText(1, 1, 34), "Width Right Asc can not equal Zero");
    EXPECT_EQ(ScreenText(2, 1, 30), std::string(30, ' '));
    SetMousePresent(false);
}

// Menu Save and Restore in their window (5, 7, 76, 13) over the menu.
class MenuFileScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetScreen();
        char pattern[] = "/tmp/velara-menu-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // SaveMenuFile and LoadMenuFile read the path from programState, so each test's file lands
        // in its own temporary directory.
        programState.menuSavePath = (dir_ / "menu.sav").string();
        menuParameters = ValidSettings();
        startOptions = StartOptions{};
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the item in its window; returns the beeps. The window's row r
    // is screen row 7 + r, its column c screen column 5 + c.
    template <typename Item>
    int RunItem(Item item, bool awaitsKey = true)
    {
        InputFeed feed;
        // The space is queued only for items that wait for a key, since the feed must be empty by
        // the time the item returns.
        if (awaitsKey) feed.Add({' '});
        MenuWindow window = OpenMenuWindow(5, 7, 76, 13, "");
        item();
        EXPECT_TRUE(feed.Done());
        // ScreenText takes 1-based row, first and last columns, inclusive: row 9 columns 9 to 74
        // are 66 cells, and row 11 columns 6 to 74 are 69 cells, the widths Padded uses.
        row2_ = ScreenText(9, 9, 74);
        row4_ = ScreenText(11, 6, 74);
        // Zero-based offset 8 * 80 + 8 is the first cell of row2_; the byte above the character is
        // the attribute, and its low four bits are the text colour.
        attribute_ = platform::ConsoleCells()[8 * 80 + 8] >> 8;
        CloseMenuWindow(window);
        return feed.Beeps();
    }
    static std::string Padded(const std::string& text, std::size_t width)
    {
        // The expected text is padded with blanks to the width read, so blanks left after the
        // message are compared as well.
        return text + std::string(width - text.size(), ' ');
    }

    fs::path dir_;
    std::string row2_, row4_;
    int attribute_ = 0;
};

TEST_F(MenuFileScreens, SaveReportsTheFileWritten)
{
    EXPECT_EQ(RunItem([] { SaveMenuFile(); }), 0);
    EXPECT_EQ(row2_, Padded("Menu Setup Saved to file '" + programState.menuSavePath + "'", 66));
    EXPECT_EQ(row4_, Padded("         Press any Key ... ", 69));
    EXPECT_TRUE(fs::exists(programState.menuSavePath));
}

TEST_F(MenuFileScreens, SaveThatCannotCreateTheFileShowsARedErrorAndBeepsThreeTimes)
{
    // The parent directory is missing and makeFolders is not set, so the save cannot create the
    // file; it shows the error in red and beeps three times.
    programState.menuSavePath = (dir_ / "missing" / "menu.sav").string();
    EXPECT_EQ(RunItem([] { SaveMenuFile(); }), 3);
    EXPECT_EQ(row2_, Padded("Error opening '" + programState.menuSavePath + "' file", 66));
    EXPECT_EQ(row4_, Padded("         Press any Key ... ", 69));
    EXPECT_EQ(attribute_ & 0x0F, 4) << "red text";
}

TEST_F(MenuFileScreens, SaveInTheUsersConfigFolderMakesTheFolderFirst)
{
    programState.menuSavePath = (dir_ / "c" / "v" / "menu.sav").string();
    programState.makeFolders = true;
    EXPECT_EQ(RunItem([] { SaveMenuFile(); }), 0);
    // makeFolders is cleared right after the save so later tests in the same process do not
    // inherit it.
    programState.makeFolders = false;
    EXPECT_EQ(row2_, Padded("Menu Setup Saved to file '" + programState.menuSavePath + "'", 66));
    EXPECT_TRUE(fs::is_regular_file(programState.menuSavePath));
}

TEST_F(MenuFileScreens, SaveWhoseDataCannotReplaceTheFileIsNotReportedAsSaved)
{
    // A directory at the save path lets the save open its output but not replace the file, so the
    // message reads "Error writing" rather than the saved text.
    fs::create_directory(programState.menuSavePath);
    EXPECT_EQ(RunItem([] { SaveMenuFile(); }), 3);
    EXPECT_EQ(row2_, Padded("Error writing '" + programState.menuSavePath + "' file", 66));
    EXPECT_EQ(attribute_ & 0x0F, 4) << "red text";
}

TEST_F(MenuFileScreens, RestoreReadsTheFileAndResetsTheUpdateMode)
{
    // The file is written with one changed field. The restore must bring that field into
    // menuParameters and reset updateMode from 5 to 0; its prompt has one leading blank fewer than
    // the save's.
    MenuParameters saved = menuParameters;
    saved.longitude = -10.5;
    ASSERT_EQ(StoreMenuFile(programState.menuSavePath, saved), kMenuFileOk);
    menuParameters.updateMode = 5;
    EXPECT_EQ(RunItem([] { LoadMenuFile(0); }), 0);
    EXPECT_EQ(row2_, Padded("Menu Setup Restored from file '" + programState.menuSavePath + "'", 66));
    EXPECT_EQ(row4_, Padded("        Press any Key ... ", 69));
    EXPECT_EQ(menuParameters.longitude, -10.5);
    EXPECT_EQ(menuParameters.updateMode, 0);
}

TEST_F(MenuFileScreens, RestoreOfAMissingFileChangesNothing)
{
    menuParameters.updateMode = 5;
    menuParameters.longitude = 1.0;
    // A missing file shows a red error with three beeps and leaves updateMode and longitude as
    // they were.
    EXPECT_EQ(RunItem([] { LoadMenuFile(0); }), 3);
    EXPECT_EQ(row2_, Padded("Error opening '" + programState.menuSavePath + "' file", 66));
    EXPECT_EQ(row4_, Padded("        Press any Key ... ", 69));
    EXPECT_EQ(attribute_ & 0x0F, 4) << "red text";
    EXPECT_EQ(menuParameters.updateMode, 5);
    EXPECT_EQ(menuParameters.longitude, 1.0);
}

TEST_F(MenuFileScreens, TheQuietReadShowsNothingAndNeverWaits)
{
    // With mode 1, both a missing file and a valid one leave the screen as 25 empty lines and
    // cause no beeps; the valid file is still read, and updateMode is reset.
    ResetScreen();
    InputFeed feed;
    menuParameters.updateMode = 5;
    LoadMenuFile(1);  // missing
    EXPECT_EQ(menuParameters.updateMode, 5);
    MenuParameters saved;
    saved.menuBackground = 4;
    ASSERT_EQ(StoreMenuFile(programState.menuSavePath, saved), kMenuFileOk);
    LoadMenuFile(1);
    EXPECT_EQ(menuParameters.menuBackground, 4);
    EXPECT_EQ(menuParameters.updateMode, 0);
    EXPECT_EQ(headless::TextScreenUtf8(false), std::string(25, '\n'));
    EXPECT_EQ(feed.Beeps(), 0);
}

// EXPECT_EXIT matches this text as a regular expression against the child's error output: the
// backslashes make the parentheses literal, and ".*" matches whatever directory precedes menu.sav.
const char kShortFileMessage[] =
    "The MENU.SAV file has changed format sinced the last\n"
    "release of VELARA.  You will need to delete the file\n"
    "menu.sav  \\( del .*/menu.sav \\)  and set \n"
    "up your defaults again.\n";

TEST_F(MenuFileScreens, AShortFileEndsTheProgramAtStartUpAndOnRestore)
{
    std::ofstream file(programState.menuSavePath);
    // Twenty-nine lines, one fewer than a full file, so the read is short.
    for (int line = 1; line <= 29; ++line) file << "1\n";
    file.close();
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Both the quiet start-up read and the interactive restore are expected to end the process
    // with status 255 and this message.
    EXPECT_EXIT(LoadMenuFile(1), ::testing::ExitedWithCode(255), kShortFileMessage);
    EXPECT_EXIT(LoadMenuFile(0), ::testing::ExitedWithCode(255), kShortFileMessage);
}

}  // namespace
