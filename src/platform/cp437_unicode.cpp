/*
 * Converts between code page 437 bytes and UTF-8 through one 256-entry table of UTF-8 strings.
 * Forward lookup indexes the table directly. The backward conversion decodes each UTF-8 sequence
 * to a code point, passes printable ASCII straight through, and otherwise searches the table for
 * an entry that decodes to the same code point, taking the lowest such byte.
 */
#include "platform/cp437_unicode.h"

#include <array>

namespace platform {

namespace {

// Each character as the PC's screen font draws it, in UTF-8.
constexpr std::array<const char*, 256> kUtf8 = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",  // 00
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",  // 10
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",  // 20
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",  // 30
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",  // 40
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",  // 50
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",  // 60
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",  // 70
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",  // 80
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",  // 90
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",  // A0
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",  // B0
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",  // C0
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",  // D0
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",  // E0
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",  // F0
};

// Decodes one UTF-8 sequence at text[i]; advances i. Returns -1 when malformed.
long DecodeUtf8(const std::string& text, std::size_t& i) {
    // Reads bytes as unsigned char, so high bytes compare as 0x80..0xFF.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    int extra = 0;
    long code = 0;
    if (first < 0x80) {
        code = first;
    } else if ((first & 0xE0) == 0xC0) {
        extra = 1;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        code = first & 0x07;
    } else {
        return -1;
    }
    // The last continuation byte must be inside the text: a two-byte lead at i = 4 of a 5-byte
    // text gives 5 >= 5 and is rejected.
    if (i + extra >= text.size()) return -1;  // cut short
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return -1;
        // Each continuation byte adds six bits: C3 A9 starts with code 0x03, then (0x03 << 6) |
        // 0x29 gives 0xE9.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return code;
}

// The Unicode code point of a table entry.
long CodePointOf(const char* utf8) {
    std::string text(utf8);
    std::size_t i = 0;
    return DecodeUtf8(text, i);
}

}  // namespace

const char* Cp437ToUtf8(std::uint8_t character) { return kUtf8[character]; }

bool Utf8ToCp437(const std::string& utf8, std::string& cp437) {
    cp437.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long code = DecodeUtf8(utf8, i);
        if (code < 0) return false;
        // Only 0x20..0x7E map to their own byte. Control code points are searched for in the table
        // and have no match there, so a '\n' in the input makes the conversion fail.
        if (code >= 0x20 && code < 0x7F) {  // plain ASCII stands for itself
            cp437 += static_cast<char>(code);
            continue;
        }
        int found = -1;
        // A linear scan that decodes each entry again for every character, skipping the ASCII
        // range already handled; the first match wins.
        for (int c = 0; c < 256 && found < 0; ++c) {
            if (c >= 0x20 && c < 0x7F) continue;
            if (CodePointOf(kUtf8[c]) == code) found = c;
        }
        // On false, cp437 keeps whatever was converted before the failing character.
        if (found < 0) return false;
        cp437 += static_cast<char>(found);
    }
    return true;
}

}  // namespace platform
