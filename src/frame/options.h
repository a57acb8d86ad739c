// The command line: one-letter, case-sensitive options after '-', each in its
// own word, with its argument (if any) written directly after the letter.
#pragma once

#include <string>

#include "frame/records.h"

// The option letters; ':' follows each letter that takes an argument.
constexpr const char* kOptionLetters = "X:sndveEcmhl:x:iIC:MAP:";

// Scanner state of GetOption, kept between its calls.
struct OptionScanner {
    int nextIndex = 1;              // next word to examine (0 is the program name)
    const char* position = nullptr; // next character of the word being scanned, or null
    const char* argument = nullptr; // argument of the last option returned, or null
};

// Returns the next option letter, '?' for an invalid option (after writing
// "Command line option (c): Invalid argument" to the error stream), or -1 at
// the end: at the first word that does not begin with '-', at "--", at a
// lone "-", or at the end of a word after an invalid letter.
int GetOption(OptionScanner& scanner, int argc, char* const argv[], const char* optionLetters);

// The one long option: the precise model of the sky in place of the classic one.
constexpr const char* kPreciseOption = "--precise";

enum class OptionsOutcome {
    Accepted,   // every word was exactly one accepted option
    ShowUsage,  // an invalid option, several letters in one word, a stray word
    Fatal       // an option's check failed; its message has been written
};

// Scans the words and applies each option to the records as it comes, in
// order. A word "--precise" anywhere sets options.ephemeris to Precise and is
// otherwise ignored. Error messages go to the error stream. Integer arguments are read
// as 16-bit values, clamped to -32768..32767 before the checks.
OptionsOutcome ApplyOptions(int argc, char* const argv[], StartOptions& options,
                            MenuParameters& settings);

// Writes the usage text to the error stream: the part before the key wait
// (examples = false) or the examples after it (examples = true).
void WriteUsageText(bool examples);

// The whole usage text for --help: both parts without the key prompt.
std::string UsageHelpText();

// Applies the command line to startOptions and menuParameters. Returns only
// when the command line is valid; otherwise ends the program: after the
// usage text (beep, text, a key, examples) with status 0, after an error
// message with status -1.
void ParseOptions(int argc, char** argv);
