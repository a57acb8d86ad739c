// The precise model against reference places written by
// tools/ephemeris/make_reference.py from PyEphem (tests/astro/precise_reference.csv),
// and the ephemeris file's decoder against damaged input. Each table prints
// its rms and largest error.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/comet_record.h"
#include "astro/precise_model.h"
#include "astro/precise_places.h"
#include "astro/precise_rise_set.h"
#include "astro/precise_series.h"
#include "astro/precise_time.h"

namespace {

// Degrees to radians, pi/180, as a literal.
constexpr double kDegToRad = 0.017453292519943295;

const PreciseSeries& Series() {
    // The series loads once, on first use, and every test shares it.
    static PreciseSeries series;
    static const int status = LoadPreciseSeries(VELARA_SOURCE_DIR "/data/ephemeris", series);
    // The status is kept from that single load, but it is checked on every call, so a failed load
    // fails each test that uses the series.
    EXPECT_EQ(status, kSeriesOk);
    return series;
}

// Returns the rows of the reference file whose first character is kind ('B' bodies, 'S' stars, 'R'
// rise and set), split at commas with no quoting. A missing file gives no rows, and the size
// checks in each test catch that.
std::vector<std::vector<std::string>> ReferenceRows(char kind) {
    std::ifstream in(VELARA_SOURCE_DIR "/tests/astro/precise_reference.csv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != kind) continue;
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string f;
        while (std::getline(s, f, ',')) fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

// Great-circle separation of two places (arcseconds).
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2) {
    // Right ascension is in hours, so the factor 15 turns it into degrees.
    const double a1 = ra1 * 15.0 * kDegToRad, d1 = dec1 * kDegToRad;
    const double a2 = ra2 * 15.0 * kDegToRad, d2 = dec2 * kDegToRad;
    const double x = std::cos(d1) * std::cos(a1) - std::cos(d2) * std::cos(a2);
    const double y = std::cos(d1) * std::sin(a1) - std::cos(d2) * std::sin(a2);
    const double z = std::sin(d1) - std::sin(d2);
    // The angle is found from the chord between the two unit vectors, as 2 asin(chord/2). This
    // stays accurate at separations of a few arcseconds, where an arccosine of the dot product
    // loses them to rounding.
    return 2.0 * std::asin(std::sqrt(x * x + y * y + z * z) / 2.0) / kDegToRad * 3600.0;
}

// Running rms and largest value of the errors added, in whatever unit they come in; Rms gives 0
// when there are no samples instead of dividing by zero.
struct ErrorStats {
    double sumSquares = 0.0, largest = 0.0;
    int count = 0;
    void Add(double e) {
        sumSquares += e * e;
        largest = std::max(largest, e);
        ++count;
    }
    double Rms() const { return count ? std::sqrt(sumSquares / count) : 0.0; }
};

const char* BodyName(int body) {
    static const char* names[] = {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter",
                                  "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};
    // Slots follow the body numbering 0 Sun .. 10 Moon; any other number prints as "?".
    return body >= 0 && body <= 10 ? names[body] : "?";
}

// Goals: 10" for the Sun and the planets, 30" for the Moon, 1' for Pluto.
double GoalArcsec(int body) {
    if (body == kMoon) return 30.0;
    if (body == kPluto) return 60.0;
    return 10.0;
}

TEST(PreciseModel, BodiesMatchReferenceApparentTopocentricPlaces) {
    const auto rows = ReferenceRows('B');
    // At least 2000 rows must be read, so an absent or cut reference file fails here instead of
    // passing with nothing checked.
    ASSERT_GE(rows.size(), 2000u);
    std::map<int, ErrorStats> place, horizon;
    for (const auto& r : rows) {
        const double day = std::stod(r[1]);
        // Column 2 is latitude and column 3 longitude; the designated initialisers must keep the
        // struct's order, longitude first.
        const Observer observer{.longitude = std::stod(r[3]), .latitude = std::stod(r[2])};
        const int body = std::stoi(r[4]);
        // A new sky frame is built for each row, because each row has its own instant and
        // observer.
        const PreciseSky sky = MakePreciseSky(Series(), day, observer);
        PrecisePlace p;
        ASSERT_TRUE(PrecisePlaceOfBody(Series(), sky, static_cast<BodyId>(body), p));
        const double e = SeparationArcsec(p.rightAscension, p.declination, std::stod(r[5]),
                                          std::stod(r[6]));
        place[body].Add(e);
        double alt, az;
        PreciseHorizontal(sky, p.rightAscension, p.declination, alt, az);
        // Azimuth error measured along the horizon circle at that altitude.
        double daz = std::remainder(az - std::stod(r[8]), 360.0) * std::cos(alt * kDegToRad);
        // The altitude difference and the scaled azimuth difference combine into one angle on the
        // sky, turned from degrees into arcseconds.
        const double eh = std::hypot(alt - std::stod(r[7]), daz) * 3600.0;
        horizon[body].Add(eh);
        EXPECT_LT(e, GoalArcsec(body)) << BodyName(body) << " at day " << r[1];
        EXPECT_LT(eh, GoalArcsec(body)) << BodyName(body) << " altitude/azimuth at day " << r[1];
    }
    // The per-body statistics print after all rows, whether or not any expectation failed.
    for (const auto& [body, s] : place)
        std::printf("%-8s ra/dec rms %6.2f\" max %6.2f\"   alt/az rms %6.2f\" max %6.2f\" (%d)\n",
                    BodyName(body), s.Rms(), s.largest, horizon[body].Rms(),
                    horizon[body].largest, s.count);
}

TEST(PreciseModel, StarsBroughtFrom1980MatchReferenceApparentPlaces) {
    const auto rows = ReferenceRows('S');
    // The star table must have exactly 100 rows.
    ASSERT_EQ(rows.size(), 100u);
    ErrorStats stats;
    for (const auto& r : rows) {
        const PreciseSky sky = MakePreciseSky(
            Series(), std::stod(r[1]),
            Observer{.longitude = std::stod(r[3]), .latitude = std::stod(r[2])});
        double ra, dec;
        PreciseStarPlace(sky, std::stod(r[4]), std::stod(r[5]), ra, dec);
        const double e = SeparationArcsec(ra, dec, std::stod(r[6]), std::stod(r[7]));
        stats.Add(e);
        EXPECT_LT(e, 10.0) << "star at " << r[4] << " " << r[5];
        // The place moved: the test would not pass with the 1980.0 place itself.
        EXPECT_GT(SeparationArcsec(ra, dec, std::stod(r[4]), std::stod(r[5])), 300.0);
        // The frame's one matrix to the horizon agrees with the place of date
        // turned by the sidereal time.
        double alt, az, altDirect, azDirect;
        PreciseHorizontal(sky, ra, dec, alt, az);
        PreciseStarHorizontal(sky, std::stod(r[4]), std::stod(r[5]), false, altDirect, azDirect);
        EXPECT_NEAR(altDirect, alt, 1e-5);
        // The azimuth difference is wrapped to ±180 and scaled by cos altitude, so near the
        // zenith, where azimuth swings freely, small place errors do not fail the check.
        EXPECT_NEAR(std::remainder(azDirect - az, 360.0) * std::cos(alt * kDegToRad), 0.0, 1e-5);
        // Asked for the sky above the horizon only: the same angles above it,
        // none below.
        double altAbove, azAbove;
        const bool above =
            PreciseStarHorizontal(sky, std::stod(r[4]), std::stod(r[5]), true, altAbove, azAbove);
        // With true as the fourth argument, a star below the horizon returns false and gives -90
        // and 0 instead of its real angles.
        EXPECT_EQ(above, altDirect >= 0.0);
        EXPECT_EQ(altAbove, above ? altDirect : -90.0);
        EXPECT_EQ(azAbove, above ? azDirect : 0.0);
    }
    std::printf("stars    rms %6.2f\" max %6.2f\" (%d)\n", stats.Rms(), stats.largest, stats.count);
}

TEST(PreciseModel, RiseAndSetMatchReferenceWithinAMinute) {
    const auto rows = ReferenceRows('R');
    ASSERT_GE(rows.size(), 500u);
    ErrorStats stats;
    int events = 0;
    for (const auto& r : rows) {
        const double day = std::stod(r[1]);
        const Observer observer{.longitude = std::stod(r[3]), .latitude = std::stod(r[2])};
        RiseSetTarget target;
        target.body = static_cast<BodyId>(std::stoi(r[4]));
        const PreciseRiseSet got = PreciseRiseSetTimes(Series(), target, day, observer);
        // Reference times are UT hours of the day; a negative value marks an event the reference
        // did not find on that day.
        const double want[2] = {std::stod(r[5]), std::stod(r[6])};
        const bool has[2] = {got.hasRise, got.hasSet};
        const double at[2] = {got.rise, got.set};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(BodyName(target.body)) + (k ? " set" : " rise") +
                         " day " + r[1] + " latitude " + r[2]);
            // An event within a minute of midnight may fall on either day.
            if (want[k] < 0.0) {
                // If the model still finds such an event, it must lie within a minute of 0 h or 24
                // h.
                if (has[k]) EXPECT_TRUE(at[k] < 1.0 / 60.0 || at[k] > 24.0 - 1.0 / 60.0);
                continue;
            }
            if (!has[k]) {
                // In the other direction, an event the model misses must lie within that same
                // minute either side of midnight.
                EXPECT_TRUE(want[k] < 1.0 / 60.0 || want[k] > 24.0 - 1.0 / 60.0) << want[k];
                continue;
            }
            // Errors are kept in minutes; only events found by both sides count toward the 500.
            const double minutes = std::fabs(at[k] - want[k]) * 60.0;
            stats.Add(minutes);
            ++events;
            EXPECT_LT(minutes, 1.0);
        }
    }
    EXPECT_GT(events, 500);
    std::printf("rise/set rms %5.3f min max %5.3f min (%d events)\n", stats.Rms(),
                stats.largest, stats.count);
}

TEST(PreciseModel, DeltaTFollowsObservationsAndStaysContinuous) {
    struct Case { double year, want, tolerance; };
    // Observed values (seconds) from the IERS and the historical record.
    const Case cases[] = {{1900.0, -2.7, 1.0}, {1950.0, 29.1, 1.0}, {1980.0, 50.5, 1.0},
                          {2000.0, 63.8, 0.5}, {2010.0, 66.1, 0.5}, {2025.0, 69.1, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_NEAR(DeltaTSeconds(c.year), c.want, c.tolerance);
    }
    // No jump where one formula hands over to the next.
    for (double y : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2025.0, 2100.0}) {
        SCOPED_TRACE(y);
        // Values 1e-6 year before each hand-over year must differ from the value at that year by
        // under 0.6 s, so no formula boundary leaves a step.
        EXPECT_NEAR(DeltaTSeconds(y - 1e-6), DeltaTSeconds(y), 0.6);
    }
}

std::vector<unsigned char> FileBytes() {
    std::ifstream in(VELARA_SOURCE_DIR "/data/ephemeris", std::ios::binary);
    // The whole file as bytes, read in binary mode so nothing is translated; the result is empty
    // if the file cannot be opened.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PreciseSeriesFile, DecodesTheBundledFileAndRejectsDamage) {
    const std::vector<unsigned char> good = FileBytes();
    ASSERT_GT(good.size(), 1000u);
    PreciseSeries s;
    ASSERT_EQ(DecodePreciseSeries(good.data(), good.size(), s), kSeriesOk);
    // The decoded Moon series must hold 60 longitude terms and 60 latitude terms.
    EXPECT_EQ(s.moonLongitude.size(), 60u);
    EXPECT_EQ(s.moonLatitude.size(), 60u);
    EXPECT_GT(s.plutoSegments, 0);

    struct Case { const char* what; std::vector<unsigned char> bytes; int want; };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, kSeriesBadHeader});
    // Each damaged copy starts from the good bytes and changes one thing, so each case tests a
    // single check.
    auto magic = good;
    magic[0] = 'X';
    cases.push_back({"wrong magic", magic, kSeriesBadHeader});
    cases.push_back({"cut in the VSOP terms", {good.begin(), good.begin() + 500}, kSeriesTruncated});
    // Dropping the last 9 bytes cuts into the Pluto data at the end, so the result is Truncated,
    // not a header fault.
    cases.push_back({"cut in Pluto", {good.begin(), good.end() - 9}, kSeriesTruncated});
    auto trailing = good;
    trailing.push_back(0);
    cases.push_back({"a byte after the end", trailing, kSeriesTrailing});
    auto huge = good;
    huge[8] = 0xff;  // first series count 0xff.. beyond the file
    huge[9] = 0xff;
    cases.push_back({"count larger than the file", huge, kSeriesTruncated});
    auto nan = good;
    // The first term's amplitude set to a NaN.
    const unsigned char nanBytes[8] = {0, 0, 0, 0, 0, 0, 0xf8, 0x7f};
    // Written at offset 10, just after the first count in bytes 8 and 9.
    std::copy(nanBytes, nanBytes + 8, nan.begin() + 10);
    cases.push_back({"NaN amplitude", nan, kSeriesBadValue});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreciseSeries out;
        // plutoSegments starts at 7 so the checks below can show that a failed decode clears the
        // output instead of leaving stale values.
        out.plutoSegments = 7;
        EXPECT_EQ(DecodePreciseSeries(c.bytes.data(), c.bytes.size(), out), c.want);
        EXPECT_TRUE(out.terms.empty());
        EXPECT_EQ(out.plutoSegments, 0);
    }
    PreciseSeries missing;
    // A path that does not exist gives kSeriesUnreadable, which is separate from the decode
    // errors.
    EXPECT_EQ(LoadPreciseSeries(VELARA_SOURCE_DIR "/no/such/file", missing), kSeriesUnreadable);
}

}  // namespace

