// The checked maths: arccosine arguments just outside -1..1 are repaired
// quietly, every other domain error is reported and yields the library's result.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "astro/math_errors.h"
#include "astro/sidereal.h"
#include "astro/transforms.h"

namespace {

// Function names reported during the current test, in order; SetUp empties the list.
std::vector<std::string> reported;

void RecordReport(const MathError& error) { reported.push_back(error.function); }

class MathErrorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reported.clear();
        // Each test sends its reports to the recorder, and TearDown passes nullptr in its place
        // after each test.
        SetMathErrorReport(RecordReport);
    }
    void TearDown() override { SetMathErrorReport(nullptr); }
};

TEST_F(MathErrorsTest, ArccosineJustOutsideIsRepairedQuietly)
{
    // Arguments 1e-10 past either end of -1..1 return the angle at that end, pi or 0, and nothing
    // is reported.
    EXPECT_DOUBLE_EQ(CheckedAcos(-1.0000000001), std::numbers::pi);
    EXPECT_DOUBLE_EQ(CheckedAcos(1.0000000001), 0.0);
    EXPECT_DOUBLE_EQ(CheckedAcos(-1.0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(CheckedAcos(0.5), std::acos(0.5));
    EXPECT_TRUE(reported.empty());
}

TEST_F(MathErrorsTest, OtherDomainErrorsAreReportedAndGoOn)
{
    EXPECT_TRUE(std::isnan(CheckedAsin(1.0000000001)));
    EXPECT_TRUE(std::isnan(CheckedSqrt(-1.0)));
    EXPECT_TRUE(std::isnan(CheckedLog10(-2.0)));
    // log10 of zero is reported too and still returns minus infinity, so log10 appears twice in
    // the list.
    EXPECT_EQ(CheckedLog10(0.0), -HUGE_VAL);
    EXPECT_EQ(reported, (std::vector<std::string>{"asin", "sqrt", "log10", "log10"}));
}

TEST_F(MathErrorsTest, ValidArgumentsAreNotReported)
{
    EXPECT_DOUBLE_EQ(CheckedAsin(1.0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(CheckedSqrt(0.0), 0.0);
    EXPECT_DOUBLE_EQ(CheckedLog10(1000.0), 3.0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(MathErrorsTest, HandlerAnswersHandledOnlyForTheArccosine)
{
    // Called directly, the handler repairs any acos argument beyond the range, even 1.5, to pi or
    // 0 and answers 1. For asin it leaves the result NaN, answers 0 and makes the report.
    MathError low{MathErrorKind::Domain, "acos", -1.5, NAN};
    EXPECT_EQ(MathErrorHandler(low), 1);
    EXPECT_DOUBLE_EQ(low.result, std::numbers::pi);
    MathError high{MathErrorKind::Domain, "acos", 1.5, NAN};
    EXPECT_EQ(MathErrorHandler(high), 1);
    EXPECT_DOUBLE_EQ(high.result, 0.0);
    MathError other{MathErrorKind::Domain, "asin", 1.5, NAN};
    EXPECT_EQ(MathErrorHandler(other), 0);
    EXPECT_TRUE(std::isnan(other.result));
    EXPECT_EQ(reported, std::vector<std::string>{"asin"});
}

TEST_F(MathErrorsTest, MeridianObjectsGiveNoMessage)
{
    // On the meridian the azimuth's arccosine argument is -1 or 1 up to
    // rounding; a value just outside is repaired, so no message comes.
    const double day = 3654.75, ut = 18.0;
    // The value from HourAngle goes in as the object's first coordinate, with the same instant and
    // longitude 93.21 as the observer, for every latitude and declination below.
    const double lst = HourAngle(0, 93.21, ut, day);
    for (double latitude : {-60.0, -20.0, 10.0, 45.0, 45.05, 70.0}) {
        for (double dec = -30; dec <= 30; dec += 7.5) {
            double alt, az;
            EquatorialToHorizontal(lst, dec, Observer{.longitude = 93.21, .latitude = latitude}, day,
                                   ut, alt, az);
            // The two meridian azimuths: 180 when the declination is below the latitude, 360
            // otherwise.
            EXPECT_NEAR(az, dec < latitude ? 180.0 : 360.0, 1e-4)
                << "latitude " << latitude << " dec " << dec;
        }
    }
    // Nothing may have reached the report, so every rounding past ±1 was repaired quietly.
    EXPECT_TRUE(reported.empty());
}

}  // namespace
