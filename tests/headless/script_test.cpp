/*
 * Tests the script parser and the virtual clock. ParseScript turns script text into one ScriptLine
 * per command and skips comments and blank lines. Each line keeps the number of its source line,
 * and on failure the error starts with that number. ParseClock reads a local time in the form
 * YYYY-MM-DDThh:mm:ss, and VirtualClock advances it by milliseconds across calendar boundaries.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include "platform/headless/virtual_clock.h"

namespace {

using headless::Command;
using headless::KeyStroke;
using headless::ParseScript;
using headless::ScriptLine;

TEST(Script, EachCommandIsReadWithItsArguments) {
    std::vector<ScriptLine> lines;
    std::string error;
    // The wait text may use escaped quotes, the line may start with spaces, and the UTF-8 degree
    // sign is converted to code page 437.
    ASSERT_TRUE(ParseScript("# a comment\n"
                            "\n"
                            "  wait \"Exit \\\"Velara\\\"? °\"\n"
                            "keys 9<Enter><up><F10><Ctrl-C><ctrl-a> <Lt>\n"
                            "mouse move 320 -8\n"
                            "mouse motion -5 7\n"
                            "mouse click left+centre\n"
                            "sleep 250\n"
                            "text screen.txt attrs\n"
                            "snap out/sky.png\n"
                            "expect-exit -1\n",
                            lines, error))
        << error;
    // The comment and the blank line give no ScriptLine, so 11 lines give 9 commands, and the
    // first keeps number 3.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, Command::Wait);
    EXPECT_EQ(lines[0].text, "Exit \"Velara\"? \xF8");  // the degree sign in code page 437
    // <Enter> is 13. <up> and <F10> are extended codes 72 and 68. <Ctrl-C> is a Break stroke, and
    // <ctrl-a> is code 1, so key names ignore case. A space stays a key, and <Lt> types '<'.
    const std::vector<std::pair<KeyStroke::Kind, int>> keys = {
        {KeyStroke::Code, '9'}, {KeyStroke::Code, 13},     {KeyStroke::Extended, 72}, {KeyStroke::Extended, 68},
        {KeyStroke::Break, 0},  {KeyStroke::Code, 1},      {KeyStroke::Code, ' '},    {KeyStroke::Code, '<'}};
    ASSERT_EQ(lines[1].keys.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(lines[1].keys[i].kind, keys[i].first) << i;
        EXPECT_EQ(lines[1].keys[i].value, keys[i].second) << i;
    }
    EXPECT_EQ(lines[2].command, Command::MouseMove);
    EXPECT_EQ(lines[2].second, -8);
    EXPECT_EQ(lines[3].command, Command::MouseMotion);
    EXPECT_EQ(lines[3].first, -5);
    // left+centre gives 5.
    EXPECT_EQ(lines[4].first, 5);
    EXPECT_EQ(lines[5].first, 250);
    EXPECT_EQ(lines[6].text, "screen.txt");
    EXPECT_TRUE(lines[6].attributes);
    EXPECT_EQ(lines[7].command, Command::Snap);
    EXPECT_EQ(lines[8].command, Command::ExpectExit);
    EXPECT_EQ(lines[8].first, -1);
}

TEST(Script, MistakesNameTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // In the last case the error names the line that follows expect-exit and the expect-exit line
    // itself.
    const Case cases[] = {
        {"keys 1\nfrobnicate 3\n", "2: unknown command 'frobnicate'"},
        {"keys <Escape>\n", "1: unknown key <Escape>"},
        {"keys a<b\n", "1: '<' without '>'"},
        {"wait Horizon\n", "1: the text must stand in double quotes"},
        {"wait \"Horizon\n", "1: the closing quote is missing"},
        {"wait \"\u20AC\"\n", "1: the text has characters the PC cannot show"},
        {"mouse click left+thumb\n", "1: unknown button 'thumb'"},
        {"mouse move 1\n", "1: mouse move X Y"},
        {"sleep -5\n", "1: sleep needs milliseconds"},
        {"text\n", "1: text FILE [attrs]"},
        {"expect-exit zero\n", "1: expect-exit needs a status"},
        {"expect-exit 0\n# fine\nkeys x\n", "3: nothing may follow expect-exit (line 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_FALSE(ParseScript(c.script, lines, error));
        // rfind at position 0 checks that the error starts with the expected line number and text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(VirtualClock, AdvancesAcrossDaysMonthsAndLeapYears) {
    platform::WallClock start;
    ASSERT_TRUE(headless::ParseClock("1992-02-28T23:59:30", start));
    headless::VirtualClock clock(start);
    // 1992 is a leap year: 23:59:30 plus 45.5 s is 00:00:15 on 29 February, with the half second
    // not shown.
    clock.Advance(45'500);
    platform::WallClock now = clock.Now();
    EXPECT_EQ((std::vector<int>{now.year, now.month, now.day, now.hour, now.minute, now.second}),
              (std::vector<int>{1992, 2, 29, 0, 0, 15}));
    // From 29 February, March to November add 275 days and 31 more reach 31 December.
    clock.Advance(86'400'000LL * 306);
    now = clock.Now();
    EXPECT_EQ((std::vector<int>{now.year, now.month, now.day}), (std::vector<int>{1992, 12, 31}));
    // Rejected inputs: 29 February in a common year, month 13, a space for the T, hour 24, and a
    // zone suffix.
    for (const char* bad : {"1990-02-29T00:00:00", "1990-13-01T00:00:00", "1990-01-01 12:00:00",
                            "1990-01-01T24:00:00", "1990-01-01T12:00:00Z"}) {
        EXPECT_FALSE(headless::ParseClock(bad, start)) << bad;
    }
}

}  // namespace
