/*
 * Turns hours, degrees, dates and numbers into fixed-width text in a buffer that the caller owns
 * and sizes. Every writer ends in snprintf, so output is cut to size bytes rather than running
 * past the buffer. Right ascension and declination share SplitUnitsMinutes for their rounding. The
 * date line uses the calendar's NormaliseDateHour and the civil-time DST test. GroupThousands
 * rewrites, in place, a number already printed with a fixed width.
 */
#include "time/format.h"

#include <cstdio>
#include <cstring>

#include "time/calendar.h"
#include "time/civil_time.h"

void SplitUnitsMinutes(double value, int& units, int& minutes)
{
    // Adding 1/120 (half a minute, in units) before truncating rounds the minutes: 2.9999 becomes
    // 3.00823, giving units 3 and minutes 0 instead of 2 and 59, and minutes can never reach 60.
    value += 1.0 / 120.0;
    units = static_cast<int>(value);
    minutes = static_cast<int>((value - units) * 60.0);
}

void FormatRaHoursMinutes(char* buffer, std::size_t size, double hours)
{
    int h, m;
    SplitUnitsMinutes(hours, h, m);
    std::snprintf(buffer, size, "%2dh %02dm", h, m);
}

void FormatDegreesMinutes(char* buffer, std::size_t size, double degrees)
{
    char sign = '+';
    // The sign comes off first so that the split sees a non-negative value; -0.5 then prints as
    // -00° 30'.
    if (degrees < 0) {
        sign = '-';
        degrees = -degrees;
    }
    int d, m;
    SplitUnitsMinutes(degrees, d, m);
    std::snprintf(buffer, size, "%c%02d%c %02d'", sign, d, kDegreeSign, m);
}

void FormatDateTimeLine(int month, int day, int year, double hours, DstRule rule, char* buffer,
                        std::size_t size)
{
    bool sidereal = false;
    if (hours < 0) {
        sidereal = true;
        hours = -hours;
    }
    // Only the seconds are rounded, so a carry can be needed: 23.99999 h gives h 23, m 59, s 60
    // before the chain below turns it into the next day's 0:00:00.
    int h = static_cast<int>(hours);
    int m = static_cast<int>((hours - h) * 60.0);
    int s = static_cast<int>(((hours - h) * 60.0 - m) * 60.0 + 0.5);
    // A two-digit year such as 90 is read as 1990.
    if (year < 1000) year += 1900;
    if (s == 60) {
        s = 0;
        if (++m == 60) {
            m = 0;
            if (++h == 24) {
                NormaliseDateHour(h, day, month, year);  // 24:00 is 0:00 of the next day
            }
        }
    }
    // The four blanks make the line as wide as it is with " DST"; sidereal time never gets a DST
    // mark.
    const char* suffix = sidereal                              ? " Sidereal"
                         : IsDaylightTimeFor(rule, month, day, year) == 1 ? " DST"
                                                                 : "    ";
    std::snprintf(buffer, size, "%2d/%02d/%04d  %2d:%02d:%02d%s", month, day, year, h, m, s,
                  suffix);
}

void GroupThousands(char* text, std::size_t capacity)
{
    if (capacity == 0) return;
    std::size_t length = std::strlen(text);
    // n, the end of the integer part with its leading blanks, is the position of the decimal point
    // when there is one.
    const char* mark = std::strrchr(text, '.');
    if (!mark) mark = std::strrchr(text, ' ');
    std::size_t n = mark ? static_cast<std::size_t>(mark - text) : length;

    // Leading blanks count as digits here: for "  1234567" (n 9), groups is 2 and first is 3,
    // giving "  1,234,567".
    std::size_t groups = n == 0 ? 0 : (n - 1) / 3;
    std::size_t first = n % 3 == 0 ? 3 : n % 3;
    if (first > n) first = n;

    char result[256];
    std::size_t out = 0;
    auto put = [&](char c) {
        // Output stops one byte short of the 256-byte scratch, so the terminator always fits and
        // longer results are cut.
        if (out + 1 < sizeof result) result[out++] = c;
    };
    std::size_t in = 0;
    for (; in < first; ++in) put(text[in]);
    for (std::size_t g = 0; g < groups; ++g) {
        put(',');
        for (int k = 0; k < 3; ++k) put(text[in++]);
    }
    for (in = n; in < length; ++in) put(text[in]);
    result[out] = '\0';

    // Commas among the leading blanks (before the first digit) become blanks.
    for (std::size_t i = 0; i < out && result[i] < '0'; ++i) {
        // For "   1234" the grouping gives " ,  1,234", and this loop turns it into "    1,234".
        if (result[i] == ',') result[i] = ' ';
    }
    // At most capacity - 1 characters go back, so text stays terminated inside its own buffer.
    std::size_t copy = out < capacity - 1 ? out : capacity - 1;
    std::memcpy(text, result, copy);
    text[copy] = '\0';
}
