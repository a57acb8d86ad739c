// Text forms of times, angles and numbers, written into a caller's buffer
// (reports/console_text.h writes the same on the text console).
// Hours and degrees are shown as units and minutes, the minutes rounded (half
// a minute is added before truncating). Text is code page 437: the degree
// sign is character 248.
#pragma once

#include <cstddef>

#include "time/context.h"  // DstRule

constexpr char kDegreeSign = '\xF8';

// Units and rounded minutes of a non-negative value of hours or degrees (half
// a minute added before truncating).
void SplitUnitsMinutes(double value, int& units, int& minutes);

// Right ascension as "%2dh %02dm".
//   given:    hours   0..24
//   returned: buffer (at least 12 bytes; size bytes available)
void FormatRaHoursMinutes(char* buffer, std::size_t size, double hours);

// Signed degrees as "+DD° MM'".
//   given:    degrees
//   returned: buffer (at least 12 bytes; size bytes available)
void FormatDegreesMinutes(char* buffer, std::size_t size, double degrees);

// Date-and-time line "MM/DD/YYYY  hh:mm:ss" followed by " Sidereal" for
// sidereal time, " DST" when the date is in daylight-saving time, else four
// blanks. Seconds are rounded; a time rounding up to 24:00:00 moves to 0:00:00
// of the next day.
//   given:    month, day, year   date (a year below 1000 gets 1900 added)
//             hours              time of day; negative for sidereal time
//             rule               the DST rule of the civil date
//   returned: buffer (at least 32 bytes; size bytes available)
void FormatDateTimeLine(int month, int day, int year, double hours, DstRule rule, char* buffer,
                        std::size_t size);

// Puts commas between the thousands of the integer part of a number written
// with a fixed width (such as "%12.5lf"); the commas that fall among the
// leading blanks become blanks. The text grows by one character per comma,
// limited to capacity - 1 characters.
//   given/returned: text       NUL-terminated
//   given:          capacity   bytes of the buffer holding text
void GroupThousands(char* text, std::size_t capacity);
