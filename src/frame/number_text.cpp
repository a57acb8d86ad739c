/*
 * Converts option text to numbers: whole numbers clamped to 16 bits, and reals accepted only in
 * plain decimal form, so special words and hexadecimal fall back to zero.
 */
#include "frame/number_text.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

const char* SkipBlanks(const char* text)
{
    while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    return text;
}

}  // namespace

int ReadIntText(const char* text)
{
    // strtol skips leading blanks itself and gives 0 when no digits follow, so "abc" reads as 0.
    long value = std::strtol(text, nullptr, 10);  // clamps to LONG_MIN/MAX itself
    // For example, "40000" reads as 32767 and "-99999" as -32768.
    if (value > 32767) {
        return 32767;
    }
    if (value < -32768) {
        return -32768;
    }
    return static_cast<int>(value);
}

double ReadRealText(const char* text)
{
    const char* p = SkipBlanks(text);
    if (*p == '+' || *p == '-') {
        ++p;
    }
    // strtod would read "0x1A" as 26; here it reads as 0.0.
    if (*p == '0' && (p[1] == 'x' || p[1] == 'X')) {
        return 0.0;  // "0x..." is the number 0 followed by other text
    }
    // This keeps strtod from reading "inf" or "nan", so "-inf" gives 0.0, while ".5" still passes
    // and reads as 0.5.
    if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.') {
        return 0.0;
    }
    return std::strtod(text, nullptr);
}
