/*
 * Turns a script's text into ScriptLine values before the program runs. ParseScript reads it line
 * by line, skips blank and '#' lines, and hands each remaining line to ParseLine. ParseLine picks
 * the command from the first word and parses the rest with the helper for that command: keys,
 * quoted text, mouse buttons or whole numbers. The first mistake stops parsing with the line
 * number and reason.
 */
#include "platform/headless/script.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/cp437_unicode.h"
#include "platform/keyboard.h"

namespace headless {

namespace {

// Strips spaces, tabs and carriage returns, so scripts with CRLF line ends parse the same; a line
// of blanks becomes empty.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The whole word must be the number: "12x", " 12" and "+12" fail, and so do values out of int
// range.
bool ParseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && !word.empty();
}

// Splits on any whitespace, dropping empty words.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A named key in angle brackets (without them); false when unknown.
bool NamedKey(const std::string& name, KeyStroke& key) {
    struct Named {
        const char* name;
        KeyStroke::Kind kind;
        int value;
    };
    static const Named kNames[] = {
        {"esc", KeyStroke::Code, platform::kKeyEsc},
        {"enter", KeyStroke::Code, platform::kKeyEnter},
        {"tab", KeyStroke::Code, platform::kKeyTab},
        {"bksp", KeyStroke::Code, platform::kKeyBackspace},
        {"space", KeyStroke::Code, ' '},
        {"lt", KeyStroke::Code, '<'},
        {"gt", KeyStroke::Code, '>'},
        {"up", KeyStroke::Extended, platform::kScanUp},
        {"down", KeyStroke::Extended, platform::kScanDown},
        {"left", KeyStroke::Extended, platform::kScanLeft},
        {"right", KeyStroke::Extended, platform::kScanRight},
        {"home", KeyStroke::Extended, platform::kScanHome},
        {"end", KeyStroke::Extended, platform::kScanEnd},
        {"pgup", KeyStroke::Extended, platform::kScanPgUp},
        {"pgdn", KeyStroke::Extended, platform::kScanPgDn},
        {"del", KeyStroke::Extended, platform::kScanDel},
        {"ins", KeyStroke::Extended, platform::kScanIns},
        {"ctrl-c", KeyStroke::Break, 0},
    };
    // Names match in any case, so <Enter> and <ENTER> are the same key.
    const std::string lower = Lower(name);
    for (const Named& n : kNames) {
        if (lower == n.name) {
            key = KeyStroke{n.kind, n.value};
            return true;
        }
    }
    // Function keys f1 to f10 only, for example "f3" gives kScanF1 + 2; "f0", "f11" and "f" are
    // unknown.
    int number = 0;
    if (lower.size() >= 2 && lower[0] == 'f' && ParseInt(lower.substr(1), number) && number >= 1 &&
        number <= 10) {
        key = KeyStroke{KeyStroke::Extended, platform::kScanF1 + number - 1};
        return true;
    }
    // "ctrl-" plus a letter gives that letter's control code: ctrl-a is 1 and ctrl-z is 26. ctrl-c
    // never gets here, since the table maps it to the interrupt key.
    if (lower.size() == 6 && lower.compare(0, 5, "ctrl-") == 0 && std::isalpha(static_cast<unsigned char>(lower[5]))) {
        key = KeyStroke{KeyStroke::Code, lower[5] - 'a' + 1};
        return true;
    }
    return false;
}

// Reads a mix of <name> keys and plain characters. For example, "ab<Enter>" gives 'a', 'b' and
// Enter. A literal '<' must be written <lt>, and '>' outside a name is an ordinary character.
bool ParseKeys(const std::string& text, std::vector<KeyStroke>& keys, std::string& error) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i);
            if (close == std::string::npos) {
                error = "'<' without '>' (type <Lt> for the character)";
                return false;
            }
            KeyStroke key;
            const std::string name = text.substr(i + 1, close - i - 1);
            if (!NamedKey(name, key)) {
                error = "unknown key <" + name + ">";
                return false;
            }
            keys.push_back(key);
            i = close + 1;
            continue;
        }
        // One UTF-8 character, typed as its code page 437 code.
        std::size_t length = 1;
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        std::string code;
        // A character must become exactly one code page 437 byte to be one keystroke.
        if (!platform::Utf8ToCp437(text.substr(i, length), code) || code.size() != 1) {
            error = "character '" + text.substr(i, length) + "' is not on the PC keyboard";
            return false;
        }
        keys.push_back(KeyStroke{KeyStroke::Code, static_cast<unsigned char>(code[0])});
        i += length;
    }
    if (keys.empty()) {
        error = "keys without any key";
        return false;
    }
    return true;
}

