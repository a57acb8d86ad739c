/*
 * Gregorian calendar arithmetic: leap years, month lengths, weekdays, and turning calendar fields
 * into day numbers counted from 1980 January 0.0. NormaliseDateHour carries a date after an hour
 * shift of less than a day. DaysInMonth, ToDayNumber and NormaliseDateHour index the month tables
 * by month-1, so they need month 1..12.
 */
#include "time/calendar.h"

const int MonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int IsLeapYear(int year)
{
    if (year % 400 == 0) return 1;
    if (year % 100 == 0) return 0;
    return year % 4 == 0 ? 1 : 0;
}

int DaysInMonth(int month, int year)
{
    // The leap day is added only for February, so DaysInMonth(2, 2000) is 29 and DaysInMonth(2,
    // 1900) is 28.
    return MonthLength[month - 1] + (month == 2 ? IsLeapYear(year) : 0);
}

int DayOfWeek(int month, int day, int year)
{
    // Zeller's congruence with March as the first month.
    int m = month - 2;
    int y = year;
    if (m < 1) {
        m += 12;
        y -= 1;
    }
    int century = y / 100;
    int yearOfCentury = y % 100;
    if (yearOfCentury < 0) {
        yearOfCentury += 100;
        century -= 1;
    }
    // Floor division keeps the formula right for years before 0 as well.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    int w = day + (13 * m - 1) / 5 + yearOfCentury + yearOfCentury / 4 + floorDiv(century, 4) -
            2 * century;
    w %= 7;
    if (w < 0) w += 7;
    return w + 1;  // 0 = Sunday
}

double DecimalHours(int hour, int minute, int second)
{
    return hour + minute / 60.0 + second / 3600.0;
}

DayNumber ToDayNumber(int month, int day, int year, int hour, int minute, int second)
{
    // A two-digit year is read as 1900-based, so 90 becomes 1990.
    if (year < 1000) year += 1900;
    long y = static_cast<long>(year) - 1980;
    double d = 365.0 * y;
    // Leap days since 1980 by the four-year rule.
    d += y >= 0 ? (y + 3) / 4 : -((-y) / 4);
    if (month > 2) d += IsLeapYear(year);
    d += DaysBeforeMonth[month - 1] + day;
    d += hour / 24.0 + minute / 1440.0 + second / 86400.0;
    return d;
}

bool YearSupported(int year)
{
    if (year >= 0 && year < 1000) year += 1900;
    return year >= kFirstSupportedYear && year <= kLastSupportedYear;
}

void NormaliseDateHour(int& hour, int& day, int& month, int& year)
{
    if (hour > 23) {
        // Only one day of carry is handled, so hour 25 becomes 1 on the next day.
        hour %= 24;
        day += 1;
    }
    if (day > DaysInMonth(month, year)) {
        day = 1;
        month += 1;
    }
    if (month > 12) {
        month = 1;
        year += 1;
    }
    if (hour < 0) {
        hour += 24;
        day -= 1;
    }
    if (day < 1) {
        // The year is not yet decremented when February's length is taken.
        int leap = IsLeapYear(year);
        month -= 1;
        int m = month == 0 ? 12 : month;
        // Takes the length of the previous month. Going back from January 1 gives day 31, and the
        // month becomes 12 on the lines below.
        day = MonthLength[m - 1] + (m == 2 ? leap : 0);
    }
    if (month < 1) {
        month = 12;
        year -= 1;
    }
}
