/*
 * Keeps virtual wall-clock time for the headless run. A start date and time is parsed and checked
 * by ParseClock, and the constructor turns it into seconds since 1970-01-01 using day-count
 * arithmetic on the proleptic Gregorian calendar. Now adds the elapsed virtual milliseconds, in
 * whole seconds, and converts back to a date. The two day-count helpers are inverses of each
 * other.
 */
#include "platform/headless/virtual_clock.h"

#include <cstdio>

namespace headless {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is taken to start in March, so a leap day falls at the end of it. For example,
    // 1970-01-01 becomes day 306 of year 1969 in era 4, which gives 719468 and, after the offset,
    // 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Eras of 400 years (146097 days) round toward minus infinity, so dates before 1970 work too.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool ParseClock(const std::string& text, platform::WallClock& clock) {
    platform::WallClock c;
    int consumed = 0;
    // %n records how many characters were read; comparing it to the text's length rejects anything
    // trailing the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                    &c.second, &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != text.size())
        return false;
    // The month is checked before DaysInMonth is called, so the table is never indexed out of
    // range; for example, "1994-02-29T00:00:00" is rejected because 1994 is not a leap year.
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) || c.hour < 0 ||
        c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59)
        return false;
    clock = c;
    return true;
}

VirtualClock::VirtualClock(const platform::WallClock& start)
    : startSeconds_(DaysFromCivil(start.year, start.month, start.day) * kSecondsPerDay + start.hour * 3600 +
                    start.minute * 60 + start.second) {}

platform::WallClock VirtualClock::Now() const {
    // Elapsed milliseconds are truncated to whole seconds.
    const std::int64_t seconds = startSeconds_ + elapsedMs_ / 1000;
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so for times before 1970 the remainder is moved up by a day:
    // seconds = -1 gives 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    platform::WallClock now;
    CivilFromDays(days, now.year, now.month, now.day);
    now.hour = static_cast<int>(rest / 3600);
    now.minute = static_cast<int>(rest / 60 % 60);
    now.second = static_cast<int>(rest % 60);
    return now;
}

}  // namespace headless
