/*
 * Reads the command line in three layers. GetOption walks the argument words letter by letter,
 * keeping its place in an OptionScanner. ApplyOptions first drops every "--precise" word, then
 * applies each letter returned to StartOptions or MenuParameters with its range check.
 * ParseOptions turns the outcome into a return, an exit with status -1, or the usage text followed
 * by an exit with status 0.
 */
#include "frame/options.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <vector>

#include "devices/devices.h"
#include "frame/number_text.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

constexpr char kSwitchChar = '-';

// Clears the argument so that a failed option-argument lookup leaves none behind; ApplyOptions
// treats the '?' as a bad option.
int InvalidOption(OptionScanner& scanner, char letter)
{
    scanner.argument = nullptr;
    errno = EINVAL;
    platform::StderrPrintf("Command line option (%c): %s\n", letter, std::strerror(EINVAL));
    return '?';
}

// Writes a check's message; the caller then reports the outcome Fatal.
OptionsOutcome Fail(const char* message)
{
    platform::StderrWrite(message);
    return OptionsOutcome::Fatal;
}

ForcedMode ModeOfLetter(int letter)
{
    switch (letter) {
    case 'v': return ForcedMode::Vga;
    case 'e': return ForcedMode::Ega;
    case 'E': return ForcedMode::EgaMono;
    case 'c': return ForcedMode::Cga;
    case 'm': return ForcedMode::CgaMono;
    case 'h': return ForcedMode::Hercules;
    case 'i': return ForcedMode::Ibm8514Low;
    case 'I': return ForcedMode::Ibm8514High;
    default: return ForcedMode::None;
    }
}

// The last entry must stay the key prompt, because UsageHelpText drops it by comparing against the
// last element.
const char* const kUsageHead[] = {
    "\nVELARA {-options}       where current options are:\n",
    "    n  -Do not correct for Daylight Savings Time.\n",
    "    d  -Use European Daylight Savings Time Dates.\n",
    "    A  -Use Australian Daylight Savings Time Dates.\n",
    "    l# -Limit Minimum Magnitude for stars to be loaded.\n",
    "    x# -Maximum Number of stars to be loaded.\n",
    "    v  -Force VGA display mode.   (640x480, 16 colors)\n",
    "    e  -Force EGA display mode.   (640x350, 16 colors)\n",
    "    E  -Force EGA MONO display mode.   (640x350, 2 colors)\n",
    "    c  -Force CGA display mode.   (320x200, 4 colors, palette 1)\n",
    "    m  -Force Monochrome display mode.   (640x200, 2 colors)\n",
    "    h  -Force Hercules display mode.   (720x348, 2 colors)\n",
    "    C# -Menu Background (0-Black 1-Blue 2-Green 3-Cyan 4-Red 5-Violet 6-Brown)\n",
    "    M  -Menu Background/Foreground color is NOT reverse on sub-menus\n",
    "    P# -Number of Multi-strike passes when printing ( 1 <= # <= 1000 )\n",
    "    X# -Where # is an 'e' or an 'x'\n",
    "            'e' turns off use of Expanded memory\n",
    "            'x' turns off use of Extended memory\n\n",
    "Press any key to continue ",
};

const char* const kUsageExamples[] = {
    "\n\nExamples:\n",
    "  velara -n\t{ Would turn off DST correction }\n\n",
    "  velara -Xe\t{ Would turn off the use of Expanded memory but\n",
    "                 would still allow the use of Extended memory\n",
    "                 if available}\n\n",
    "  velara -n -v -l1.3\n",
    "   { Would turn off DST correction  AND  force the\n",
    "       program to override the detected graphics mode\n",
    "       with the VGA graphics display mode  AND\n",
    "       limit the magnitude of stars loaded from the\n",
    "       Starfile to those with magnitudes dimmer than 1.3 }\n\n",
    "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE.",
};

}  // namespace

int GetOption(OptionScanner& scanner, int argc, char* const argv[], const char* optionLetters)
{
    if (scanner.nextIndex >= argc) {
        return -1;
    }
    // A null position means a new word starts here; it must begin with '-', and "--" is consumed
    // and ends the scan.
    if (scanner.position == nullptr) {
        const char* word = argv[scanner.nextIndex];
        if (word[0] != kSwitchChar) {
            return -1;
        }
        if (word[1] == kSwitchChar) {
            ++scanner.nextIndex;
            return -1;
        }
        scanner.position = word + 1;
    }
    char letter = *scanner.position;
    // Valid letters move past their word's end themselves, so this end-of-word case is reached
    // after an invalid letter or for a lone "-".
    if (letter == '\0') {
        ++scanner.nextIndex;
        scanner.position = nullptr;
        return -1;
    }
    ++scanner.position;
    // ':' is excluded because strchr would otherwise find it in optionLetters as if it were a
    // letter.
    const char* entry = letter == ':' ? nullptr : std::strchr(optionLetters, letter);
    if (entry == nullptr) {
        return InvalidOption(scanner, letter);
    }
    // For "-l1.3" the argument is "1.3" from the same word; for "-l 1.3" it is the next word, and
    // both words are consumed.
    if (entry[1] == ':') {
        ++scanner.nextIndex;
        if (*scanner.position != '\0') {
            scanner.argument = scanner.position;
        } else if (scanner.nextIndex >= argc) {
            return InvalidOption(scanner, letter);
        } else {
            scanner.argument = argv[scanner.nextIndex];
            ++scanner.nextIndex;
        }
        scanner.position = nullptr;
        return letter;
    }
    scanner.argument = nullptr;
    // Moving on at the end of the word leaves the next call at a fresh word; "-nv" instead keeps
    // position at 'v'.
    if (*scanner.position == '\0') {
        ++scanner.nextIndex;
        scanner.position = nullptr;
    }
    return letter;
}

