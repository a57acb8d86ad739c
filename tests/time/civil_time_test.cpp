// DST periods of the three rules and the UT/civil conversions.
#include <gtest/gtest.h>

#include "time/civil_time.h"

namespace {

// The value in want is 1 where the rule puts the date in daylight time and 0 where it does not.
struct DstCase {
    DstRule rule;
    int month, day, year;
    int want;
};

TEST(IsDaylightTime, ChangeOverSundaysOfTheThreeRules)
{
    // In 1990, April 1 and October 28 are Sundays, and in 2000 they are April 2 and October 29.
    // Each rule's first Sunday is counted in daylight time, and its last Sunday is counted out.
    // The Australian cases are the complement, with standard time in the middle of the year.
    const DstCase cases[] = {
        // U.S.: first Sunday of April through the day before the last Sunday of October.
        {DstRule::Us, 3, 31, 1990, 0},
        {DstRule::Us, 4, 1, 1990, 1},
        {DstRule::Us, 10, 27, 1990, 1},
        {DstRule::Us, 10, 28, 1990, 0},
        {DstRule::Us, 4, 1, 2000, 0},
        {DstRule::Us, 4, 2, 2000, 1},
        {DstRule::Us, 10, 28, 2000, 1},
        {DstRule::Us, 10, 29, 2000, 0},
        {DstRule::Us, 1, 1, 1990, 0},
        {DstRule::Us, 7, 4, 1990, 1},
        // European: last Sunday of March through the day before the last Sunday of September.
        {DstRule::European, 3, 24, 1990, 0},
        {DstRule::European, 3, 25, 1990, 1},
        {DstRule::European, 9, 29, 1990, 1},
        {DstRule::European, 9, 30, 1990, 0},
        // Australian: standard time from the first Sunday of March through the
        // day before the last Sunday of October.
        {DstRule::Australian, 3, 3, 1990, 1},
        {DstRule::Australian, 3, 4, 1990, 0},
        {DstRule::Australian, 10, 27, 1990, 0},
        {DstRule::Australian, 10, 28, 1990, 1},
        {DstRule::Australian, 1, 1, 1990, 1},
        // Before 1967, and without a rule, never.
        {DstRule::Us, 7, 4, 1966, 0},
        {DstRule::Australian, 1, 1, 1966, 0},
        {DstRule::None, 7, 4, 1990, 0},
    };
    for (const auto& c : cases) {
        // The enum class has no stream operator, so it is cast to int for the failure message.
        EXPECT_EQ(IsDaylightTimeFor(c.rule, c.month, c.day, c.year), c.want)
            << "rule " << static_cast<int>(c.rule) << " date " << c.year << "-" << c.month << "-"
            << c.day;
    }
}

// ZoneUs builds an observer with only the time zone and the U.S. rule set; every other field keeps
// its default.
Observer ZoneUs(int timeZone)
{
    Observer observer;
    observer.timeZone = timeZone;
    observer.dst = DstRule::Us;
    return observer;
}

struct UtToLocalCase {
    const char* name;
    int month, day, year, hour, minute;
    int zone;
    int wantMonth, wantDay, wantYear, wantHour;
    double wantHours;
};

TEST(UtToLocal, ZoneSixUsRule)
{
    // The zone is the number of hours to subtract from UT. 3:00 UT on 1990-01-01 in zone 6 becomes
    // 21:00 on 1989-12-31. In July the U.S. rule adds an hour, so 3:30 becomes 22.5 hours. Zone
    // -10 adds ten hours, so 20:00 UT on December 31 becomes 6:00 on 1991-01-01.
    const UtToLocalCase cases[] = {
        {"winter, back over the year end", 1, 1, 1990, 3, 0, 6, 12, 31, 1989, 21, 21.0},
        {"summer, DST", 7, 4, 1990, 3, 30, 6, 7, 3, 1990, 22, 22.5},
        {"noon civil", 1, 1, 1990, 18, 0, 6, 1, 1, 1990, 12, 12.0},
        {"east of Greenwich", 12, 31, 1990, 20, 0, -10, 1, 1, 1991, 6, 6.0},
    };
    for (const auto& c : cases) {
        CivilHour civil;
        // The returned value is the civil time in decimal hours, minutes included, while
        // civil.hour holds only the whole hour.
        const double hours =
            UtToCivil(UtInstant{c.year, c.month, c.day, c.hour, c.minute, 0}, ZoneUs(c.zone), civil);
        EXPECT_EQ(civil.month, c.wantMonth) << c.name;
        EXPECT_EQ(civil.day, c.wantDay) << c.name;
        EXPECT_EQ(civil.year, c.wantYear) << c.name;
        EXPECT_EQ(civil.hour, c.wantHour) << c.name;
        EXPECT_NEAR(hours, c.wantHours, 1e-12) << c.name;
    }
}

TEST(LocalToUt, ZoneSixUsRule)
{
    // The instant starts with minute 12 and second 34, so the test can check that the conversion
    // replaces only the date and the hour.
    UtInstant at{1990, 1, 1, 0, 12, 34};
    // 22:00 daylight time in zone 6 is 22 - 1 + 6 = 27 hours, which carries to 3:00 on July 4.
    CivilToUt(CivilHour{1990, 7, 3, 22}, ZoneUs(6), at);
    EXPECT_EQ(at.year * 10000 + at.month * 100 + at.day, 19900704);
    EXPECT_EQ(at.hour, 3);
    EXPECT_EQ(at.minute * 100 + at.second, 1234) << "minute and second are kept";
    // December 31 falls in standard time, so 23 + 6 = 29 hours carries to 5:00 on 1991-01-01.
    CivilToUt(CivilHour{1990, 12, 31, 23}, ZoneUs(6), at);
    EXPECT_EQ(at.year * 10000 + at.month * 100 + at.day, 19910101);
    EXPECT_EQ(at.hour, 5);
}

TEST(LocalToUt, InvertsUtToLocalAwayFromTheChangeOver)
{
    // The 15th of each month is far from any change-over Sunday, so the round trip must give back
    // the same date and hour. The hours tried are 0, 5, 10, 15 and 20.
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 0; hour < 24; hour += 5) {
            CivilHour civil;
            UtToCivil(UtInstant{1990, month, 15, hour, 0, 0}, ZoneUs(6), civil);
            UtInstant at;
            CivilToUt(civil, ZoneUs(6), at);
            EXPECT_EQ(at.month * 100 + at.day, month * 100 + 15)
                << "month " << month << " hour " << hour;
            EXPECT_EQ(at.year, 1990);
            EXPECT_EQ(at.hour, hour);
        }
    }
}

}  // namespace