namespace {

// The program's view of the precise model: the classic shapes of phase and
// distance, from the loaded series.
TEST(PreciseModelFacts, MoonPhaseAndEarthDistanceAtKnownInstants) {
    // This loads through LoadPreciseModel, separately from the series held by Series() above.
    ASSERT_EQ(LoadPreciseModel(VELARA_SOURCE_DIR "/data/ephemeris"), kSeriesOk);
    struct Case {
        const char* what;
        int year, month, day, hour, minute;
        double moonPhase;   // Sun minus Moon longitude (degrees), -1: not checked
        double earthToSun;  // AU, -1: not checked
    };
    // Published instants: new Moon 2026 Jan 18 19:52 UT, full Moon 2026 Mar 3
    // 11:38 UT, perihelion 2026 Jan 3 17:15 UT (0.983301 AU), aphelion 2026
    // Jul 6 17:31 UT (152,087,738 km).
    const Case cases[] = {
        {"new Moon", 2026, 1, 18, 19, 52, 0.0, -1.0},
        {"full Moon", 2026, 3, 3, 11, 38, 180.0, -1.0},
        {"perihelion", 2026, 1, 3, 17, 15, -1.0, 0.983301},
        {"aphelion", 2026, 7, 6, 17, 31, -1.0, 152087738.0 / 149597870.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seconds are 0, because the cases give instants to the minute.
        const DayNumber day = ToDayNumber(c.month, c.day, c.year, c.hour, c.minute, 0);
        if (c.moonPhase >= 0.0) {
            PreciseBodyFacts moon;
            const Observer observer{.longitude = 93.0, .latitude = 45.0};
            // The phase is compared modulo 360 below, so a value of 359.99 counts as 0.01 from a
            // new Moon.
            ASSERT_TRUE(PreciseFactsOfBody(kMoon, day, observer, moon));
            // Within 0.02 degree: about two minutes of the Moon's motion from the Sun.
            EXPECT_NEAR(std::remainder(moon.phase - c.moonPhase, 360.0), 0.0, 0.02);
        }
        if (c.earthToSun > 0.0) {
            PreciseBodyFigures earth;
            ASSERT_TRUE(PreciseFiguresOfBody(kEarth, day, earth));
            // 2e-6 AU is about 300 km.
            EXPECT_NEAR(earth.fromSun, c.earthToSun, 2e-6);
            EXPECT_EQ(earth.magnitude, 999.0);
        }
    }
}

}  // namespace

namespace {

// Halley's 1986 record of the bundled comet file, read as the loader reads a
// periodic line.
bool BundledHalley1986(CometRecord& comet) {
    std::ifstream in(VELARA_SOURCE_DIR "/data/cometfil");
    std::string line;
    while (std::getline(in, line)) {
        char name[64] = {};
        // Only lines starting with 'P' are periodic records; %*c skips that letter, and the name
        // is read up to 63 characters to fit the array.
        if (line.empty() || line[0] != 'P' ||
            std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %lf %lf %63s", &comet.perihelionTime,
                        &comet.perihelionLongitude, &comet.ascendingNode, &comet.period,
                        &comet.semiMajorAxis, &comet.eccentricity, &comet.inclination, name) != 8 ||
            std::strcmp(name, "1P/Halley(1986)") != 0)
            continue;
        comet.kind = kPeriodicComet;
        // snprintf cuts the name to the record's buffer and always terminates it.
        std::snprintf(comet.name, sizeof comet.name, "%s", name);
        return true;
    }
    return false;
}

// The two-body orbit of the 1986 apparition against a fully perturbed
// published ephemeris (tests/astro/halley_1986_track.csv), February to the
// closest approach in April.
TEST(PreciseModelComets, HalleyIn1986FollowsThePublishedTrack) {
    ASSERT_EQ(LoadPreciseModel(VELARA_SOURCE_DIR "/data/ephemeris"), kSeriesOk);
    CometRecord halley;
    ASSERT_TRUE(BundledHalley1986(halley));
    std::ifstream in(VELARA_SOURCE_DIR "/tests/astro/halley_1986_track.csv");
    std::string line;
    ErrorStats stats;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' are skipped.
        if (line.empty() || line[0] == '#') continue;
        int year, month, day, hour, raH, decD;
        double raM, decM;
        char sign;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%lf,%c,%d,%lf", &year, &month, &day, &hour,
                              &raH, &raM, &sign, &decD, &decM),
                  9)
            << line;
        // B1950 (FK4) -> J2000 -> mean equator and equinox of date.
        double ra2000, dec2000, dr, dd, px, rv;
        const double ra1950 = (raH + raM / 60.0) * 15.0 * kDegToRad;
        // The sign is read as its own character, so a place such as -0° 30' keeps its sign even
        // though the degrees are zero.
        const double dec1950 = (sign == '-' ? -1.0 : 1.0) * (decD + decM / 60.0) * kDegToRad;
        // Zero proper motion, parallax and radial velocity are passed, treating the published
        // place as a fixed direction.
        eraFk425(ra1950, dec1950, 0, 0, 0, 0, &ra2000, &dec2000, &dr, &dd, &px, &rv);
        double jd0, jd;
        ASSERT_EQ(eraCal2jd(year, month, day, &jd0, &jd), 0);
        // eraCal2jd returns the date in two parts, 2400000.5 and the modified Julian date; the
        // hour is added to the second part.
        jd += hour / 24.0;
        double rnpb[3][3], v2000[3], vDate[3], raDate, decDate;
        // The matrix of date turns the J2000 unit vector, eraC2s returns it to angles, and eraAnp
        // puts right ascension into 0..2pi.
        eraPnm06a(jd0, jd, rnpb);
        eraS2c(ra2000, dec2000, v2000);
        eraRxp(rnpb, v2000, vDate);
        eraC2s(vDate, &raDate, &decDate);
        raDate = eraAnp(raDate);

        PreciseBodyFacts facts;
        const Observer geocentre{.longitude = 0.0, .latitude = 0.0};
        ASSERT_TRUE(PreciseFactsOfComet(halley, ToDayNumber(month, day, year, hour, 0, 0),
                                        geocentre, facts));
        // The error is kept in degrees for the 0.5-degree limit and turned back into arcseconds
        // for the statistics.
        const double error = SeparationArcsec(facts.rightAscension, facts.declination,
                                              raDate / kDegToRad / 15.0, decDate / kDegToRad) /
                             3600.0;
        EXPECT_LT(error, 0.5) << line;
        stats.Add(error * 3600.0);
    }
    EXPECT_EQ(stats.count, 8);  // every published place was read
    std::printf("Halley 1986 against the published track: rms %.0f\", largest %.0f\"\n", stats.Rms(),
                stats.largest);
}

}  // namespace
