// The two prompts of the report update cycle, with their colours.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "report_screen.h"
#include "reports/report_cycle.h"

namespace {

using ReportPromptsTest = ReportTest;

// Characters of row 1 from column 1, trailing blanks kept up to width.
std::string RowText(int width)
{
    std::string text;
    for (int column = 0; column < width; ++column)
        text += static_cast<char>(platform::ConsoleCells()[column] & 0xFF);
    return text;
}

// The foreground colour of row 1 at a column (1-based).
int ColourAt(int column) { return (platform::ConsoleCells()[column - 1] >> 8) & 0x0F; }

TEST_F(ReportPromptsTest, InTheirTwoColours)
{
    ShowUpdatePrompt();
    const std::string update =
        "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ...";
    EXPECT_EQ(RowText(static_cast<int>(update.size())), update);
    // "(L)" and "(L-R)" in colour 10, the rest in 14.
    EXPECT_EQ(ColourAt(1), 14);
    EXPECT_EQ(ColourAt(15), 10);
    EXPECT_EQ(ColourAt(17), 10);
    EXPECT_EQ(ColourAt(18), 14);
    EXPECT_EQ(ColourAt(static_cast<int>(update.find("(L-R)")) + 1), 10);
    EXPECT_EQ(ColourAt(static_cast<int>(update.size())), 14);

    platform::ClearWindow();
    ShowStopPrompt();
    const std::string stop = "Press any Key (ANY) to STOP Auto Updating";
    EXPECT_EQ(RowText(static_cast<int>(stop.size())), stop);
    EXPECT_EQ(ColourAt(16), 10);
    EXPECT_EQ(ColourAt(21), 14);
}

}  // namespace
