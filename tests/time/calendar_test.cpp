// Day numbers, leap years, weekdays and the date-hour carry.
#include <gtest/gtest.h>

#include "time/calendar.h"

namespace {

// One row of the day-number table: a civil date and time and the day number expected for it. Day 0
// is 1979-12-31 0:00, so 1980-01-01 0:00 is day 1, and hours, minutes and seconds add a fraction
// of a day.
struct DayNumberCase {
    const char* name;
    int month, day, year, hour, minute, second;
    double want;
};

TEST(ToDayNumber, WorkedExamples)
{
    // The expected values are counted out. For 1990-01-01, ten years of 365 days plus the leap
    // days of 1980, 1984 and 1988, plus 1, gives 3654. For 2000-03-01, the five leap days 1980 to
    // 1996 are added, then 1 for February 29, 2000, then 59 days for January and February. Year 90
    // is read as 1990. February 30 of a common year rolls over to March 2.
    const DayNumberCase cases[] = {
        {"1980-01-01 0:00", 1, 1, 1980, 0, 0, 0, 1.0},
        {"1990-01-01 0:00", 1, 1, 1990, 0, 0, 0, 365 * 10 + 3 + 1},
        {"1999-12-31 0:00", 12, 31, 1999, 0, 0, 0, 365 * 19 + 5 + 334 + 31},
        {"2000-03-01 0:00", 3, 1, 2000, 0, 0, 0, 365 * 20 + 5 + 1 + 59 + 1},
        {"1976-01-01 0:00", 1, 1, 1976, 0, 0, 0, -(365 * 4 + 1) + 1},
        {"1976-03-01 0:00", 3, 1, 1976, 0, 0, 0, -(365 * 4 + 1) + 1 + 59 + 1},
        {"1990-01-01 12:00", 1, 1, 1990, 12, 0, 0, 365 * 10 + 3 + 1.5},
        {"year 90 is 1990", 1, 1, 90, 0, 0, 0, 365 * 10 + 3 + 1},
        {"1979-12-31 0:00 is day 0", 12, 31, 1979, 0, 0, 0, 0.0},
        {"18:00:36", 1, 1, 1980, 18, 0, 36, 1.0 + 0.75 + 36.0 / 86400},
        {"February 30 of a common year is March 2", 2, 30, 1990, 0, 0, 0,
         365 * 10 + 3 + 59 + 2},
    };
    for (const auto& c : cases) {
        double got = ToDayNumber(c.month, c.day, c.year, c.hour, c.minute, c.second);
        // The tolerance of 1e-9 day is under a tenth of a millisecond, so even the one-second
        // fraction 1/86400 has to come out right.
        EXPECT_NEAR(got, c.want, 1e-9) << c.name << ": want " << c.want << " got " << got;
    }
}

TEST(IsLeapYear, CenturyRules)
{
    // A century year is a leap year only when it divides by 400, so 1900 and 2100 are common years
    // and 2000 is a leap year.
    EXPECT_EQ(IsLeapYear(1900), 0);
    EXPECT_EQ(IsLeapYear(1996), 1);
    EXPECT_EQ(IsLeapYear(2000), 1);
    EXPECT_EQ(IsLeapYear(2100), 0);
    EXPECT_EQ(IsLeapYear(1990), 0);
}

TEST(DayOfWeek, KnownDates)
{
    // Weekdays are numbered from 1 for Sunday to 7 for Saturday, as the trailing comments show.
    EXPECT_EQ(DayOfWeek(4, 7, 1990), 7);  // Saturday
    EXPECT_EQ(DayOfWeek(4, 2, 2000), 1);  // Sunday
    EXPECT_EQ(DayOfWeek(1, 1, 1990), 2);  // Monday (January: previous year's month 11)
    EXPECT_EQ(DayOfWeek(2, 29, 2000), 3); // Tuesday
    EXPECT_EQ(DayOfWeek(12, 31, 1899), 1);
}

TEST(DecimalHours, AddsMinutesAndSeconds)
{
    EXPECT_DOUBLE_EQ(DecimalHours(21, 30, 0), 21.5);
    // 36 seconds is 36/3600 = 0.01 hour.
    EXPECT_DOUBLE_EQ(DecimalHours(0, 0, 36), 0.01);
}

struct CarryCase {
    const char* name;
    int hour, day, month, year;
    int wantHour, wantDay, wantMonth, wantYear;
};

TEST(NormaliseDateHour, CarriesOneDay)
{
    // An hour outside 0 to 23 moves the date by one day. The carry crosses month ends, year ends
    // and the 29 days of a leap February.
    const CarryCase cases[] = {
        {"hour -1 on 1990-03-01", -1, 1, 3, 1990, 23, 28, 2, 1990},
        {"hour 24 on 1992-02-28", 24, 28, 2, 1992, 0, 29, 2, 1992},
        {"hour 24 on 1990-12-31", 24, 31, 12, 1990, 0, 1, 1, 1991},
        {"hour -3 on 1990-01-01", -3, 1, 1, 1990, 21, 31, 12, 1989},
        {"hour -1 on 1992-03-01 (leap)", -1, 1, 3, 1992, 23, 29, 2, 1992},
        {"hour 29 on 1990-07-03", 29, 3, 7, 1990, 5, 4, 7, 1990},
        {"in range stays", 12, 15, 6, 1990, 12, 15, 6, 1990},
    };
    for (const auto& c : cases) {
        // The fields are copied because NormaliseDateHour rewrites its arguments in place.
        int hour = c.hour, day = c.day, month = c.month, year = c.year;
        NormaliseDateHour(hour, day, month, year);
        EXPECT_EQ(hour, c.wantHour) << c.name;
        EXPECT_EQ(day, c.wantDay) << c.name;
        EXPECT_EQ(month, c.wantMonth) << c.name;
        EXPECT_EQ(year, c.wantYear) << c.name;
    }
}

}  // namespace
