// The last text screen, written to the terminal when the program ends, so
// that the exit notice and fatal messages stay readable after the window
// has closed.
#pragma once

#include <string>

#include "platform/console.h"

namespace platform::sdl {

// The non-blank rows of an 80x25 screen as UTF-8 lines, trailing blanks cut,
// each ending in '\n'. Empty when the whole screen is blank.
std::string TextScreenToUtf8(const Cell* cells);

}  // namespace platform::sdl
