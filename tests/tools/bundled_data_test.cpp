// The bundled data/starfile and data/cometfil.
#include "tool_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

using namespace tools_test;

namespace {

// The star file is decoded once for the whole suite, and the static members share the result with
// every test. ok_ stays false when decoding fails, which is why each test asserts it first.
class BundledStarFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The path is joined at compile time by placing string literals next to each other, so
        // VELARA_SOURCE_DIR has to expand to a string literal.
        ok_ = DecodeStarFile(ReadBytes(VELARA_SOURCE_DIR "/data/starfile"), revision_, records_);
    }
    static inline bool ok_ = false;
    static inline float revision_ = 0;
    static inline std::vector<DecodedStar> records_;
};

TEST_F(BundledStarFile, IsRevision53WholeRecordsBrightestFirst) {
    ASSERT_TRUE(ok_);
    EXPECT_EQ(revision_, 5.3f);
    EXPECT_GT(records_.size(), 8000u);
    // There are at most 32767 records, the count later passed to LoadCatalogues in the title
    // picture test.
    EXPECT_LE(records_.size(), 32767u);
    // Magnitudes never decrease from one record to the next, and a smaller magnitude is a brighter
    // object, so the brightest come first.
    for (std::size_t i = 1; i < records_.size(); ++i)
        ASSERT_LE(records_[i - 1].magnitude, records_[i].magnitude) << "record " << i;
    std::size_t brightStars = 0;
    for (const auto& r : records_) {
        ASSERT_GE(r.ra, 0.0f);
        ASSERT_LT(r.ra, 24.0f);
        ASSERT_LE(std::abs(r.dec), 90.0f);
        // This counts star records, whose type starts with S, leaving out type "SN", at magnitude
        // 6.5 or brighter. The bool adds 0 or 1.
        brightStars += r.type[0] == 'S' && r.type != "SN" && r.magnitude <= 6.5f;
    }
    EXPECT_GT(brightStars, 8000u);
}

TEST_F(BundledStarFile, KnownObjectsStandAtTheir1980Places) {
    // Each place is built from hours or degrees, minutes and seconds. The sign of a negative
    // declination is applied to the whole sum.
    struct Case {
        const char* name;
        const char* constellation;
        const char* type;
        // J2000 place and proper motion (RA part times cos dec), mas a year.
        double ra2000, dec2000, pmRa, pmDec;
    };
    const Case cases[] = {
        {"Sirius", "Canis Major", "SS", 6 + 45 / 60.0 + 8.917 / 3600, -(16 + 42 / 60.0 + 58.02 / 3600),
         -546.01, -1223.07},
        {"Vega", "Lyra", "SS", 18 + 36 / 60.0 + 56.336 / 3600, 38 + 47 / 60.0 + 1.28 / 3600, 200.94,
         286.23},
        {"Polaris", "Ursa Minor", "SV", 2 + 31 / 60.0 + 49.09 / 3600, 89 + 15 / 60.0 + 50.8 / 3600,
         44.48, -11.85},
        {"M31", "Andromeda", "GS", 0 + 42 / 60.0 + 44.3 / 3600, 41 + 16 / 60.0 + 9.0 / 3600, 0, 0},
    };
    ASSERT_TRUE(ok_);
    for (const auto& c : cases) {
        const DecodedStar* r = FindByName(records_, c.name);
        ASSERT_NE(r, nullptr) << c.name;
        double ra, dec;
        // The J2000 place is carried to 1980 and must lie within one arcminute of the stored
        // record.
        Place1980ByIau1976(c.ra2000, c.dec2000, c.pmRa, c.pmDec, ra, dec);
        EXPECT_LT(ArcMinutesApart(r->ra, r->dec, ra, dec), 1.0) << c.name;
        EXPECT_EQ(r->constellation, c.constellation) << c.name;
        EXPECT_EQ(r->type, c.type) << c.name;
    }
}

TEST_F(BundledStarFile, HoldsEveryMessierObject) {
    ASSERT_TRUE(ok_);
    std::set<std::string> names;
    // The names are gathered into a set, so the check only asks that each of M1 to M110 is
    // present.
    for (const auto& r : records_) names.insert(r.name);
    for (int m = 1; m <= 110; ++m)
        EXPECT_TRUE(names.count("M" + std::to_string(m))) << "M" << m;
}

