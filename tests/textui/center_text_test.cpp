#include <gtest/gtest.h>

#include <string>

#include "menu_driver.h"
#include "textui/textui.h"

namespace {

// The start column is the integer part of
// (left + right) / 2 - (length / 2 - 0.5) + 1 with integer divisions.
TEST(CenterText, StartColumnRule) {
    struct Case {
        int left, right;
        std::string text;
        int column;
    } cases[] = {
        {5, 75, std::string(61, 'x'), 11},   // the display choice lines
        {2, 79, "Setup Selections", 33},     // odd sum, even length
        {2, 79, "V E L A R A", 36},          // odd sum, odd length
        {2, 79, "Planetarium Simulator", 31},
        {2, 79, "OR", 40},
        {1, 80, "Ctrl-Break Terminated Program at Your Request.", 18},
        {2, 17, "Time", 8},
        {17, 33, "View Angle 45.0", 19},
        {0, 46, "Mark the Bodies to be Displayed", 9},  // window-relative
        {2, 79, "", 41},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenterTextColumn(c.left, c.right, c.text.c_str()), c.column)
            << c.left << ".." << c.right << " \"" << c.text << "\"";
}

using CenterTextScreen = textui_test::TextScreenTest;

TEST_F(CenterTextScreen, WritesWithinTheCurrentWindow) {
    platform::SetWindow(11, 6, 40, 12);
    CenterText(0, 20, "abcd", 3);
    // Column 0 + 20 -> 10 - 1.5 + 1 -> 9 of the window, 19 of the screen.
    EXPECT_EQ(textui_test::Row(8), std::string(18, ' ') + "abcd");
}

}  // namespace
