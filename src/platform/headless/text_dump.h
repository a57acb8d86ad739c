// The 80x25 text screen as UTF-8 text (the `text` capture).
#pragma once

#include <string>

namespace headless {

// One line per row, code page 437 shown as Unicode, blanks at the ends of
// rows left out. With attributes, a blank line and 25 rows of the cells'
// attributes as two hex digits each follow.
std::string TextScreenUtf8(bool withAttributes);

// True when the code page 437 text stands within one row of the text screen.
bool TextOnScreen(const std::string& cp437);

}  // namespace headless
