// One step of the simulated clock in each mode, with its carries, and the label.
#include <gtest/gtest.h>

#include <string>

#include "time/clock_step.h"

namespace {

// Fields has defaulted equality so that a whole date can be compared in one EXPECT_EQ. The stream
// operator below lets a failure print it.
struct Fields {
    int month, day, year, hour, minute, second;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f)
{
    return out << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute
               << ":" << f.second;
}

struct StepCase {
    const char* name;
    Fields from;
    int mode, rate;
    Fields want;
};

TEST(StepClock, CarriesEveryField)
{
    // The mode numbers in these cases are 1 seconds, 2 minutes, 3 hours, 4 days, 5 months, 6
    // years, 7 sidereal days and 8 lunar days, and the rate is the signed number of steps. One
    // month from 1990-01-31 gives February 31, which rolls over to March 3. One year from
    // 1992-02-29 gives 1993-02-29, which rolls over to March 1. A sidereal day is 23:56:04 and a
    // lunar day is 24:50:30.
    const StepCase cases[] = {
        {"seconds -60 at noon", {1, 1, 1990, 12, 0, 0}, 1, -60, {1, 1, 1990, 11, 59, 0}},
        {"minutes 60 at 23:30 on December 31",
         {12, 31, 1990, 23, 30, 0}, 2, 60, {1, 1, 1991, 0, 30, 0}},
        {"hours -1 at 0:00 on January 1", {1, 1, 1990, 0, 0, 0}, 3, -1, {12, 31, 1989, 23, 0, 0}},
        {"months 60 from December", {12, 15, 1990, 0, 0, 0}, 5, 60, {12, 15, 1995, 0, 0, 0}},
        {"months -13 from January", {1, 15, 1990, 0, 0, 0}, 5, -13, {12, 15, 1988, 0, 0, 0}},
        {"month from January 31, common year", {1, 31, 1990, 0, 0, 0}, 5, 1, {3, 3, 1990, 0, 0, 0}},
        {"year from February 29", {2, 29, 1992, 0, 0, 0}, 6, 1, {3, 1, 1993, 0, 0, 0}},
        {"days 60 from January 31", {1, 31, 1990, 0, 0, 0}, 4, 60, {4, 1, 1990, 0, 0, 0}},
        {"days -60 from March 1", {3, 1, 1990, 0, 0, 0}, 4, -60, {12, 31, 1989, 0, 0, 0}},
        {"one day back from March 1, leap year", {3, 1, 1992, 0, 0, 0}, 4, -1, {2, 29, 1992, 0, 0, 0}},
        {"sidereal day", {7, 4, 1990, 0, 0, 0}, 7, 1, {7, 4, 1990, 23, 56, 4}},
        {"sidereal day back", {7, 4, 1990, 23, 56, 4}, 7, -1, {7, 4, 1990, 0, 0, 0}},
        {"lunar day", {7, 4, 1990, 0, 0, 0}, 8, 1, {7, 5, 1990, 0, 50, 30}},
        {"rate 0 stands still", {7, 4, 1990, 10, 20, 30}, 1, 0, {7, 4, 1990, 10, 20, 30}},
    };
    for (const auto& c : cases) {
        Fields f = c.from;
        // StepClock changes all six fields through references.
        StepClock(f.month, f.day, f.year, f.hour, f.minute, f.second, c.mode, c.rate);
        EXPECT_EQ(f, c.want) << c.name;
    }
}

TEST(UpdateLabel, NamesModeAndRate)
{
    // Mode 0 prints "Real Time" with no count. Other modes print the signed rate and use the
    // singular unit only for 1 and -1, so 0 takes the plural.
    const struct {
        int mode, rate;
        const char* want;
    } cases[] = {
        {0, 1, "Updating: Real Time"},
        {2, 10, "Updating: 10 Minutes"},
        {4, -1, "Updating: -1 Day"},
        {7, 1, "Updating: 1 Sidereal Day"},
        {3, 0, "Updating: 0 Hours"},
        {1, 0, "Updating: 0 Seconds"},
        {8, -60, "Updating: -60 Lunar Days"},
        {6, 1, "Updating: 1 Year"},
        {5, 2, "Updating: 2 Months"},
    };
    // The label is wrapped in std::string so that its text is compared, not the pointer.
    for (const auto& c : cases) EXPECT_EQ(std::string(UpdateLabel(c.mode, c.rate)), c.want);
}

}  // namespace
