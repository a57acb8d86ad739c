/*
 * Checks command-line parsing. ApplyOptions fills StartOptions and MenuParameters from argv,
 * prints its complaints to stderr, and returns an outcome of accepted, show usage or fatal. Apply
 * builds a real argv from words with the program name prepended and captures stderr around the
 * call. A table of command lines is then checked for outcome, exact message and an optional
 * predicate on the results. Separate tests check that a restored MenuParameters survives all
 * options except -C. They also step GetOption directly to show how it splits letters and
 * arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/options.h"
#include "frame/records.h"

namespace {

// Everything one ApplyOptions call produces: its outcome, the captured stderr text and the two
// filled records.
struct OptionsRun {
    OptionsOutcome outcome;
    std::string errors;
    StartOptions options;
    MenuParameters settings;
};

// words is taken by value, so the argv pointers into its strings stay valid for the whole call.
// settings lets a test seed restored values.
OptionsRun Apply(std::vector<std::string> words, MenuParameters settings = {})
{
    // ApplyOptions sees the program name as argv[0] and counts it in argc, as a real command line
    // would.
    words.insert(words.begin(), "velara");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // argv ends with a null pointer as on a real command line; argc, taken from words.size(), does
    // not count it.
    argv.push_back(nullptr);
    // options starts default-constructed, so any field an option does not set keeps its default.
    OptionsRun run{OptionsOutcome::Accepted, {}, {}, settings};
    ::testing::internal::CaptureStderr();
    run.outcome = ApplyOptions(static_cast<int>(words.size()), argv.data(), run.options,
                               run.settings);
    // Reading the capture ends it, so each Apply starts with empty stderr.
    run.errors = ::testing::internal::GetCapturedStderr();
    return run;
}

// Expected messages, matched byte for byte, newline included.
const char kDstMessage[] = "'n'  'd' and 'A' options can not be set together\n";
const char kModeMessage[] = "Only ONE graphics mode can be forced at a time\n";

struct Case {
    std::vector<std::string> words;
    OptionsOutcome outcome;
    std::string errors;
    // A predicate on the results for cases whose outcome and message alone do not show the effect.
    std::function<bool(const OptionsRun&)> effect;  // null: nothing to check beyond the above
};

TEST(ApplyOptions, CommandLinesGiveTheirOutcomeMessageAndEffect)
{
    using O = OptionsOutcome;
    const Case cases[] = {
        {{}, O::Accepted, "", [](const OptionsRun& r) {
             // With no options the defaults apply: DST correction on, at most 32767 stars, the
             // classic ephemeris, no forced mode and menu background 1.
             return r.options.dstCorrection == 1 && r.options.maxStars == 32767 &&
                    r.options.ephemeris == EphemerisModel::Classic &&
                    r.options.forcedGraphicsMode == ForcedMode::None &&
                    r.settings.menuBackground == 1;
         }},
        {{"-n", "-v", "-l1.3"}, O::Accepted, "", [](const OptionsRun& r) {
             // Each letter is its own word, and the magnitude limit is joined to its letter as in
             // -l1.3.
             return r.options.dstCorrection == 0 &&
                    r.options.forcedGraphicsMode == ForcedMode::Vga &&
                    r.options.magnitudeLimit == 1.3;
         }},
        {{"-d"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.europeanDst == 1; }},
        {{"-A"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.australianDst == 1; }},
        {{"-s", "-M"}, O::Accepted, "", [](const OptionsRun& r) {
             // -M sets reverseSubMenus to 0 here, alongside -s setting quickStart to 1.
             return r.options.quickStart == 1 && r.options.reverseSubMenus == 0;
         }},
        {{"-e"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::Ega; }},
        {{"-E"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::EgaMono; }},
        {{"-c"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::Cga; }},
        {{"-m"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::CgaMono; }},
        {{"-h"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::Hercules; }},
        {{"-i"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::Ibm8514Low; }},
        {{"-I"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.forcedGraphicsMode == ForcedMode::Ibm8514High; }},
        // Usage: several letters in a word, a separate argument, stray words.
        {{"-nv"}, O::ShowUsage, "", nullptr},
        {{"-l", "1.3"}, O::ShowUsage, "", nullptr},
        {{"--"}, O::ShowUsage, "", nullptr},
        {{"-"}, O::ShowUsage, "", nullptr},
        {{"n"}, O::ShowUsage, "", nullptr},
        {{"-n", "extra"}, O::ShowUsage, "", [](const OptionsRun& r) { return r.options.dstCorrection == 0; }},
        {{"-q"}, O::ShowUsage, "Command line option (q): Invalid argument\n", nullptr},
        {{"-:"}, O::ShowUsage, "Command line option (:): Invalid argument\n", nullptr},
        // The scan ends after an invalid letter: n is never acted on.
        {{"-q", "-n"}, O::ShowUsage, "Command line option (q): Invalid argument\n",
         [](const OptionsRun& r) { return r.options.dstCorrection == 1; }},
        {{"-l"}, O::ShowUsage, "Command line option (l): Invalid argument\n", nullptr},
        // Checks that stop the program.
        {{"-n", "-d"}, O::Fatal, kDstMessage, nullptr},
        {{"-d", "-d"}, O::Fatal, kDstMessage, nullptr},
        {{"-n", "-n"}, O::Fatal, kDstMessage, nullptr},
        {{"-A", "-n"}, O::Fatal, kDstMessage, nullptr},
        {{"-v", "-e"}, O::Fatal, kModeMessage, nullptr},
        {{"-v", "-v"}, O::Fatal, kModeMessage, nullptr},
        {{"-h", "-I"}, O::Fatal, kModeMessage, nullptr},
        {{"-l-1"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.magnitudeLimit == -1.0; }},
        {{"-l-1.5"}, O::Fatal, "Invalid magnitude limit ( must be >= -1.0 )\n", nullptr},
        {{"-l50.5"}, O::Fatal, "Invalid magnitude limit ( must be <= 50.0 )\n", nullptr},
        {{"-l50"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.magnitudeLimit == 50.0; }},
        {{"-lbright"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.magnitudeLimit == 0.0; }},
        {{"-x0"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.maxStars == 0; }},
        {{"-x500"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.maxStars == 500; }},
        {{"-x99999"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.maxStars == 32767; }},
        {{"-x-1"}, O::Fatal, "Invalid star count limit ( must be >= 0 )\n", nullptr},
        {{"-C0"}, O::Accepted, "", [](const OptionsRun& r) { return r.settings.menuBackground == 0; }},
        {{"-C6"}, O::Accepted, "", [](const OptionsRun& r) { return r.settings.menuBackground == 6; }},
        {{"-C7"}, O::Fatal, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"-C-1"}, O::Fatal, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        // 99999 is clamped to 32767, not wrapped into the range 0..6.
        {{"-C99999"}, O::Fatal, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"-C65539"}, O::Fatal, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"-P1000"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.printerPasses == 1000; }},
        {{"-P0"}, O::Fatal, "Invalid Printer Pass Count ( must be >= 1 )\n", nullptr},
        {{"-P1001"}, O::Fatal, "Invalid Printer Pass Count ( must be <= 1000 )\n", nullptr},
        {{"-Xexpanded"}, O::Accepted, "", [](const OptionsRun& r) {
             // The letter after -X picks the memory kind: e sets useExpandedMemory to -1 and
             // leaves useExtendedMemory at 1.
             return r.options.useExpandedMemory == -1 && r.options.useExtendedMemory == 1;
         }},
        {{"-Xx"}, O::Accepted, "", [](const OptionsRun& r) {
             // x is the mirror case: extended becomes -1 and expanded stays 1.
             return r.options.useExtendedMemory == -1 && r.options.useExpandedMemory == 1;
         }},
        {{"-Xq"}, O::Fatal, "Only 'e' or 'x' valid with -X#\n", nullptr},
        // The long option stands anywhere among the one-letter ones.
        {{"--precise"}, O::Accepted, "", [](const OptionsRun& r) { return r.options.ephemeris == EphemerisModel::Precise; }},
        {{"-n", "--precise", "-v"}, O::Accepted, "", [](const OptionsRun& r) {
             // --precise is accepted between single-letter options without disturbing the letters
             // on either side.
             return r.options.ephemeris == EphemerisModel::Precise && r.options.dstCorrection == 0 &&
                    r.options.forcedGraphicsMode == ForcedMode::Vga;
         }},
        {{"--precise", "-C7"}, O::Fatal, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"--precis"}, O::ShowUsage, "", [](const OptionsRun& r) { return r.options.ephemeris == EphemerisModel::Classic; }},
    };
    // Each case runs on fresh records; only Apply's default settings are used here.
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& word : c.words) line += word + " ";
        // The joined command line tags any failure with the case it came from.
        SCOPED_TRACE("command line: " + line);
        OptionsRun run = Apply(c.words);
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_EQ(run.errors, c.errors);
        // Cases with a null effect are judged only on outcome and message.
        if (c.effect) {
            EXPECT_TRUE(c.effect(run));
        }
    }
}

// -C writes the menu background over the restored 4, while other options leave restored settings
// as they are.
TEST(ApplyOptions, OnlyTheColourOptionOverwritesARestoredSetting)
{
    MenuParameters restored;
    restored.menuBackground = 4;
    restored.longitude = -10.0;
    EXPECT_EQ(Apply({"-C2"}, restored).settings.menuBackground, 2);
    // 0 is stored like any other colour rather than being read as "not given".
    EXPECT_EQ(Apply({"-C0"}, restored).settings.menuBackground, 0);
    OptionsRun other = Apply({"-n", "-x10"}, restored);
    EXPECT_EQ(other.settings.menuBackground, 4);
    EXPECT_EQ(other.settings.longitude, -10.0);
}

// GetOption itself splits "-nv" into n and v, even though ApplyOptions answers that word with
// usage. It takes "-l"'s argument from the next word and "-x"'s from the same word.
TEST(GetOption, ReturnsLettersArgumentsAndTheEnd)
{
    std::vector<std::string> words = {"velara", "-nv", "-l", "1.3", "-x12", "rest"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // A new scanner starts scanning at the first word after the program name.
    OptionScanner scanner;
    const int argc = static_cast<int>(argv.size());
    // argv has no trailing null here; argc alone bounds the scan to six words.
    EXPECT_EQ(GetOption(scanner, argc, argv.data(), kOptionLetters), 'n');
    EXPECT_EQ(GetOption(scanner, argc, argv.data(), kOptionLetters), 'v');
    EXPECT_EQ(GetOption(scanner, argc, argv.data(), kOptionLetters), 'l');
    EXPECT_STREQ(scanner.argument, "1.3");
    EXPECT_EQ(GetOption(scanner, argc, argv.data(), kOptionLetters), 'x');
    EXPECT_STREQ(scanner.argument, "12");
    EXPECT_EQ(GetOption(scanner, argc, argv.data(), kOptionLetters), -1);
    EXPECT_EQ(scanner.nextIndex, 5);  // stopped at the word without '-'
}

}  // namespace
