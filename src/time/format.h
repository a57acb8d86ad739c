// Text forms of times, angles and numbers. Print... routines write to the
// text console at the cursor; Format... routines write into a caller's buffer.
// Hours and degrees are shown as units and minutes, the minutes rounded (half
// a minute is added before truncating). Text is code page 437: the degree
// sign is character 248.
#pragma once

#include <cstddef>

#include "astro/bodies.h"

constexpr char kDegreeSign = '\xF8';

// Right ascension as "%02dh %02dm " on the console.
//   given: hours   0..24
void PrintRaHoursMinutes(double hours);

// Right ascension as "%2dh %02dm".
//   given:    hours   0..24
//   returned: buffer (at least 12 bytes; size bytes available)
void FormatRaHoursMinutes(char* buffer, std::size_t size, double hours);

// Signed degrees as "+DD° MM' " on the console ("-" for negative values).
//   given: degrees
void PrintDegreesMinutes(double degrees);

// Signed degrees as "+DD° MM'".
//   given:    degrees
//   returned: buffer (at least 12 bytes; size bytes available)
void FormatDegreesMinutes(char* buffer, std::size_t size, double degrees);

// A time of day as "%2d:%02d" on the console.
//   given: hours   0..24
void PrintClockTime(double hours);

// Date-and-time line "MM/DD/YYYY  hh:mm:ss" followed by " Sidereal" for
// sidereal time, " DST" when the date is in daylight-saving time, else four
// blanks. Seconds are rounded; a time rounding up to 24:00:00 moves to 0:00:00
// of the next day.
//   given:    month, day, year   date (a year below 1000 gets 1900 added)
//             hours              time of day; negative for sidereal time
//   returned: buffer (at least 32 bytes; size bytes available)
void FormatDateTimeLine(int month, int day, int year, double hours, char* buffer,
                        std::size_t size);

// The body's short name as "%-4s" on the console.
//   given: body   BodyId 0..17
void PrintBodyShortName(BodyId body);

// Puts commas between the thousands of the integer part of a number written
// with a fixed width (such as "%12.5lf"); the commas that fall among the
// leading blanks become blanks. The text grows by one character per comma,
// limited to capacity - 1 characters.
//   given/returned: text       NUL-terminated
//   given:          capacity   bytes of the buffer holding text
void GroupThousands(char* text, std::size_t capacity);
