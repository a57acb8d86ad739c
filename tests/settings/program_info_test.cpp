/*
 * Tests the program information window against fixed device and catalogue state. SetUp sets that
 * state: start options, mouse, screen mode, comet and star counts, and the loaded magnitude range.
 * Each test opens a menu window at (8, 6, 55, 23), queues keys and mouse clicks through InputFeed
 * and calls ShowProgramInfo, which must consume every queued input before it returns. The first
 * test compares the whole text screen with a stored reference. The others check that the last
 * queued click ends the window, and that single summary lines follow the DST and memory options,
 * mouse presence and the star range. Show copies the 80 by 25 console cells while the window is
 * still open, so Line can read the text as it was displayed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "astro/comet_record.h"
#include "catalog/comet_file.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "input_feed.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screen_reference.h"
#include "textui/textui.h"

namespace {

using settings_test::Click;
using settings_test::InputFeed;
using settings_test::ScreenMatches;

class ProgramInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start options go back to their defaults, so the DST and memory lines begin from the "no
        // option" texts; the cases test calls SetUp again for each case, so every assignment here
        // also undoes the previous case's change.
        startOptions = StartOptions{};
        // The mouse is present and attached so queued clicks reach the window; TearDown clears
        // presence again so later tests start without a mouse.
        SetMousePresent(true);
        platform::MouseAttach(true);
        platform::MouseReset();
        // modeName is filled with strcpy, so the text must fit its array including the terminator.
        std::strcpy(screenInfo.modeName, "640 x 480 VGA");
        screenInfo.colourCount = 16;
        // Brightest and dimmest are both 2.5 with one star loaded, which makes the magnitude lines
        // show a loaded range; the "no star file" case replaces this with no stars and the
        // inverted 99 and -99 bounds.
        cometCount = 12;
        programState.starCount = 1;
        LoadedMagnitudeRange().brightest = 2.5;
        LoadedMagnitudeRange().dimmest = 2.5;
        platform::SetTextMode();
        // Keys left from earlier tests are dropped, so ShowProgramInfo reads only what the feed
        // queues.
        platform::DiscardKeys();
    }
    void TearDown() override { SetMousePresent(false); }

    // Shows the window on the inputs, which must all be read before it
    // closes, and keeps the screen as it was before the window closed.
    void Show(std::initializer_list<int> inputs)
    {
        InputFeed feed;
        feed.Add(inputs);
        MenuWindow window = OpenMenuWindow(8, 6, 55, 23, "");
        ShowProgramInfo();
        EXPECT_TRUE(feed.Done()) << "closed before the last input";
        // The copy is taken before CloseMenuWindow so the window's text is still in the cells when
        // Line reads it.
        shown_.assign(platform::ConsoleCells(), platform::ConsoleCells() + 80 * 25);
        CloseMenuWindow(window);
    }
    std::string Line(int row, std::size_t length) const
    {
        std::string text;
        // Row 0 is zero-based screen row 5, and text starts at zero-based column 9; for row 8 the
        // first cell read is 13 * 80 + 9 = 1049. Only the low byte of a cell, its character, is
        // kept.
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(shown_[(5 + row) * 80 + 9 + i] & 0xFF);
        return text;
    }
    // Filled by Show and read by Line; it holds the full 80 * 25 cells of the last window shown.
    std::vector<platform::Cell> shown_;
};

// Tab, Enter, two clicks and 'q' must all be read without closing the window, and Esc, the last
// input, ends it; the screen is compared while the window is still open.
TEST_F(ProgramInfo, SummarisesTheRunAndWaitsForEsc)
{
    InputFeed feed;
    feed.Add({platform::kKeyTab, platform::kKeyEnter, Click(1), Click(2), 'q', platform::kKeyEsc});
    MenuWindow window = OpenMenuWindow(8, 6, 55, 23, "");
    ShowProgramInfo();
    EXPECT_TRUE(feed.Done()) << "closed before Esc";
    EXPECT_TRUE(ScreenMatches("program_info"));
    CloseMenuWindow(window);
}

TEST_F(ProgramInfo, BothButtonsClose)
{
    // Show fails if any input is left unread, so the window must stay open through Tab, Click(1)
    // and Click(2) and close on Click(3).
    Show({platform::kKeyTab, Click(1), Click(2), Click(3)});
}

TEST_F(ProgramInfo, LinesFollowTheOptionsAndTheCatalogues)
{
    struct Case {
        const char* what;
        void (*change)();
        int row;
        const char* line;
    };
    // Each case makes one change after SetUp and names the row and the text expected there; only
    // as many characters as the expected text are compared, so whatever follows on the line is not
    // checked.
    const Case cases[] = {
        {"option n", [] { startOptions.dstCorrection = 0; }, 8, "Daylight Savings Time :DISABLED"},
        {"option d", [] { startOptions.europeanDst = 1; }, 8, "Daylight Savings Time :European"},
        {"option A", [] { startOptions.australianDst = 1; }, 8, "Daylight Savings Time :Australian"},
        {"no option", [] {}, 8, "Daylight Savings Time :U.S.A."},
        {"option Xx", [] { startOptions.useExtendedMemory = -1; }, 9, "Extended Memory       :Disabled by option"},
        {"option Xe", [] { startOptions.useExpandedMemory = -1; }, 10, "Expanded Memory       :Disabled by option"},
        {"no mouse", [] { SetMousePresent(false); }, 7, "Mouse                 :NONE"},
        {"no star file", [] { programState.starCount = 0; LoadedMagnitudeRange().brightest = 99.0; LoadedMagnitudeRange().dimmest = -99.0; },
         13, "Brightest Star Loaded :Nothing Loaded"},
        {"no star file", [] { programState.starCount = 0; LoadedMagnitudeRange().brightest = 99.0; LoadedMagnitudeRange().dimmest = -99.0; },
         14, "Dimmest Star Loaded   :Nothing Loaded"},
        {"a range of stars", [] { LoadedMagnitudeRange().brightest = -1.46; LoadedMagnitudeRange().dimmest = 6.5; }, 13, "Brightest Star Loaded :-1.46"},
        {"a range of stars", [] { LoadedMagnitudeRange().brightest = -1.46; LoadedMagnitudeRange().dimmest = 6.5; }, 14, "Dimmest Star Loaded   :+6.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calling SetUp by hand restores the shared settings, so a case never inherits the change
        // made by the one before it.
        SetUp();
        c.change();
        Show({platform::kKeyEsc});
        EXPECT_EQ(Line(c.row, std::strlen(c.line)), c.line);
    }
}

}  // namespace
