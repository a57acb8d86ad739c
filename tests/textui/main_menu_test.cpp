/*
 * Drives the main menu through scripted keys, extended keys and mouse clicks, and checks both what
 * RunMainMenu returns and what it leaves on the text screen. Run loads a script into the
 * ScriptBackend and starts the menu. Check steps run while the menu waits for input, so they see
 * the screen as it is at that moment. A digit ends the menu with that display choice, and -1
 * follows a confirmed exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_driver.h"
#include "devices/devices.h"
#include "textui/textui.h"

namespace {

using namespace textui_test;

// ASCII codes pushed as plain keys for Tab, Enter and Esc.
constexpr int kTab = 9, kEnter = 13, kEsc = 27;
// Setup item attributes: blinking bright white on blue marks the selected item, and plain bright
// white on blue marks the others.
constexpr int kBlinkWhiteOnBlue = 0x9F, kWhiteOnBlue = 0x1F;

class MainMenuTest : public TextScreenTest {
protected:
    MenuChoice Run(std::vector<Step> steps) {
        // assign drops any steps left from a previous run, so a test can call Run once per case.
        backend.steps.assign(steps.begin(), steps.end());
        return RunMainMenu();
    }
    // The attribute of the first letter of a setup item's label.
    static int ItemAttribute(int item) {
        // Slot bounds of the five items on each bar row: items 0..4 use row 22 and items 5..9 use
        // row 24, with the same bounds. For item 6, 'View Angle 45.0' centred in 17..33 starts at
        // column 19.
        static constexpr int kLeft[5] = {2, 17, 33, 49, 65};
        static constexpr int kRight[5] = {17, 33, 49, 65, 79};
        int column = CenterTextColumn(kLeft[item % 5], kRight[item % 5], SetupItemLabel(item));
        return AttributeAt(column, item < 5 ? 22 : 24);
    }
    static bool ScreenIsBlack() {
        // Only the background bits (0x70) are checked, so blank cells in any foreground colour or
        // with blink count as black.
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (CharAt(column, row) != ' ' || (AttributeAt(column, row) & 0x70) != 0) return false;
        return true;
    }
};

TEST_F(MainMenuTest, FirstTabWritesTheBarTitleAndHighlightsTime) {
    MenuChoice choice = Run({
        Check([] {
            // Before any Tab, the bar's title row holds only its side borders and nothing is
            // selected.
            EXPECT_EQ(Row(19), " \xBA" + std::string(76, ' ') + "\xBA");
            EXPECT_EQ(SelectedSetupItem(), -1);
        }),
        Key(kTab),
        Check([] {
            EXPECT_EQ(Row(19).substr(32, 16), "Setup Selections");
            EXPECT_EQ(ItemAttribute(0), kBlinkWhiteOnBlue);
            EXPECT_NE(Row(20).find("Press Retrn to Setup Display Time/Updating Parameters"),
                      std::string::npos);
        }),
        Key(kTab),
        Check([] {
            EXPECT_EQ(ItemAttribute(0), kWhiteOnBlue);
            EXPECT_EQ(ItemAttribute(1), kBlinkWhiteOnBlue);
            EXPECT_NE(Row(20).find("Press Retrn to Setup Star Display Paramters"), std::string::npos);
        }),
        Key('1'),
    });
    // A digit key returns that display choice, and the menu clears the screen as it leaves.
    EXPECT_EQ(choice, 1);
    EXPECT_TRUE(ScreenIsBlack());
}

TEST_F(MainMenuTest, ArrowsAndTheirLetterCodesMoveTheHighlight) {
    const Step tab = Key(kTab);
    // Left and Right step by one and wrap (Left from 0 gives 9). Up and Down jump five between the
    // two rows with wrap (3 up gives 8, 7 down gives 2). 'K', 'H', 'P' and 'M' act as Left, Up,
    // Down and Right. From no selection, Left lands on 9 and the other arrows on 0.
    struct Case {
        const char* name;
        std::vector<Step> keys;
        int selected;
    } cases[] = {
        {"left from none", {Ext(platform::kScanLeft)}, 9},
        {"left from Time", {tab, Ext(platform::kScanLeft)}, 9},
        {"left from Stars", {tab, tab, Key('K')}, 0},
        {"up from none", {Ext(platform::kScanUp)}, 0},
        {"down from none", {Key('P')}, 0},
        {"up on Location", {tab, tab, tab, tab, Ext(platform::kScanUp)}, 8},
        {"down on Map Bounds", {Ext(platform::kScanLeft), Key('K'), Key('K'), Key('P')}, 2},
        {"H on Trails", {tab, tab, tab, tab, tab, Key('H')}, 9},
        {"M from none", {Key('M')}, 0},
        {"M twice", {Key('M'), Key('M')}, 1},
        {"right arrow", {Ext(platform::kScanRight), Ext(platform::kScanRight)}, 1},
        {"Tab wraps", {tab, tab, tab, tab, tab, tab, tab, tab, tab, tab, tab}, 0},
        {"unknown keys", {tab, Key('z'), Ext(platform::kScanF1), Key('x')}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> steps = c.keys;
        int expected = c.selected;
        // Each case ends by checking that exactly the expected item blinks and then types '7', so
        // every run returns 7.
        steps.push_back(Check([expected] {
            EXPECT_EQ(SelectedSetupItem(), expected);
            for (int item = 0; item < 10; ++item)
                EXPECT_EQ(ItemAttribute(item), item == expected ? kBlinkWhiteOnBlue : kWhiteOnBlue)
                    << "item " << item;
        }));
        steps.push_back(Key('7'));
        EXPECT_EQ(Run(steps), 7);
    }
}

TEST_F(MainMenuTest, EnterTogglesTrailsAndAdvancesTheViewDirection) {
    menuParameters.trails = 2;  // from a hand-edited settings file
    menuParameters.viewAzimuth = 90;
    // A trails value other than 0 or 1 is labelled Off, and an azimuth of 90 is shown as E.
    MenuChoice choice = Run({
        Check([] {
            EXPECT_STREQ(SetupItemLabel(4), "Trails Off");
            EXPECT_STREQ(SetupItemLabel(5), "View Dir - E");
            EXPECT_STREQ(SetupItemLabel(6), "View Angle 45.0");
        }),
        Key('M'), Key('M'), Key('M'), Key('M'), Key('M'),  // Trails
        Key(kEnter),
        Check([] {
            // The first Enter turns the 2 into 0, and the second turns it into 1.
            EXPECT_EQ(menuParameters.trails, 0);
            EXPECT_STREQ(SetupItemLabel(4), "Trails Off");
        }),
        Key(kEnter),
        Check([] {
            EXPECT_EQ(menuParameters.trails, 1);
            // The trailing blank keeps the label as long as 'Trails Off'.
            EXPECT_STREQ(SetupItemLabel(4), "Trails On ");
            EXPECT_EQ(ItemAttribute(4), kBlinkWhiteOnBlue);
        }),
        Key('M'),  // View Dir
        Key(kEnter),
        Check([] {
            // Each Enter on View Dir adds 45 degrees, and the new label appears on the bar's row
            // 24 at once.
            EXPECT_EQ(menuParameters.viewAzimuth, 135.0);
            EXPECT_STREQ(SetupItemLabel(5), "View Dir -SE");
            EXPECT_NE(Row(24).find("View Dir -SE"), std::string::npos);
        }),
        Key('0'),
    });
    EXPECT_EQ(choice, 0);
}

TEST_F(MainMenuTest, ViewDirectionWrapsFromNorthWestToNorth) {
    menuParameters.viewAzimuth = 315;
    // Down from no selection lands on 0, and five Tabs reach item 5. 315 plus 45 wraps to 0,
    // labelled N.
    MenuChoice choice = Run({
        Check([] { EXPECT_STREQ(SetupItemLabel(5), "View Dir -NW"); }),
        Key('P'), Key(kTab), Key(kTab), Key(kTab), Key(kTab), Key(kTab),  // View Dir
        Key(kEnter),
        Check([] {
            EXPECT_EQ(menuParameters.viewAzimuth, 0.0);
            EXPECT_STREQ(SetupItemLabel(5), "View Dir - N");
        }),
        Key('2'),
    });
    EXPECT_EQ(choice, 2);
}

TEST_F(MainMenuTest, ViewAngleLabelKeepsToItsFourCharacters) {
    struct Case {
        double angle;
        const char* label;
    } cases[] = {{45.0, "View Angle 45.0"}, {5.25, "View Angle  5.2"},
                 {123.4, "View Angle 123."}, {-15.0, "View Angle -15."}};
    for (const Case& c : cases) {
        menuParameters.zenithViewAngle = c.angle;
        // Only the screen is drawn here, so no script is needed.
        DrawMenuScreen();
        EXPECT_STREQ(SetupItemLabel(6), c.label);
        // The neighbours keep their places on the bar.
        EXPECT_EQ(Row(24).substr(0, 34),
                  std::string(" \xBA View Dir - S  \xB3") + c.label + "\xB3");
    }
}

TEST_F(MainMenuTest, EscAsksBeforeLeaving) {
    std::vector<platform::Cell> menu;
    auto screen = [] {
        return std::vector<platform::Cell>(platform::ConsoleCells(), platform::ConsoleCells() + 2000);
    };
    // Only Y leaves. After N, after Enter and after a second Esc the menu carries on, and its
    // cells match the copy taken before the first Esc.
    MenuChoice choice = Run({
        Check([&] { menu = screen(); }),
        Key(kEsc),
        Check([] {
            EXPECT_EQ(Row(12).substr(9, 25), "\xB3   Exit Velara? (Y/N)  \xB3");
            EXPECT_EQ(Row(14).substr(11, 21), "Left-Right Button = Y");
        }),
        Key('n'),
        Check([&] { EXPECT_EQ(screen(), menu) << "the menu is back as it was"; }),
        Key(kEsc), Key(kEnter),
        Key(kEsc), Key(kEsc),
        Check([&] { EXPECT_EQ(screen(), menu); }),
        Key(kEsc), Key('y'),
    });
    EXPECT_EQ(choice, -1);
    EXPECT_TRUE(ScreenIsBlack());
}

TEST_F(MainMenuTest, MouseButtonsStandForKeys) {
    SetMousePresent(true);
    // Positions are in driver pixels, eight per text row, so y 64, 80, 96 and 112 are rows 9, 11,
    // 13 and 15, while y 72 and 104 fall between those lines. The button bits are 1 left, 2 right
    // and 4 centre, so 3 means left and right together.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        MenuChoice expected;
    } cases[] = {
        {"left column of row 9", {Press(1, 100, 64), Release()}, 1},
        {"middle of row 11", {Press(1, 300, 80), Release()}, 5},
        {"right third of row 13", {Press(1, 500, 96), Release()}, 9},
        {"left of row 15", {Press(1, 60, 112), Release()}, 0},
        {"right third of row 15 asks, left and right confirm",
         {Press(1, 408, 112), Release(),
          Check([] { EXPECT_NE(Row(12).find("Exit Velara? (Y/N)"), std::string::npos); }),
          Press(3, 408, 112), Release()},
         -1},
        {"between the lines nothing",
         {Press(1, 300, 72), Release(), Press(1, 300, 104), Release(),
          Check([] { EXPECT_EQ(SelectedSetupItem(), -1); }), Key('4')},
         4},
        {"right is Tab, centre is Enter",
         {Press(2, 300, 88), Release(), Press(2, 300, 88), Release(),
          Press(2, 300, 88), Release(), Press(2, 300, 88), Release(),
          Press(2, 300, 88), Release(),  // Trails
          Press(4, 300, 88), Release(),
          Check([] {
              // Five right clicks from no selection reach Trails (item 4), and the centre click
              // toggled it to 1.
              EXPECT_EQ(SelectedSetupItem(), 4);
              EXPECT_EQ(menuParameters.trails, 1);
          }),
          Press(3, 300, 88), Release(),  // left and right together: Enter too
          Check([] { EXPECT_EQ(menuParameters.trails, 0); }), Key('8')},
         8},
        {"a key typed meanwhile wins", {Key('3')}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may toggle trails, so it is reset before each run.
        menuParameters.trails = 0;
        EXPECT_EQ(Run(c.steps), c.expected);
        EXPECT_FALSE(platform::MouseCursorShown()) << "the cursor is shown only while waiting";
    }
}

TEST_F(MainMenuTest, MouseCursorIsConfinedToTheDisplayChoices) {
    SetMousePresent(true);
    MenuChoice choice = Run({
        Check([] {
            // The menu limits the cursor to the box of display choices, so moves outside are
            // clamped to its corners, (40, 64) and (584, 112) in driver pixels.
            EXPECT_TRUE(platform::MouseCursorShown());
            platform::MouseMoveTo(0, 0);
            int x = 0, y = 0;
            platform::MousePosition(x, y);
            EXPECT_EQ(x, 40);
            EXPECT_EQ(y, 64);
            platform::MouseMoveTo(639, 199);
            platform::MousePosition(x, y);
            EXPECT_EQ(x, 584);
            EXPECT_EQ(y, 112);
        }),
        Key('1'),
    });
    EXPECT_EQ(choice, 1);
}

TEST_F(MainMenuTest, SixChoosesTheObjectsFirst) {
    MenuChoice choice = Run({
        Key('6'),
        Check([] {
            // Choice 6 first opens the object window, framed from column 9, row 5 to column 62,
            // row 23, with its key help on row 23. Esc there still returns 6.
            EXPECT_EQ(CharAt(9, 5), 0xDA);
            EXPECT_EQ(CharAt(62, 23), 0xD9);
            EXPECT_NE(Row(23).find(" Esc=exit  Tab=next field  Retrn=set value "), std::string::npos);
        }),
        Key(kEsc),
    });
    EXPECT_EQ(choice, 6);
    EXPECT_TRUE(ScreenIsBlack());
}

TEST_F(MainMenuTest, SetupFormsOpenTheirWindowsAndCloseOnEsc) {
    struct Case {
        int item, left, top, right, bottom;
    } cases[] = {{0, 7, 4, 77, 23}, {1, 7, 5, 77, 23}, {2, 9, 5, 55, 22},
                 {3, 9, 5, 57, 23}, {6, 9, 7, 61, 15}, {7, 9, 7, 56, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // item + 1 Tabs select the item, since the first Tab lands on 0.
        std::vector<Step> steps(c.item + 1, Key(kTab));
        steps.push_back(Key(kEnter));
        steps.push_back(Check([c] {
            EXPECT_EQ(CharAt(c.left, c.top), 0xDA);
            // The window's right bound lies one column past its frame, so the bottom-right corner
            // is at right - 1.
            EXPECT_EQ(CharAt(c.right - 1, c.bottom), 0xD9);
            EXPECT_EQ(AttributeAt(c.left, c.top), 0x71);
        }));
        steps.push_back(Key(kEsc));
        steps.push_back(Check([c] {
            // After Esc the frame is gone, and the item that opened it stays selected and
            // blinking.
            EXPECT_NE(CharAt(c.left, c.top), 0xDA);
            EXPECT_EQ(SelectedSetupItem(), c.item);
            EXPECT_EQ(ItemAttribute(c.item), kBlinkWhiteOnBlue);
        }));
        steps.push_back(Key('5'));
        EXPECT_EQ(Run(steps), 5);
    }
}

TEST_F(MainMenuTest, HighlightStaysOnRestoreAfterItsWindow) {
    // A file under a directory that does not exist, so opening it fails and Restore shows its
    // error window.
    programState.menuSavePath = ::testing::TempDir() + "no-such-dir/menu.sav";
    MenuChoice choice = Run({
        Ext(platform::kScanLeft),  // Restore
        Key(kEnter),
        Check([] {
            // Left from no selection reaches item 9, whose window opens at column 5, row 7.
            EXPECT_EQ(CharAt(5, 7), 0xDA);
            EXPECT_NE(Row(9).find("Error opening"), std::string::npos);
        }),
        Key(' '),
        Check([] {
            EXPECT_EQ(SelectedSetupItem(), 9);
            EXPECT_EQ(ItemAttribute(9), kBlinkWhiteOnBlue);
            EXPECT_NE(CharAt(5, 7), 0xDA);
        }),
        Key('9'),
    });
    EXPECT_EQ(choice, 9);
}

TEST_F(MainMenuTest, PageUpAndIOpenTheProgramInformation) {
    // The same script runs once per opening key, each through its own Run call.
    for (Step open : {Ext(platform::kScanPgUp), Key('i'), Key('I')}) {
        MenuChoice choice = Run({
            open,
            Check([] {
                EXPECT_EQ(CharAt(8, 6), 0xDA);
                EXPECT_EQ(CharAt(54, 23), 0xD9);
            }),
            Key(kEsc),
            Check([] { EXPECT_NE(CharAt(8, 6), 0xDA); }),
            Key('3'),
        });
        EXPECT_EQ(choice, 3);
    }
}

TEST_F(MainMenuTest, CaretRunsTheShellAndRedrawsTheMenu) {
    MenuChoice choice = Run({
        Key(kTab),
        Key('^'),
        Check([this] {
            // The caret runs the shell once and redraws the whole menu. The selection stays at 0
            // but is drawn without blink.
            EXPECT_EQ(backend.shells, 1);
            EXPECT_EQ(Row(3).substr(35, 11), "V E L A R A");
            EXPECT_EQ(SelectedSetupItem(), 0);
            EXPECT_EQ(ItemAttribute(0), kWhiteOnBlue) << "the highlight is not redrawn";
        }),
        Key('1'),
    });
    EXPECT_EQ(choice, 1);
}

}  // namespace