OptionsOutcome ApplyOptions(int argc, char* const argvGiven[], StartOptions& options,
                            MenuParameters& settings)
{
    // The long option --precise is taken out first, so that the one-letter
    // options and their messages see the words they always saw.
    std::vector<char*> words;
    // Word 0 is never removed, so words[0] stays the program name that GetOption skips.
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argvGiven[i], kPreciseOption) == 0) {
            options.ephemeris = EphemerisModel::Precise;
            continue;
        }
        words.push_back(argvGiven[i]);
    }
    argc = static_cast<int>(words.size());
    char* const* argv = words.data();
    OptionScanner scanner;
    int optionCount = 0;
    bool badOption = false;
    bool dstOptionSeen = false;
    bool graphicsOptionSeen = false;
    int letter;
    while ((letter = GetOption(scanner, argc, argv, kOptionLetters)) != -1) {
        ++optionCount;
        const char* argument = scanner.argument;
        switch (letter) {
        case 'n':
        case 'd':
        case 'A':
            // Any second DST option is fatal, even the same one repeated, as in "-n -n".
            if (dstOptionSeen) {
                return Fail("'n'  'd' and 'A' options can not be set together\n");
            }
            dstOptionSeen = true;
            if (letter == 'n') {
                options.dstCorrection = 0;
            } else if (letter == 'd') {
                options.europeanDst = 1;
            } else {
                options.australianDst = 1;
            }
            break;
        case 'v': case 'e': case 'E': case 'c': case 'm': case 'h': case 'i': case 'I':
            if (graphicsOptionSeen) {
                return Fail("Only ONE graphics mode can be forced at a time\n");
            }
            graphicsOptionSeen = true;
            options.forcedGraphicsMode = ModeOfLetter(letter);
            break;
        case 's':
            options.quickStart = 1;
            break;
        case 'l':
            options.magnitudeLimit = ReadRealText(argument);
            if (options.magnitudeLimit < -1.0) {
                return Fail("Invalid magnitude limit ( must be >= -1.0 )\n");
            }
            if (options.magnitudeLimit > 50.0) {
                return Fail("Invalid magnitude limit ( must be <= 50.0 )\n");
            }
            break;
        case 'x':
            // The value is already clamped, so "-x99999" becomes -32768 and fails here.
            options.maxStars = ReadIntText(argument);
            if (options.maxStars < 0) {
                return Fail("Invalid star count limit ( must be >= 0 )\n");
            }
            break;
        case 'C':
            settings.menuBackground = ReadIntText(argument);
            if (settings.menuBackground < 0 || settings.menuBackground > 6) {
                return Fail(" \nMenu Background Color must be between 0 and 6\n\n");
            }
            break;
        case 'M':
            options.reverseSubMenus = 0;
            break;
        case 'P':
            options.printerPasses = ReadIntText(argument);
            if (options.printerPasses < 1) {
                return Fail("Invalid Printer Pass Count ( must be >= 1 )\n");
            }
            if (options.printerPasses > 1000) {
                return Fail("Invalid Printer Pass Count ( must be <= 1000 )\n");
            }
            break;
        case 'X':
            // An argument taken from an empty next word has argument[0] equal to '\0' and reaches
            // the failure branch.
            if (argument[0] == 'e') {
                options.useExpandedMemory = -1;
            } else if (argument[0] == 'x') {
                options.useExtendedMemory = -1;
            } else {
                return Fail("Only 'e' or 'x' valid with -X#\n");
            }
            break;
        default:
            // Only GetOption's '?' reaches this case; undoing the count keeps the word check below
            // about accepted options.
            badOption = true;
            --optionCount;
            break;
        }
    }
    // Every word after the program name must be exactly one option. "velara -n" gives 2-1=1 and is
    // accepted, while "velara -nv" gives 2-2=0 and "velara -l 1.3" gives 3-1=2, so both show the
    // usage.
    if (badOption || argc - optionCount != 1) {
        return OptionsOutcome::ShowUsage;
    }
    return OptionsOutcome::Accepted;
}

void WriteUsageText(bool examples)
{
    if (examples) {
        for (const char* line : kUsageExamples) {
            platform::StderrWrite(line);
        }
    } else {
        for (const char* line : kUsageHead) {
            platform::StderrWrite(line);
        }
    }
}

std::string UsageHelpText()
{
    std::string text;
    for (const char* line : kUsageHead) {
        // Compares pointers, so only the last entry, the key prompt, is left out.
        if (line != kUsageHead[std::size(kUsageHead) - 1]) text += line;  // not the key prompt
    }
    // The examples' leading blank lines followed the prompt.
    for (const char* line : kUsageExamples) text += line == kUsageExamples[0] ? "Examples:\n" : line;
    return text + "\n";
}

void ParseOptions(int argc, char** argv)
{
    // Fatal means the message has already been written, so only the usage case writes text here.
    switch (ApplyOptions(argc, argv, startOptions, menuParameters)) {
    case OptionsOutcome::Accepted:
        return;
    case OptionsOutcome::Fatal:
        ExitProgram(-1);
    case OptionsOutcome::ShowUsage:
        Beep(5);
        WriteUsageText(false);
        platform::ReadKey();
        WriteUsageText(true);
        ExitProgram(0);
    }
}
