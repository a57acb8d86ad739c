/*
 * Runs the whole program with chosen command-line words and checks how it treats them. One group
 * of lines prints the usage text in two halves around a wait for a key and ends with status 0.
 * Conflicting or out-of-range values print one message and end with status 255, with no screen
 * scripted at all. Accepted lines reach the main menu, where the Program Information window shows
 * what they set. Each test goes through VelaraRun, which hands a script of waits, key presses and
 * screen captures to the headless run and collects the error stream in errors_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velara_run.h"

namespace {

using e2e_settings::kLeave;
using e2e_settings::VelaraRun;

// Printed before the key wait; it ends with the prompt and no newline, and the examples that
// follow open with two newlines of their own.
const std::string kUsageHead =
    "\nVELARA {-options}       where current options are:\n"
    "    n  -Do not correct for Daylight Savings Time.\n"
    "    d  -Use European Daylight Savings Time Dates.\n"
    "    A  -Use Australian Daylight Savings Time Dates.\n"
    "    l# -Limit Minimum Magnitude for stars to be loaded.\n"
    "    x# -Maximum Number of stars to be loaded.\n"
    "    v  -Force VGA display mode.   (640x480, 16 colors)\n"
    "    e  -Force EGA display mode.   (640x350, 16 colors)\n"
    "    E  -Force EGA MONO display mode.   (640x350, 2 colors)\n"
    "    c  -Force CGA display mode.   (320x200, 4 colors, palette 1)\n"
    "    m  -Force Monochrome display mode.   (640x200, 2 colors)\n"
    "    h  -Force Hercules display mode.   (720x348, 2 colors)\n"
    "    C# -Menu Background (0-Black 1-Blue 2-Green 3-Cyan 4-Red 5-Violet 6-Brown)\n"
    "    M  -Menu Background/Foreground color is NOT reverse on sub-menus\n"
    "    P# -Number of Multi-strike passes when printing ( 1 <= # <= 1000 )\n"
    "    X# -Where # is an 'e' or an 'x'\n"
    "            'e' turns off use of Expanded memory\n"
    "            'x' turns off use of Extended memory\n\n"
    "Press any key to continue ";
const std::string kUsageExamples =
    "\n\nExamples:\n"
    "  velara -n\t{ Would turn off DST correction }\n\n"
    "  velara -Xe\t{ Would turn off the use of Expanded memory but\n"
    "                 would still allow the use of Extended memory\n"
    "                 if available}\n\n"
    "  velara -n -v -l1.3\n"
    "   { Would turn off DST correction  AND  force the\n"
    "       program to override the detected graphics mode\n"
    "       with the VGA graphics display mode  AND\n"
    "       limit the magnitude of stars loaded from the\n"
    "       Starfile to those with magnitudes dimmer than 1.3 }\n\n"
    "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE.";
// What the error stream holds after a usage run: both halves back to back, with nothing between
// them.
const std::string kUsage = kUsageHead + kUsageExamples;
const std::string kDst = "'n'  'd' and 'A' options can not be set together\n";
const std::string kMode = "Only ONE graphics mode can be forced at a time\n";
const std::string kColour = " \nMenu Background Color must be between 0 and 6\n\n";
// Printed ahead of the usage text when an option letter is unknown or, as with a bare -l, lacks
// its value.
std::string Invalid(char letter) { return std::string("Command line option (") + letter + "): Invalid argument\n"; }

// Usage: the text up to the prompt, a wait for a key, the examples, status 0.
TEST_F(VelaraRun, CommandLinesThatShowTheUsageText)
{
    struct Case {
        std::vector<std::string> words;
        std::string before;  // what the error stream has before the usage text
    };
    // Bundled letters, a value in its own word, and words that are no option (--, -, n) all lead
    // to the usage text with nothing before it; only the first bad letter is reported, so -q -n
    // shows just the message for q.
    const Case cases[] = {
        {{"-nv"}, ""},
        {{"-l", "1.3"}, ""},
        {{"--"}, ""},
        {{"-"}, ""},
        {{"n"}, ""},
        {{"-q"}, Invalid('q')},
        {{"-q", "-n"}, Invalid('q')},
        {{"-l"}, Invalid('l')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : ""));
        // The script waits for the prompt, captures the screen as prompt.txt at that moment,
        // presses x to let the examples print, and expects exit status 0.
        EXPECT_EQ(Run(c.words,
                      "wait \"Press any key to continue\"\n"
                      "text prompt.txt\n"
                      "keys x\n"
                      "expect-exit 0\n"),
                  0);
        EXPECT_EQ(errors_, c.before + kUsage);
        // Beeps counts the lines of beeps.log that start with the 1046 note, one for each beep.
        EXPECT_EQ(Beeps(), 5) << "five beeps before the text, none at the end";
        EXPECT_EQ(Capture("prompt.txt").find("Examples"), std::string::npos)
            << "the examples come only after the key";
    }
}

// Errors: one message, five beeps, status -1 (255), before anything starts.
TEST_F(VelaraRun, CommandLinesThatStopWithAMessage)
{
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    // The DST letters n, d and A clash with each other and with themselves when repeated, as do
    // any two forced modes; each range is checked just past its bound, so -P1001 fails while
    // -P1000 in the accepted cases passes.
    const Case cases[] = {
        {{"-n", "-d"}, kDst},
        {{"-d", "-d"}, kDst},
        {{"-A", "-n"}, kDst},
        {{"-v", "-e"}, kMode},
        {{"-v", "-v"}, kMode},
        {{"-l-1.5"}, "Invalid magnitude limit ( must be >= -1.0 )\n"},
        {{"-l50.5"}, "Invalid magnitude limit ( must be <= 50.0 )\n"},
        {{"-x-1"}, "Invalid star count limit ( must be >= 0 )\n"},
        {{"-C7"}, kColour},
        {{"-C99999"}, kColour},
        {{"-P0"}, "Invalid Printer Pass Count ( must be >= 1 )\n"},
        {{"-P1001"}, "Invalid Printer Pass Count ( must be <= 1000 )\n"},
        {{"-Xq"}, "Only 'e' or 'x' valid with -X#\n"},
        // The scan acts in order: the error of the first bad option wins.
        {{"-C9", "-P0"}, kColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : ""));
        // The script holds only the exit expectation, so the run has to end by itself without any
        // screen to wait for.
        EXPECT_EQ(Run(c.words, "expect-exit 255\n"), 255);
        EXPECT_EQ(errors_, c.message);
        EXPECT_EQ(Beeps(), 5);
    }
}

// Accepted command lines start the program; the program information shows
// what they set.
TEST_F(VelaraRun, AcceptedCommandLinesReachTheMenu)
{
    struct Case {
        std::vector<std::string> words;
        int row;            // row of the line in the information window
        std::string line;   // its text from the window's second column on
    };
    // Options with no line of their own in the window (-l-1, -P1000) check only that the default
    // DST line is unchanged; -Xexpanded and -Xq together show that the letter right after X
    // decides.
    const Case cases[] = {
        {{}, 8, "Daylight Savings Time :U.S.A."},
        {{"-n", "-v", "-l1.3"}, 8, "Daylight Savings Time :DISABLED"},
        {{"-d"}, 8, "Daylight Savings Time :European"},
        {{"-A", "-s"}, 8, "Daylight Savings Time :Australian"},
        {{"-c"}, 5, "Graphics Colors       :4"},
        {{"-h"}, 5, "Graphics Colors       :2"},
        {{"-l-1"}, 8, "Daylight Savings Time :U.S.A."},
        {{"-x0"}, 12, "Stars Loaded          :0"},
        {{"-x3"}, 12, "Stars Loaded          :3"},
        {{"-P1000"}, 8, "Daylight Savings Time :U.S.A."},
        {{"-Xexpanded"}, 10, "Expanded Memory       :Disabled by option"},
        {{"-Xx"}, 9, "Extended Memory       :Disabled by option"},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const std::string& w : c.words) words += w + " ";
        SCOPED_TRACE("words: " + words);
        // Opens Program Information with i from the main menu, captures it as info.txt and closes
        // it with Esc before leaving; row 8, for example, is read from capture row 14, column 10.
        EXPECT_EQ(Run(c.words,
                      "wait \"Select a Displays\"\n"
                      "keys i\n"
                      "wait \"Program Information\"\n"
                      "text info.txt\n"
                      "keys <Esc>\n" +
                          std::string(kLeave)),
                  0)
            << errors_;
        // The window's interior starts at screen column 9, row 7.
        EXPECT_EQ(Cells("info.txt", 6 + c.row, 10, static_cast<int>(c.line.size())), c.line)
            << Capture("info.txt");
    }
}

// The magnitude limit keeps the brighter objects out of the catalogue.
TEST_F(VelaraRun, TheMagnitudeLimitLoadsOnlyDimmerObjects)
{
    // The same visit to Program Information as above, run once with no options and once with
    // -l1.3.
    const std::string script =
        "wait \"Select a Displays\"\nkeys i\nwait \"Program Information\"\ntext info.txt\nkeys <Esc>\n" +
        std::string(kLeave);
    const std::string label = "Brightest Star Loaded :";
    ASSERT_EQ(Run({}, script), 0) << errors_;
    ASSERT_EQ(Cells("info.txt", 19, 10, static_cast<int>(label.size())), label);
    // The label is 23 characters, so the magnitude is parsed from the six cells starting at column
    // 33 of capture row 19.
    const double brightest = std::stod(Cells("info.txt", 19, 10 + static_cast<int>(label.size()), 6));
    ASSERT_EQ(Run({"-l1.3"}, script), 0) << errors_;
    const double limited = std::stod(Cells("info.txt", 19, 10 + static_cast<int>(label.size()), 6));
    // The unlimited run must hold a star brighter than 1.3 for the limited run to show any
    // difference.
    EXPECT_LT(brightest, 1.3);
    EXPECT_GE(limited, 1.3);
}

}  // namespace
