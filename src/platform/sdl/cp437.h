// Code page 437 and Unicode: the characters of the text screen as the
// terminal and the window's text input know them.
#pragma once

#include <cstdint>
#include <string>

namespace platform::sdl {

// The character a code page 437 byte shows on the screen (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The code page 437 byte that shows this character, or -1 when it has none.
// Printable ASCII maps to itself.
int UnicodeToCp437(char32_t character);

void AppendUtf8(std::string& out, char32_t character);
// Decodes the UTF-8 character at text[pos], advancing pos past it; a broken
// sequence gives U+FFFD and advances by one byte.
char32_t NextUtf8(const std::string& text, std::size_t& pos);

}  // namespace platform::sdl