// A backslash takes the next character literally, so "a\"b" reads as a"b. The quoted text must be
// non-empty and have nothing but blanks after the closing quote.
bool ParseQuoted(const std::string& text, std::string& value, std::string& error) {
    if (text.size() < 2 || text.front() != '"') {
        error = "the text must stand in double quotes";
        return false;
    }
    std::string utf8;
    std::size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        utf8 += text[i];
    }
    if (i >= text.size()) {
        error = "the closing quote is missing";
        return false;
    }
    if (!Trim(text.substr(i + 1)).empty()) {
        error = "unexpected words after the closing quote";
        return false;
    }
    if (utf8.empty()) {
        error = "empty text";
        return false;
    }
    // The stored value is code page 437, so waits compare against screen bytes directly.
    if (!platform::Utf8ToCp437(utf8, value)) {
        error = "the text has characters the PC cannot show";
        return false;
    }
    return true;
}

// The appended '+' ends the last name like the others, so "left+right" gives 3. An empty name, as
// in "left++", is an unknown button.
bool ParseButtons(const std::string& names, int& bits, std::string& error) {
    bits = 0;
    std::string rest = Lower(names) + "+";
    for (std::size_t start = 0, plus; (plus = rest.find('+', start)) != std::string::npos; start = plus + 1) {
        const std::string name = rest.substr(start, plus - start);
        if (name == "left") bits |= 1;
        else if (name == "right") bits |= 2;
        else if (name == "centre" || name == "center" || name == "middle") bits |= 4;
        else {
            error = "unknown button '" + name + "' (left, right, centre)";
            return false;
        }
    }
    return true;
}

// The command is the first word. wait and keys take the rest of the line unsplit; the other
// commands use its whitespace-split words.
bool ParseLine(const std::string& line, ScriptLine& out, std::string& error) {
    const auto space = line.find_first_of(" \t");
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    const std::vector<std::string> args = Words(rest);

    if (word == "wait") {
        out.command = Command::Wait;
        return ParseQuoted(Trim(rest), out.text, error);
    }
    if (word == "keys") {
        out.command = Command::Keys;
        // The rest is not split into words, so any spaces in it after the first are typed as keys.
        return ParseKeys(rest, out.keys, error);
    }
    if (word == "mouse") {
        if (args.size() == 3 && (args[0] == "move" || args[0] == "motion")) {
            out.command = args[0] == "move" ? Command::MouseMove : Command::MouseMotion;
            if (ParseInt(args[1], out.first) && ParseInt(args[2], out.second)) return true;
            error = "mouse " + args[0] + " needs two whole numbers";
            return false;
        }
        if (args.size() == 2 && args[0] == "click") {
            out.command = Command::MouseClick;
            return ParseButtons(args[1], out.first, error);
        }
        error = "mouse move X Y | mouse motion DX DY | mouse click BUTTONS";
        return false;
    }
    if (word == "sleep") {
        out.command = Command::Sleep;
        if (args.size() == 1 && ParseInt(args[0], out.first) && out.first >= 0) return true;
        error = "sleep needs milliseconds (a whole number, 0 or more)";
        return false;
    }
    if (word == "text") {
        out.command = Command::Text;
        // A second word is accepted only when it is "attrs", which adds the attribute rows to the
        // capture.
        if ((args.size() == 1) || (args.size() == 2 && args[1] == "attrs")) {
            out.text = args[0];
            out.attributes = args.size() == 2;
            return true;
        }
        error = "text FILE [attrs]";
        return false;
    }
    if (word == "snap") {
        out.command = Command::Snap;
        if (args.size() == 1) {
            out.text = args[0];
            return true;
        }
        error = "snap FILE.png";
        return false;
    }
    if (word == "expect-exit") {
        out.command = Command::ExpectExit;
        // Any whole number, negative ones included, is accepted; Finish compares only the low 8
        // bits.
        if (args.size() == 1 && ParseInt(args[0], out.first)) return true;
        error = "expect-exit needs a status (a whole number)";
        return false;
    }
    error = "unknown command '" + word + "'";
    return false;
}

}  // namespace

// Line numbers count blank and comment lines too, so messages point at the line in the file.
bool ParseScript(const std::string& script, std::vector<ScriptLine>& lines, std::string& error) {
    lines.clear();
    std::istringstream in(script);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // An expect-exit must be the last command. The check runs only when a later command
        // appears, so comments and blank lines after it are allowed.
        if (!lines.empty() && lines.back().command == Command::ExpectExit) {
            error = std::to_string(number) + ": nothing may follow expect-exit (line " +
                    std::to_string(lines.back().number) + ")";
            return false;
        }
        ScriptLine parsed;
        parsed.number = number;
        parsed.source = line;
        std::string why;
        if (!ParseLine(line, parsed, why)) {
            error = std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        lines.push_back(std::move(parsed));
    }
    return true;
}

}  // namespace headless
