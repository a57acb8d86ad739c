/*
 * Drives the integer, real, yes/no and sign field editors through one table of scripted keystrokes
 * and mouse clicks. For each case, Run draws the field's old text at column 10, row 5, returns the
 * cursor there and queues the inputs in an InputFeed, which hands out one input each time the
 * program looks for input. It then calls the editor on a preset field. Afterwards it checks the
 * key the editor ended on, the value it stored and the cells it left. It also checks that every
 * scripted input was consumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "input_feed.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "textui/field_editors.h"

namespace {

using settings_test::Click;
using settings_test::InputFeed;
using settings_test::ScreenText;

// The ending keys the editors return and the keys the cases feed.
constexpr int kEnter = platform::kKeyEnter, kEsc = platform::kKeyEsc, kTab = platform::kKeyTab,
              kBksp = platform::kKeyBackspace;
// Click marks an input as a mouse event with the 0x1000 bit and keeps the button bits, so kLeft is
// 0x1001 and kBoth 0x1003.
constexpr int kLeft = Click(1), kRight = Click(2), kBoth = Click(3), kCentre = Click(4);

// Selects which editor Run calls and which preset field it passes.
enum class Editor { Integer, Real, YesNo, Sign };

// One scripted edit. width applies only to the integer and real editors and is 0 for the others.
struct Case {
    const char* what;
    Editor editor;
    int width;
    const char* shown;         // the field's text before the edit
    std::vector<int> inputs;   // keys and clicks
    // The key the editor must return when it finishes.
    int endKey;
    double value;              // the field afterwards (sign: its character code)
    const char* screen;        // the field's cells afterwards
};

// Field fixture: the field's old value is shown at column 10, row 5, the
// cursor placed there, the editor run on the queued input.
class FieldEditors : public ::testing::Test {
protected:
    // The mouse is attached, reset and marked present so the click inputs reach the editors'
    // button polling.
    void SetUp() override
    {
        platform::SetTextMode();
        platform::DiscardKeys();
        platform::MouseAttach(true);
        platform::MouseReset();
        SetMousePresent(true);
    }
    // Only the mouse-present flag is undone, leaving other tests without a mouse.
    void TearDown() override { SetMousePresent(false); }

    void Run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        // A fresh feed for each case, so Done below judges only this case's inputs.
        InputFeed feed;
        // Each input is queued on its own, and the feed releases one per pump.
        for (int input : c.inputs) feed.Add({input});
        platform::GotoXY(10, 5);
        // The old value is drawn first because the editors overwrite it in place at the cursor, so
        // cases can check what remains or is blanked.
        platform::ConsoleWrite(c.shown);
        platform::GotoXY(10, 5);
        int key = 0;
        double value = 0;
        switch (c.editor) {
        case Editor::Integer: {
            // The preset 30 is what cases expect back when nothing is committed, as with Tab or
            // Esc on an untouched field.
            int field = 30;
            key = EditInteger(field, c.width);
            value = field;
            break;
        }
        case Editor::Real: {
            // Real cases that never commit expect this 45.05 back.
            double field = 45.05;
            key = EditReal(field, c.width);
            value = field;
            break;
        }
        case Editor::YesNo: {
            // The yes/no field is seeded from the shown text, 1 for a leading 'Y'.
            int field = c.shown[0] == 'Y' ? 1 : 0;
            key = EditYesNo(field);
            value = field;
            break;
        }
        case Editor::Sign: {
            // The sign field starts as the shown character, so a case's value is that character's
            // code.
            char field = c.shown[0];
            key = EditSign(field);
            value = field;
            break;
        }
        }
        EXPECT_EQ(key, c.endKey);
        // Every editor's result is widened to double; integers and character codes compare
        // exactly.
        EXPECT_DOUBLE_EQ(value, c.value);
        // Only as many cells as the expected text are compared. For "4 ", columns 10 to 11 are
        // checked, proving the old second digit was blanked.
        EXPECT_EQ(ScreenText(5, 10, 10 + static_cast<int>(std::string(c.screen).size()) - 1),
                  c.screen);
        // Done also needs the keyboard queue empty, so an editor that returns before reading its
        // last input fails here.
        EXPECT_TRUE(feed.Done()) << "input left over";
    }
};

TEST_F(FieldEditors, EchoBackspaceCommitAndEndingKeys)
{
    using E = Editor;
    // Reading a case: width 2 with '4', '5', '6' and Enter keeps two digits, so the third is
    // dropped and 45 is stored.
    const Case cases[] = {
        // Integer fields (the field holds 30).
        {"digits replace the value; a third is ignored", E::Integer, 2, "30", {'4', '5', '6', kEnter}, kEnter, 45, "45"},
        {"Tab after typing is ignored, Enter stores", E::Integer, 2, "30", {'4', kTab, kEnter}, kEnter, 4, "4 "},
        {"Tab after typing is ignored, Esc stores", E::Integer, 2, "30", {'4', kTab, kEsc}, kEsc, 4, "4 "},
        {"Tab on an untouched field", E::Integer, 2, "30", {kTab}, kTab, 30, "30"},
        {"Esc on an untouched field", E::Integer, 2, "30", {kEsc}, kEsc, 30, "30"},
        {"a minus after a digit is ignored", E::Integer, 3, "+01", {'5', '-', kEnter}, kEnter, 5, "5  "},
        {"a lone minus stores 0", E::Integer, 2, "30", {'-', kEnter}, kEnter, 0, "- "},
        {"sign and digits", E::Integer, 3, "+01", {'-', '4', '5', '6', kEnter}, kEnter, -45, "-45"},
        {"Backspace takes a digit back", E::Integer, 2, "30", {'1', '2', kBksp, '3', kEnter}, kEnter, 13, "13"},
        {"Backspace to nothing, then Tab leaves", E::Integer, 2, "30", {'1', kBksp, kTab}, kTab, 30, "  "},
        {"Backspace on an untouched field", E::Integer, 2, "30", {kBksp, kEnter}, kEnter, 30, "30"},
        {"letters are ignored", E::Integer, 2, "30", {'a', '7', 'x', kEnter}, kEnter, 7, "7 "},
        // Real fields (the field holds 45.05).
        {"the second point is ignored", E::Real, 6, "+45.05", {'1', '.', '2', '.', '5', kEnter}, kEnter, 1.25, "1.25  "},
        {"Backspace over the point allows a new one", E::Real, 6, "+45.05", {'1', '.', '2', kBksp, kBksp, '.', '5', kEnter}, kEnter, 1.5, "1.5   "},
        {"a point first blanks the field", E::Real, 6, "+45.05", {'.', '5', kEsc}, kEsc, 0.5, ".5    "},
        {"a lone point stores 0", E::Real, 6, "+45.05", {'.', kEnter}, kEnter, 0.0, ".     "},
        {"a lone sign stores 0", E::Real, 6, "+45.05", {'+', kEnter}, kEnter, 0.0, "+     "},
        {"the width limits digits and point", E::Real, 4, "45.0", {'8', '5', '.', '5', '0', kEnter}, kEnter, 85.5, "85.5"},
        {"a point past the width is ignored", E::Real, 2, "45", {'1', '2', '.', kEnter}, kEnter, 12.0, "12"},
        {"negative real", E::Real, 6, "+45.05", {'-', '1', '2', '.', '7', '5', kEnter}, kEnter, -12.75, "-12.75"},
        {"Tab on an untouched real", E::Real, 6, "+45.05", {kTab}, kTab, 45.05, "+45.05"},
        // Yes/No fields.
        {"y writes Yes", E::YesNo, 0, "No", {'y', kEnter}, kEnter, 1, "Yes"},
        {"Backspace erases the answer", E::YesNo, 0, "No", {'y', kBksp, kEnter}, kEnter, 0, "   "},
        {"No covers a shown Yes", E::YesNo, 0, "Yes", {'N', kTab}, kTab, 0, "No "},
        {"Y with Esc", E::YesNo, 0, "No", {'Y', kEsc}, kEsc, 1, "Yes"},
        {"only the first answer counts", E::YesNo, 0, "No", {'y', 'n', kEnter}, kEnter, 1, "Yes"},
        {"a new answer after Backspace", E::YesNo, 0, "Yes", {'n', kBksp, 'y', kEnter}, kEnter, 1, "Yes"},
        {"other keys are ignored", E::YesNo, 0, "Yes", {'x', '1', kTab}, kTab, 1, "Yes"},
        // Sign fields.
        {"minus", E::Sign, 0, "+", {'-', kEnter}, kEnter, '-', "-"},
        {"plus", E::Sign, 0, "-", {'+', kTab}, kTab, '+', "+"},
        {"Backspace erases the sign", E::Sign, 0, "+", {'-', kBksp, kEsc}, kEsc, '+', " "},
        // Mouse buttons: left is Tab, right Enter, both Esc; the centre is ignored.
        {"left button on an untouched field", E::Integer, 2, "30", {kLeft}, kTab, 30, "30"},
        {"right button commits", E::Integer, 2, "30", {'4', kRight}, kEnter, 4, "4 "},
        {"both buttons commit and leave", E::Integer, 2, "30", {'7', kBoth}, kEsc, 7, "7 "},
        {"left button after typing is ignored", E::Integer, 2, "30", {'7', kLeft, kRight}, kEnter, 7, "7 "},
        {"the centre button is ignored", E::Integer, 2, "30", {kCentre, '2', kEnter}, kEnter, 2, "2 "},
        {"left button on a Yes/No field", E::YesNo, 0, "No", {'y', kLeft}, kTab, 1, "Yes"},
        {"key code 3 acts as both buttons", E::Integer, 2, "30", {'5', 3}, kEsc, 5, "5 "},
    };
    // All cases share one fixture and screen; each redraws its own old text before editing, so the
    // previous case's cells do not affect it.
    for (const Case& c : cases) Run(c);
}

}  // namespace
