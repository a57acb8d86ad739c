#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_driver.h"
#include "textui/textui.h"

namespace {

using textui_test::AttributeAt;
using textui_test::CharAt;
using textui_test::Row;

class MenuWindowTest : public textui_test::TextScreenTest {
protected:
    static std::vector<platform::Cell> Screen() {
        return {platform::ConsoleCells(),
                platform::ConsoleCells() + platform::kConsoleColumns * platform::kConsoleRows};
    }
};

TEST_F(MenuWindowTest, OpensFramedWithShadowAndConfinesOutputToItsInterior) {
    menuParameters.menuBackground = 1;
    DrawMenuScreen();
    std::vector<platform::Cell> before = Screen();

    MenuWindow window = OpenMenuWindow(10, 10, 35, 16, " hint ");
    // Frame from (10,10) to (34,16) in reversed colours: grey background,
    // text in the menu background colour.
    EXPECT_EQ(CharAt(10, 10), 0xDA);
    EXPECT_EQ(CharAt(34, 10), 0xBF);
    EXPECT_EQ(CharAt(10, 16), 0xC0);
    EXPECT_EQ(CharAt(34, 16), 0xD9);
    EXPECT_EQ(CharAt(34, 12), 0xB3);
    EXPECT_EQ(AttributeAt(10, 10), 0x71);
    // The hint on the bottom line, centred between columns 11 and 33.
    EXPECT_EQ(Row(16).substr(9, 25),
              "\xC0" + std::string(9, '\xC4') + " hint " + std::string(8, '\xC4') + "\xD9");
    // Shadow: two black columns on the left, one black row below.
    for (int row = 11; row <= 17; ++row) {
        EXPECT_EQ(AttributeAt(8, row) & 0x70, 0) << row;
        EXPECT_EQ(AttributeAt(9, row) & 0x70, 0) << row;
    }
    for (int column = 8; column <= 33; ++column) EXPECT_EQ(AttributeAt(column, 17) & 0x70, 0);
    EXPECT_EQ(AttributeAt(8, 10), before[9 * 80 + 7] >> 8) << "the shadow starts a row lower";
    EXPECT_EQ(AttributeAt(34, 17), before[16 * 80 + 33] >> 8) << "and ends two columns short";

    // Output is relative to the interior, columns 11..33, rows 11..15.
    platform::GotoXY(2, 2);
    platform::ConsoleWrite("Exit?");
    EXPECT_EQ(Row(12).substr(11, 5), "Exit?");
    EXPECT_EQ(AttributeAt(12, 12), 0x71);

    CloseMenuWindow(window);
    EXPECT_EQ(Screen(), before);
    EXPECT_TRUE(window.cells.empty());
    // Back to the menu colours and the whole screen.
    EXPECT_EQ(platform::TextAttribute(), 0x1F);
    int left = 0, top = 0, right = 0, bottom = 0;
    platform::GetWindow(left, top, right, bottom);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(right, 80);
    EXPECT_EQ(bottom, 25);
}

TEST_F(MenuWindowTest, WithoutReversedSubMenusUsesTheMenuColours) {
    startOptions.reverseSubMenus = 0;
    menuParameters.menuBackground = 2;
    MenuWindow window = OpenMenuWindow(9, 7, 56, 16, "");
    EXPECT_EQ(AttributeAt(9, 7), 0x2F);
    EXPECT_EQ(platform::TextAttribute(), 0x2F);
    CloseMenuWindow(window);
}

}  // namespace
