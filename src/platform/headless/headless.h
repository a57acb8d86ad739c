// The headless PC: the program runs on virtual time with scripted input, and
// the script takes captures of what it shows, sounds and prints.
//
// Script: one command a line; blank lines and lines starting with '#' are
// skipped.
//
//   wait "text"          until the text is on the text screen (within one row),
//                        or, in graphics modes, part of a graphics text still
//                        shown; \" and \\ stand for " and \ inside the quotes
//   keys 9<Enter>        the characters after "keys " are typed as they stand
//                        (UTF-8, typed as their code page 437 codes); named keys
//                        in angle brackets: <Esc> <Enter> <Tab> <Bksp> <Up> <Down>
//                        <Left> <Right> <Home> <End> <PgUp> <PgDn> <Del> <Ins>
//                        <F1>..<F10> <Space> <Lt> <Gt> <Ctrl-A>..<Ctrl-Z>;
//                        <Ctrl-C> is the interrupt key
//   mouse move X Y       to driver coordinates X, Y (the motion counters count the way)
//   mouse motion DX DY   by DX, DY driver units
//   mouse click left+right   holds the buttons (left, right, centre) until the
//                        program has read them, then lets them go
//   sleep MS             advances virtual time by MS milliseconds
//   text FILE [attrs]    writes the 80x25 text screen as UTF-8, one line per row,
//                        blanks at the ends of rows left out; with "attrs" a blank
//                        line and 25 more rows follow, each cell's attribute as
//                        two hex digits
//   snap FILE.png        writes the picture (graphics or the rendered text screen)
//   expect-exit N        the program must now end with status N (the last command)
//
// Lines run when the program waits: at a blocking key read, in a polling loop
// that has run long without reaching a frame tick, and at each frame tick
// (the end of a frame, so captures show whole frames). A keys, mouse or sleep
// line gives the program back its turn; wait, text and snap go on to the next
// line at once. A wait fails when the program waits for a key and the text is
// not there, or after 1000 frames or 10 s of virtual time without it. The run
// also fails (status 3) when the program still runs after the last line, or
// ends before it; otherwise the status is the program's own.
//
// Captures: FILE names of text and snap are taken from the output directory
// when relative. With an output directory, the printer's bytes go to
// printer.prn there (whatever printer path the program sets) and the tones
// to beeps.log: one line per tone, its frequency in Hz and how long it
// sounded in milliseconds of virtual time. A failed run also leaves
// failure.txt there: the text screen with its attributes, or the graphics
// texts shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace headless {

constexpr int kScriptFailed = 3;

struct Options {
    std::string script;                 // the script's text
    std::string scriptName = "script";  // names the script in messages: NAME:LINE: ...
    std::string outDir;                 // captures (empty: no beep log or printer capture)
    platform::WallClock clock{1990, 1, 1, 12, 0, 0};  // local wall clock at start
    bool mouse = true;                  // false: no mouse attached (reset answers -1)
};

// The program's entry: RunProgram, or a test's own small program.
using Program = std::function<int(int argc, char** argv, char** envp)>;

// Runs the program in this process on the headless backend and ends the
// process: with the program's status, or kScriptFailed (after a message on
// the error stream naming the script line) when the script is wrong or fails.
// A program that returns is taken as ending with the value returned.
[[noreturn]] void RunInProcess(const Options& options, const Program& program, int argc, char** argv,
                               char** envp);

// The same in a child process, so a test can run a program that ends the
// process. args are the words after the program name; env the environment
// entries ("NAME=value") handed to the program. Returns the child's exit
// status (0..255, 128 + the signal when one ended it) and, when errors is
// given, what the child wrote to its error stream.
int RunInChild(const Options& options, const Program& program, const std::vector<std::string>& args = {},
               const std::vector<std::string>& env = {}, std::string* errors = nullptr);

}  // namespace headless
