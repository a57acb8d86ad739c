// velara-script's script language: one command a line, parsed up front so
// that a mistake is reported before the program starts.
#pragma once

#include <string>
#include <vector>

namespace headless {

enum class Command { Wait, Keys, MouseMove, MouseMotion, MouseClick, Sleep, Text, Snap, ExpectExit };

// One key of a keys line: a PC code, an extended key (0 then the scan
// code), or the interrupt key.
struct KeyStroke {
    enum Kind { Code, Extended, Break } kind = Code;
    int value = 0;
};

struct ScriptLine {
    int number = 0;      // 1-based line in the script
    std::string source;  // the line as written, for messages
    Command command = Command::Wait;
    std::string text;    // wait: code page 437 text; text/snap: file name
    bool attributes = false;       // text FILE attrs
    std::vector<KeyStroke> keys;   // keys
    int first = 0, second = 0;     // mouse x/y, dx/dy or buttons; sleep ms; exit status
};

// Parses a whole script. On a mistake returns false with `error` set to
// "LINE: what is wrong".
bool ParseScript(const std::string& script, std::vector<ScriptLine>& lines, std::string& error);

}  // namespace headless
