// The routines that write on the console or read the computer's clock:
// Print... formatting, the illegal-mode message of the
// clock step and ReadSystemClock with its daylight-saving hour.
#include <gtest/gtest.h>

#include <string>

#include "frame/records.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "astro/bodies.h"
#include "reports/console_text.h"
#include "frame/sim_clock.h"
#include "stand_in/stand_in_backend.h"
#include "time/clock_step.h"
#include "time/format.h"

namespace {

class ConsoleTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = startOptions;
        startOptions = StartOptions{};
        platform::InstallBackend(&backend);
        backend.sleepsMoveTheClock = false;
        platform::SetTextMode();
    }
    void TearDown() override
    {
        platform::InstallBackend(nullptr);
        startOptions = saved_;
    }
    // Characters of row 1 from column 1, trailing blanks kept up to width.
    static std::string Row(int row, int width)
    {
        // Reads the low byte of each console cell as its character; row is 1-based and counts down
        // rows of kConsoleColumns cells, while the loop starts at column 1 as index 0.
        std::string text;
        for (int column = 0; column < width; ++column) {
            text += static_cast<char>(
                platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column] & 0xFF);
        }
        return text;
    }
    static int ColourAt(int row, int column)
    {
        // The high byte of a cell holds its attribute; its low four bits are the colour, and both
        // row and column here are 1-based.
        return (platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column - 1] >>
                8) & 0x0F;
    }
    stand_in::Backend backend;

private:
    StartOptions saved_;
};

TEST_F(ConsoleTextTest, PrintRoutinesWriteAtTheCursor)
{
    const struct {
        void (*print)(double);
        double value;
        std::string want;
    } cases[] = {
        {PrintRaHoursMinutes, 18.8, "18h 48m |"},
        {PrintRaHoursMinutes, 5.5, "05h 30m |"},
        {PrintDegreesMinutes, -22.98, "-22\xF8 59' |"},
        {PrintDegreesMinutes, 0.0, "+00\xF8 00' |"},
        {PrintClockTime, 6.5, " 6:30|"},
        {PrintClockTime, 24.0 - 0.1 / 60, "24:00|"},
        {PrintClockTime, 0.0, " 0:00|"},
    };
    // The window is cleared before each case so output starts at row 1, column 1, and the "|"
    // written after it marks where the print left the cursor. For example, 18.8 h gives 48
    // minutes, -22.98° is 22°58.8' rounded to 59', and 24 h less 0.1 minute rounds up to "24:00"
    // rather than wrapping to 0.
    for (const auto& c : cases) {
        platform::ClearWindow();
        c.print(c.value);
        platform::ConsoleWrite("|");
        EXPECT_EQ(Row(1, static_cast<int>(c.want.size())), c.want) << c.value;
    }
}

TEST_F(ConsoleTextTest, ShortNamesArePaddedToFour)
{
    // Short names shorter than four characters are padded with blanks ("Sun "), while a longer one
    // such as "Parabolic Comet" is written in full.
    PrintBodyShortName(kSun);
    PrintBodyShortName(kMoon);
    PrintBodyShortName(kParabolicCometBody);
    platform::ConsoleWrite("|");
    EXPECT_EQ(Row(1, 24), "Sun MoonParabolic Comet|");
}

TEST_F(ConsoleTextTest, IllegalModeIsReportedAndChangesNothing)
{
    // Update mode 9 is not accepted: the step prints the error on row 1 with the mode in angle
    // brackets and leaves the date and time at 4 July 1990, 01:02:03.
    SimClock clock{UtInstant{1990, 7, 4, 1, 2, 3}, 9, 1, EphemerisModel::Classic};
    StepSimClock(clock);
    EXPECT_EQ(Row(1, 43), "INTERNAL ERROR - UPDATE MODE IS ILLEGAL <9>");
    const UtInstant& at = clock.at;
    EXPECT_EQ(at.month * 100 + at.day, 704);
    EXPECT_EQ(at.year, 1990);
    EXPECT_EQ(at.hour * 10000 + at.minute * 100 + at.second, 10203);
}

TEST_F(ConsoleTextTest, ReadSystemClockTakesOffTheDaylightHour)
{
    const struct {
        const char* name;
        platform::WallClock wall;
        DstRule rule;
        int month, day, year, hour;
    } cases[] = {
        {"winter noon", {1990, 1, 1, 12, 0, 0}, DstRule::Us, 1, 1, 1990, 18},
        {"summer noon, DST", {1990, 7, 4, 12, 0, 0}, DstRule::Us, 7, 4, 1990, 17},
        {"summer noon, no DST correction", {1990, 7, 4, 12, 0, 0}, DstRule::None, 7, 4, 1990, 18},
        {"late evening into the next UT day", {1990, 12, 31, 20, 30, 15}, DstRule::Us, 1, 1, 1991, 2},
    };
    // With time zone 6 the wall hour gains six hours: noon becomes 18 UT, and in July the US rule
    // takes off one hour, giving 17. 20:30:15 on 31 December becomes 02:30:15 on 1 January 1991,
    // carrying the day, month and year. The returned hours equal the UT hour plus minutes/60 and
    // seconds/3600.
    for (const auto& c : cases) {
        backend.wallClock = c.wall;
        Observer observer;
        observer.timeZone = 6;
        observer.dst = c.rule;
        UtInstant at;
        const double hours = ReadSystemClock(observer, at);
        const int month = at.month, day = at.day, year = at.year, hour = at.hour,
                  minute = at.minute, second = at.second;
        EXPECT_EQ(year * 10000 + month * 100 + day, c.year * 10000 + c.month * 100 + c.day)
            << c.name;
        EXPECT_EQ(hour, c.hour) << c.name;
        EXPECT_EQ(minute, c.wall.minute) << c.name;
        EXPECT_EQ(second, c.wall.second) << c.name;
        EXPECT_DOUBLE_EQ(hours, hour + minute / 60.0 + second / 3600.0) << c.name;
    }
}

}  // namespace
