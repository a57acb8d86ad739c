// Angles, sidereal time, the coordinate transforms and rise/set times.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/rise_set.h"
#include "astro/sidereal.h"
#include "astro/star_record.h"
#include "astro/transforms.h"

namespace {

// These are the worked example's site, 45.05 N and 93.21 W, so west longitudes are positive here.
// kAt45 uses a latitude of exactly 45, so an object on the meridian stands at altitude 90 - 45 +
// dec.
const Observer kObserver{.longitude = 93.21, .latitude = 45.05};
const Observer kAt45{.longitude = 93.21, .latitude = 45.0};

// ReduceModulo subtracts m only while the value is above it. 725 becomes 365 and then 5. 720 stops
// at 360, which is not above 360. Negative values are left as they are.
TEST(ReduceModulo, SubtractsWhileAboveTheModulus)
{
    const struct {
        double v, m, want;
    } cases[] = {
        {725, 360, 5}, {360, 360, 360}, {-10, 360, -10}, {720, 360, 360},
        {24.5, 24, 0.5}, {0, 24, 0}, {1e6 + 0.25, 360, std::fmod(1e6, 360) + 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ReduceModulo(c.v, c.m), c.want) << c.v << " mod " << c.m;
    }
}

// The angle uses x and the size of y only. (0,-1) and (0,1) both give 90, and (-3,4) gives 180 -
// 53.13 = 126.87. The origin gives an exact zero for both outputs.
TEST(RectToPolar, IgnoresTheSignOfY)
{
    double radius, angle;
    RectToPolar(0, -1, radius, angle);
    EXPECT_NEAR(radius, 1.0, 1e-12);
    EXPECT_NEAR(angle, 90.0, 1e-12);
    RectToPolar(0, 1, radius, angle);
    EXPECT_NEAR(angle, 90.0, 1e-12);
    RectToPolar(-3, 4, radius, angle);
    EXPECT_NEAR(radius, 5.0, 1e-12);
    EXPECT_NEAR(angle, 126.86989764584402, 1e-9);
    RectToPolar(0, 0, radius, angle);
    EXPECT_EQ(radius, 0.0);
    EXPECT_EQ(angle, 0.0);
}

TEST(PolarToRect, DegreesAndRadius)
{
    double x, y;
    // The angle in degrees comes first and the radius second.
    PolarToRect(90, 2, x, y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    PolarToRect(180, 1, x, y);
    EXPECT_NEAR(x, -1.0, 1e-12);
}

TEST(EclipticToEquatorial, SolsticesAndEquinox)
{
    // With obliquity 23.441884, longitude 90 maps to RA 6 h and dec +23.44. The ecliptic pole
    // lands at RA 18 h, 90 - 23.44 degrees up.
    const struct {
        double lambda, beta, wantRa, wantDec;
    } cases[] = {
        {90, 0, 6, 23.441884},
        {270, 0, 18, -23.441884},
        {0, 0, 0, 0},
        {180, 0, 12, 0},
        {0, 90, 18, 90 - 23.441884},  // ecliptic pole
    };
    for (const auto& c : cases) {
        double ra, dec;
        EclipticToEquatorial(c.lambda, c.beta, ra, dec);
        EXPECT_NEAR(ra, c.wantRa, 1e-9) << "lambda " << c.lambda << " beta " << c.beta;
        EXPECT_NEAR(dec, c.wantDec, 1e-9) << "lambda " << c.lambda << " beta " << c.beta;
    }
}

TEST(GreenwichSiderealTime, EpochAndDailyGain)
{
    // At UT 0 on day 0 the result is 24 - 17.3866 = 6.6134 h. Each further day adds 0.0657098 h.
    EXPECT_NEAR(GreenwichSiderealTime(0, 0), 24 - 17.3866, 1e-12);
    EXPECT_NEAR(GreenwichSiderealTime(0, 1) - GreenwichSiderealTime(0, 0), 0.0657098, 1e-12);
    // UT enters with factor 1, the day fraction carries the gain.
    EXPECT_NEAR(GreenwichSiderealTime(12, 0.5), 24 - 17.3866 + 12 + 0.5 * 0.0657098, 1e-12);
    // Large values are reduced into the day.
    double gst = GreenwichSiderealTime(18, 3653.75);
    EXPECT_GE(gst, 0.0);
    EXPECT_LE(gst, 24.0);
    EXPECT_NEAR(gst, std::fmod(0.0657098 * 3653.75 - 17.3866 + 18, 24), 1e-9);
}

TEST(LocalSiderealTime, WestLongitudeSubtracts)
{
    // The longitude in hours (longitude/15) is subtracted and the result wrapped. 6 - 6 = 0, 1 - 2
    // = -1 becomes 23, and 23 + 2 = 25 becomes 1.
    EXPECT_NEAR(LocalSiderealTime(6, 90), 0, 1e-12);
    EXPECT_NEAR(LocalSiderealTime(1, 30), 23, 1e-12);
    EXPECT_NEAR(LocalSiderealTime(23, -30), 1, 1e-12);
}

TEST(SiderealInverses, GstFromLstAndUtFromGst)
{
    EXPECT_NEAR(GstFromLst(LocalSiderealTime(5.25, 93.21), 93.21), 5.25, 1e-9);
    // UtFromGst undoes GreenwichSiderealTime to within the 0.99727 factor's rounding.
    const double day = 3654.0;
    for (double ut : {1.0, 6.5, 13.25, 22.0}) {
        // The day argument carries the UT as a fraction of a day, as GreenwichSiderealTime
        // expects. The 2e-4 h tolerance is under a second of time.
        double gst = GreenwichSiderealTime(ut, day + ut / 24);
        EXPECT_NEAR(UtFromGst(gst, day), ut, 2e-4) << "ut " << ut;
    }
}

TEST(HorizontalTransforms, RoundTripReturnsTheStart)
{
    // Day 3654.75 at 18 UT is the worked example's instant. The grid covers seven right ascensions
    // and five declinations, from -60 to 80.
    const double day = 3654.75, ut = 18.0;
    for (double ra = 0.5; ra < 24; ra += 3.7) {
        for (double dec = -60; dec <= 80; dec += 35) {
            double alt, az, ra2, dec2;
            EquatorialToHorizontal(ra, dec, kObserver, day, ut, alt, az);
            HorizontalToEquatorial(alt, az, kObserver, day, ut, ra2, dec2);
            EXPECT_NEAR(ra2, ra, 1e-9) << "ra " << ra << " dec " << dec;
            EXPECT_NEAR(dec2, dec, 1e-9) << "ra " << ra << " dec " << dec;
            EXPECT_GE(ra2, 0.0);
            EXPECT_LT(ra2, 24.0);
        }
    }
}

TEST(EquatorialToHorizontal, SunOnNewYear1990)
{
    // The Sun at 1990-01-01 18:00 UT from 45.05 N, 93.21 W.
    double alt, az;
    // These are the Sun's coordinates from the ecliptic test above (18h 48m, -22.98).
    EquatorialToHorizontal(18.803243, -22.979741, kObserver, 3654.75, 18.0, alt, az);
    EXPECT_NEAR(alt, 21.88, 0.005);
    EXPECT_NEAR(az, 176.27, 0.005);
}

TEST(EquatorialToHorizontal, MeridianSouthAndNorth)
{
    const double day = 3654.75, ut = 18.0;
    // The hour angle of RA 0 equals the LST, so using it as the RA puts the object on the
    // meridian. There dec 0 culminates at 45 due south, and dec 60 at 75 due north.
    const double lst = HourAngle(0, 93.21, ut, day);  // hour angle of RA 0 is the LST
    double alt, az;
    EquatorialToHorizontal(lst, 0, kAt45, day, ut, alt, az);
    EXPECT_NEAR(alt, 45, 1e-9);
    EXPECT_NEAR(az, 180, 1e-6);
    EquatorialToHorizontal(lst, 60, kAt45, day, ut, alt, az);
    EXPECT_NEAR(alt, 75, 1e-9);
    EXPECT_NEAR(az, 360, 1e-6);  // due north on the meridian is 360, not 0
}

TEST(EquatorialToHorizontalAbove, SameNumbersAboveAndFalseOnlyBelow)
{
    // Over the whole sky (poles and the nadir included) the above-only form
    // either gives the very numbers of the full transform or stops for a
    // negative altitude, leaving its outputs alone.
    const HorizontalFrame frame = MakeHorizontalFrame(kObserver, 3654.75, 18.0);
    int below = 0, above = 0;
    for (double ra = 0.0; ra < 24.0; ra += 0.37) {
        for (double dec = -90.0; dec <= 90.0; dec += 2.5) {
            double alt = 0.0, az = 0.0;
            EquatorialToHorizontal(frame, ra, dec, alt, az);
            // The sentinels 123 and 456 reveal any write on the false path.
            double alt2 = 123.0, az2 = 456.0;
            if (EquatorialToHorizontalAbove(frame, ra, dec, alt2, az2)) {
                ++above;
                EXPECT_EQ(alt2, alt) << "ra " << ra << " dec " << dec;
                EXPECT_EQ(az2, az) << "ra " << ra << " dec " << dec;
            } else {
                ++below;
                EXPECT_LT(alt, 0.0) << "ra " << ra << " dec " << dec;
                EXPECT_EQ(alt2, 123.0);
                EXPECT_EQ(az2, 456.0);
            }
        }
    }
    // Both counts must be positive, so each branch really ran.
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

TEST(StarDeclinationTerms, FollowTheRecordsDeclinationAndGiveTheSameNumbers)
{
    // A record made without the loader, then moved: the terms kept in it
    // always belong to its declination of the moment.
    const HorizontalFrame frame = MakeHorizontalFrame(kObserver, 3654.75, 18.0);
    // The record is built field by field. The loop returns to 7.4 after three other values, so
    // stale terms from -61.3 or 89.9 would show in the results or in termsDeclination.
    StarRecord star;
    star.rightAscension = 5.9f;
    for (float dec : {7.4f, -61.3f, 89.9f, 7.4f}) {
        star.declination = dec;
        double alt = 0.0, az = 0.0, alt2 = 1.0, az2 = 1.0;
        EquatorialToHorizontal(frame, star.rightAscension, star.declination, alt, az);
        EquatorialToHorizontal(frame, star.rightAscension, StarDeclinationTerms(star), alt2, az2);
        EXPECT_EQ(alt2, alt) << dec;
        EXPECT_EQ(az2, az) << dec;
        EXPECT_EQ(star.termsDeclination, dec);
    }
}

TEST(RiseSetTimes, MarkersAndTwelveSiderealHours)
{
    double rise, set;
    // At latitude 45, dec -80 never clears the horizon and dec 80 never goes below it. Both
    // outputs then carry the same marker.
    RiseSetTimes(3, -80, kAt45, 3653.5, rise, set);
    EXPECT_EQ(rise, kNeverRises);
    EXPECT_EQ(set, kNeverRises);
    RiseSetTimes(3, 80, kAt45, 3653.5, rise, set);
    EXPECT_EQ(rise, kNeverSets);
    EXPECT_EQ(set, kNeverSets);
    EXPECT_DOUBLE_EQ(kNeverRises, -99.9);
    EXPECT_DOUBLE_EQ(kNeverSets, 99.9);

    // On the equator of the sky the set follows the rise by 12 sidereal hours.
    RiseSetTimes(3, 0, kAt45, 3653.5, rise, set);
    // One sidereal day is 24 × 0.99727 = 23.93448 h.
    const double day = 24 * 0.99727;
    // Adding a day before fmod keeps the gap positive when the set comes before the rise in clock
    // time.
    double gap = std::fmod(set - rise + day, day);
    EXPECT_NEAR(gap, 12 * 0.99727, 1e-9) << "rise " << rise << " set " << set;
    EXPECT_GE(rise, 0.0);
    EXPECT_LE(rise, day);
}

}  // namespace
