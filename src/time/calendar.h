// Calendar fields and day numbers.
//
// A DayNumber counts days and fraction of a day since 1980 January 0.0 UT
// (1979 December 31, 0:00 UT): 1980 January 1, 0:00 UT is 1.0. Calendar
// fields are month 1..12, day 1..31, year with century (a year below 1000 is
// read as 1900 + year where a day number is formed), hour 0..23, minute and
// second 0..59. The arithmetic is exact for the years 1901 through 2099.
#pragma once

using DayNumber = double;

// Days per month, January first; February has 29 in leap years.
extern const int MonthLength[12];
// Days of a common year before the first of each month.
extern const int DaysBeforeMonth[12];

// Gregorian leap year.
//   given:    year     year with century
//   returned: 1 if leap, else 0
int IsLeapYear(int year);

// Days in a month, February counted with 29 days in a leap year.
//   given:    month    1..12
//             year     year with century
//   returned: 28..31
int DaysInMonth(int month, int year);

// Weekday of a Gregorian date.
//   given:    month, day, year    calendar date (year with century)
//   returned: 1 = Sunday .. 7 = Saturday
int DayOfWeek(int month, int day, int year);

// Decimal hours of a time of day.
//   given:    hour, minute, second
//   returned: hours (hour + minute/60 + second/3600)
double DecimalHours(int hour, int minute, int second);

// Day number of a UT instant.
//   given:    month, day, year, hour, minute, second   UT calendar fields
//   returned: DayNumber (days since 1980 January 0.0 UT)
//   notes:    the day is not checked against the month's length: a day past
//             the end of the month counts on into the next one. The month
//             must lie in 1..12.
DayNumber ToDayNumber(int month, int day, int year, int hour, int minute, int second);

// The years a user may set: those where the day numbers above are exact.
// A year below 1000 counts as 1900 + year, so 1..199 are accepted as well.
constexpr int kFirstSupportedYear = 1901;
constexpr int kLastSupportedYear = 2099;

// Whether a year (with century, or below 1000 as above) lies in that range.
bool YearSupported(int year);

// Carries a date and hour after the hour was shifted by less than a day
// (a time zone or one daylight-saving hour); handles a change of one day.
//   given/returned: hour, day, month, year (month 1..12 on entry)
void NormaliseDateHour(int& hour, int& day, int& month, int& year);
