// Text forms of hours, degrees, date-and-time lines and thousands separators.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "time/format.h"

namespace {

// kDeg is a one-character string holding the degree sign, so the expected texts can be built with
// +.
const std::string kDeg(1, kDegreeSign);

TEST(FormatRaHoursMinutes, RoundsToTheMinute)
{
    // Hours are rounded to the nearest minute, the hour is padded to two places with a space, and
    // the minutes take two digits. 23.999 h is 23 h 59.94 min, which rounds to "24h 00m" rather
    // than wrapping to 0.
    const struct {
        double hours;
        const char* want;
    } cases[] = {
        {5.5, " 5h 30m"},
        {18.8, "18h 48m"},
        {0.0, " 0h 00m"},
        {23.999, "24h 00m"},  // within half a minute of 24
        {12.0 + 29.4 / 60, "12h 29m"},
        {12.0 + 29.6 / 60, "12h 30m"},
    };
    for (const auto& c : cases) {
        char buffer[16];
        FormatRaHoursMinutes(buffer, sizeof buffer, c.hours);
        EXPECT_EQ(std::string(buffer), c.want) << c.hours;
    }
}

TEST(FormatDegreesMinutes, SignedAndRounded)
{
    // Degrees always carry a sign and two digits, and -0.001 keeps its minus sign though it rounds
    // to 00'. For example, 23.441884 degrees is 23 degrees 26.51 minutes, which rounds to 27'.
    const struct {
        double degrees;
        std::string want;
    } cases[] = {
        {-22.98, "-22" + kDeg + " 59'"},
        {0.0, "+00" + kDeg + " 00'"},
        {0.01, "+00" + kDeg + " 01'"},
        {23.441884, "+23" + kDeg + " 27'"},
        {-0.001, "-00" + kDeg + " 00'"},
    };
    for (const auto& c : cases) {
        char buffer[16];
        FormatDegreesMinutes(buffer, sizeof buffer, c.degrees);
        EXPECT_EQ(std::string(buffer), c.want) << c.degrees;
    }
}

TEST(FormatDateTimeLine, CivilDstAndSidereal)
{
    // A negative hour value marks sidereal time and is printed by its absolute value with
    // "Sidereal". A positive value is civil time and ends in "DST" when the U.S. rule puts the
    // date in daylight time, or four spaces otherwise. A two-digit year is printed with 19 in
    // front.
    const struct {
        int month, day, year;
        double hours;
        const char* want;
    } cases[] = {
        {7, 4, 1990, 21.5, " 7/04/1990  21:30:00 DST"},
        {7, 4, 1990, -21.5, " 7/04/1990  21:30:00 Sidereal"},
        {1, 1, 1990, 12.0, " 1/01/1990  12:00:00    "},
        {1, 1, 90, 12.0, " 1/01/1990  12:00:00    "},
        // Seconds round up through minutes and hours into the next day.
        {12, 31, 1990, 24.0 - 0.1 / 3600, " 1/01/1991   0:00:00    "},
        {1, 1, 1990, 1.0 + 59.0 / 60 + 59.7 / 3600, " 1/01/1990   2:00:00    "},
    };
    for (const auto& c : cases) {
        char buffer[40];
        FormatDateTimeLine(c.month, c.day, c.year, c.hours, DstRule::Us, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.want);
    }
}

TEST(GroupThousands, WorkedExamplesAndWidths)
{
    // Commas go only into the digits before the point, so 1234567 becomes 1,234,567. Text with a
    // space between its digits is left unchanged. The leading padding changes as these cases show.
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"  1000.00000", "  1,000.00000"},
        {"    12.50000", "     12.50000"},
        {" -1000.00000", " -1,000.00000"},
        {"    3653.50000", "     3,653.50000"},
        {"3671.234", "3,671.234"},
        {"  91.380", "   91.380"},
        {"1234567", "1,234,567"},
        {"12 34", "12 34"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.text);
        GroupThousands(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.want) << "from \"" << c.text << "\"";
    }
}

TEST(GroupThousands, StaysInsideTheBuffer)
{
    // The buffer holds seven characters and the terminator, so the grouped text "1,234,567" is cut
    // to its first seven characters.
    char buffer[8] = "1234567";
    GroupThousands(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "1,234,5");
}

}  // namespace