TEST_F(BundledStarFile, MessierMagnitudesAgreeWithThePublishedList) {
    ASSERT_TRUE(ok_);
    std::map<std::string, float> stored;
    for (const auto& r : records_) stored.emplace(r.name, r.magnitude);
    // Integrated magnitudes of large clusters, star clouds and nebulae differ
    // between catalogues by more than a magnitude; these may differ by 2.5.
    const std::set<int> catalogsDiffer = {12, 20, 23, 24, 43, 52, 55, 68, 70, 71, 95, 107};
    int read = 0;
    // Blank lines, lines starting with '#', and lines that do not parse as "number,magnitude" are
    // skipped. The count must still reach 110, so every Messier object has to appear in the
    // fixture.
    for (const auto& line : ReadLines(TOOLS_FIXTURE_DIR "/messier_magnitudes.csv")) {
        int m;
        float published;
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%d,%f", &m, &published) != 2)
            continue;
        ++read;
        auto it = stored.find("M" + std::to_string(m));
        ASSERT_NE(it, stored.end()) << "M" << m;
        EXPECT_NEAR(it->second, published, catalogsDiffer.count(m) ? 2.5f : 1.0f) << "M" << m;
    }
    EXPECT_EQ(read, 110);
}

// In the comet file, lines starting with '*' are skipped. The first character picks the layout: a
// 'P' line holds t, w, node, period, a, e, i and a name, and any other line holds t, a, w, node, i
// and a name.
TEST(BundledCometFile, HoldsHalleysApparitionsAndTheRememberedComets) {
    std::map<std::string, double> perihelion;  // name -> perihelion time
    int comets = 0;
    for (const auto& line : ReadLines(VELARA_SOURCE_DIR "/data/cometfil")) {
        if (line.empty() || line[0] == '*') continue;
        ++comets;
        // Each line plus its terminator must fit in 132 bytes.
        ASSERT_LE(line.size() + 1, 132u) << line;
        double t, w, node, period, a, e, i;
        char name[64];
        if (line[0] == 'P') {
            // %*c skips the leading letter, and %63s stops the name one byte short of the 64-byte
            // array.
            ASSERT_EQ(std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %lf %lf %63s", &t, &w, &node,
                                  &period, &a, &e, &i, name),
                      8)
                << line;
            EXPECT_LT(e, 1.0) << line;  // the loader ends the program otherwise
        } else {
            ASSERT_EQ(std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %63s", &t, &a, &w, &node, &i, name),
                      6)
                << line;
        }
        EXPECT_LE(std::strlen(name), 21u) << line;
        // emplace returns false for a name already in the map, so a repeated name fails here.
        // Otherwise the map keeps each name's perihelion time for the checks below.
        EXPECT_TRUE(perihelion.emplace(name, t).second) << "twice: " << name;
    }
    // Halley's apparitions (perihelion 1910 April 20 and 1986 February 9),
    // and no record with the elements of one epoch for both.
    const struct { const char* name; double t; } expected[] = {
        {"1P/Halley(1910)", 1910.30}, {"1P/Halley(1986)", 1986.11},
        {"C/GreatJanuary(1910)", 1910.05}, {"C/Skjellerup-Ma(1927)", 1927.96},
        {"C/Arend-Roland(1957)", 1957.27}, {"C/Seki-Lines(1962)", 1962.25},
        {"C/Ikeya-Seki(1965)", 1965.80}, {"C/Bennett(1970)", 1970.21},
        {"C/Kohoutek(1973)", 1973.99}, {"C/West(1976)", 1976.15},
        {"C/1996B2(Hyakutake)", 1996.33}, {"C/1995O1(Hale-Bopp)", 1997.25},
        {"C/2006P1(McNaught)", 2007.03}, {"C/2020F3(NEOWISE)", 2020.50},
    };
    for (const auto& c : expected) {
        auto it = perihelion.find(c.name);
        ASSERT_NE(it, perihelion.end()) << c.name;
        // A tolerance of 0.01 year is about 3.65 days.
        EXPECT_NEAR(it->second, c.t, 0.01) << c.name;
    }
    // Halley has to appear only under its apparition names, never as a bare "1P/Halley".
    EXPECT_EQ(perihelion.count("1P/Halley"), 0u);
    // The file must hold more than 200 comet records, counting both layouts.
    EXPECT_GT(comets, 200);
}

}  // namespace
