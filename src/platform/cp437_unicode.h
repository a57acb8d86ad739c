// Code page 437 and Unicode: the PC's characters as UTF-8 text (captures,
// scripts) and back.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The UTF-8 form of a code page 437 character, as the screen shows it
// (0 as a blank, 1..31 and 127 as their graphic symbols).
const char* Cp437ToUtf8(std::uint8_t character);
// Converts UTF-8 text to code page 437; false when a character has no
// place in the code page (or the UTF-8 is malformed).
bool Utf8ToCp437(const std::string& utf8, std::string& cp437);

}  // namespace platform
