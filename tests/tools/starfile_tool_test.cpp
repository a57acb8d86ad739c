// build-starfile on the checked-in KStars fixture (fixtures/kstars, made by
// fixtures/make_kstars_fixture.py).
#include "tool_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tools_test;

namespace {

std::string BuildFixtureStarFile(const std::string& out) {
    std::string cmd = std::string("\"") + BUILD_STARFILE_PATH + "\" --kstars \"" TOOLS_FIXTURE_DIR
                      "/kstars\" --out \"" + out + "\" 2>/dev/null";
    EXPECT_EQ(RunCommand(cmd), 0) << cmd;
    return out;
}

class StarFileTool : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = BuildFixtureStarFile(TempPath("starfile"));
        ASSERT_TRUE(DecodeStarFile(ReadBytes(path_), revision_, records_));
    }
    std::string path_;
    float revision_ = 0;
    std::vector<DecodedStar> records_;
};

TEST_F(StarFileTool, WritesRevisionAndRecordsBrightestFirst) {
    EXPECT_EQ(revision_, 5.3f);
    // Ties on magnitude (HD 777 and NGC 7000 at 4.0) go by right ascension.
    const char* order[] = {"Sirius", "M45",     "Alp1 Cen", "HD 777",         "NGC 7000",
                           "M31",    "HD 999",  "HD 12345", "J120000+880000", "Mira",
                           "M82",    "M40",     "IC 4665",  "M102"};
    ASSERT_EQ(records_.size(), std::size(order));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        EXPECT_EQ(records_[i].name, order[i]) << "record " << i;
        EXPECT_EQ(records_[i].reserved, 0) << "record " << i;
    }
}

TEST_F(StarFileTool, RecordsCarryConstellationTypeAndSpectrum) {
    struct Case {
        const char* name;
        const char* constellation;
        const char* type;
        const char* spectral;
        float magnitude;
    };
    const Case cases[] = {
        {"Sirius", "Canis Major", "SS", "A0", -1.44f},
        {"Alp1 Cen", "Andromeda", "SD", "B", 3.0f},          // at 0 h: outline with negative RA
        {"HD 777", "Serpens", "SD", "A2", 4.0f},              // Serpens Caput
        {"HD 999", "Triangulum Austr", "SS", "K5", 5.0f},     // cut to 16 characters
        {"HD 12345", "Andromeda", "SV", "G", 5.5f},           // variable; padding dropped
        {"J120000+880000", "Ursa Minor", "SS", "F?", 6.5f},  // no HD number; polar outline
        {"Mira", "", "SV", "M5", 6.65f},                      // fainter than 6.5 but named
        {"M31", "Andromeda", "GS", "", 4.36f},
        {"M45", "", "CO", "", 1.6f},
        {"NGC 7000", "", "ND", "", 4.0f},
        {"M82", "", "EX", "", 9.3f},
        {"M40", "", "SD", "", 9.7f},
        {"IC 4665", "", "CG", "", 9.9f},
        {"M102", "", "GP", "", 10.74f},  // Messier number from the alias list
    };
    for (const auto& c : cases) {
        const DecodedStar* r = FindByName(records_, c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->constellation, c.constellation) << c.name;
        EXPECT_EQ(r->type, c.type) << c.name;
        EXPECT_EQ(r->spectral, c.spectral) << c.name;
        EXPECT_EQ(r->magnitude, c.magnitude) << c.name;
    }
}

TEST_F(StarFileTool, LeavesOutFaintStarsNonDeepSkyTypesAndDuplicates) {
    for (const char* absent : {"61 Cyg", "HD 888", "NGC 2264", "NGC 9999", "NGC 650"})
        EXPECT_EQ(FindByName(records_, absent), nullptr) << absent;
    int sirius = 0, hd12345 = 0;
    for (const auto& r : records_) {
        sirius += r.name == "Sirius";
        hd12345 += r.name == "HD 12345";
    }
    EXPECT_EQ(sirius, 1);   // also in the unnamed file
    EXPECT_EQ(hd12345, 1);  // in two index cells
}

TEST_F(StarFileTool, PrecessesToTheEquinoxOf1980) {
    // J2000 0 h, 0 deg: the yearly precession there is 3.075 s in right
    // ascension and 20.04" in declination, so 20 years earlier it stood at
    // 23h 58m 58.5s, -0 deg 06' 41".
    const DecodedStar* origin = FindByName(records_, "Alp1 Cen");
    ASSERT_NE(origin, nullptr);
    EXPECT_LT(ArcMinutesApart(origin->ra, origin->dec, 23.0 + 58.0 / 60 + 58.5 / 3600,
                              -(6.0 / 60 + 41.0 / 3600)),
              0.1);
    // With proper motion (Sirius's): an independent route within 1".
    const DecodedStar* sirius = FindByName(records_, "Sirius");
    ASSERT_NE(sirius, nullptr);
    double ra, dec;
    Place1980ByIau1976(6.752569, -16.71314, -546.0, -1223.1, ra, dec);
    EXPECT_LT(ArcMinutesApart(sirius->ra, sirius->dec, ra, dec), 1.0 / 60);
}

TEST_F(StarFileTool, RebuildsTheSameBytes) {
    std::string again = BuildFixtureStarFile(TempPath("starfile-again"));
    EXPECT_EQ(ReadBytes(again), ReadBytes(path_));
}

TEST(StarFileToolErrors, FailsWithoutItsInputs) {
    std::string out = TempPath("never");
    EXPECT_EQ(RunCommand(std::string("\"") + BUILD_STARFILE_PATH + "\" --kstars /nonexistent --out \"" +
                         out + "\" 2>/dev/null"),
              1);
    EXPECT_EQ(RunCommand(std::string("\"") + BUILD_STARFILE_PATH + "\" --kstars 2>/dev/null"), 2);
}

}  // namespace

namespace {

// With stellarium-data's DSO catalogue (fixtures/kstars/dso_catalog.dat):
// the V magnitude where it has one, else B; objects it does not know, or
// knows without a magnitude, keep OpenNGC's.
TEST(StarFileToolDsoMagnitudes, TakesTheVisualElseTheBlueMagnitude) {
    const std::string out = TempPath("starfile-dso");
    const std::string cmd = std::string("\"") + BUILD_STARFILE_PATH + "\" --kstars \"" TOOLS_FIXTURE_DIR
                            "/kstars\" --dso \"" TOOLS_FIXTURE_DIR "/kstars/dso_catalog.dat\" --out \"" +
                            out + "\" 2>/dev/null";
    ASSERT_EQ(RunCommand(cmd), 0) << cmd;
    float revision = 0;
    std::vector<DecodedStar> records;
    ASSERT_TRUE(DecodeStarFile(ReadBytes(out), revision, records));
    const struct { const char* name; float magnitude; } cases[] = {
        {"M31", 3.44f}, {"M102", 9.9f}, {"NGC 7000", 4.1f}, {"IC 4665", 4.2f},
        {"M82", 9.3f}, {"M45", 1.6f},
    };
    for (const auto& c : cases) {
        const DecodedStar* r = FindByName(records, c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_NEAR(r->magnitude, c.magnitude, 1e-4) << c.name;
    }
    // The selection does not change: M49 is in the DSO file only.
    EXPECT_EQ(FindByName(records, "M49"), nullptr);
    float plainRevision = 0;
    std::vector<DecodedStar> plain;
    ASSERT_TRUE(DecodeStarFile(ReadBytes(BuildFixtureStarFile(TempPath("starfile-plain"))), plainRevision,
                               plain));
    EXPECT_EQ(records.size(), plain.size());
}

TEST(StarFileToolDsoMagnitudes, FailsOnADamagedCatalogue) {
    // The catalogue cut short: gzip of the first 100 bytes.
    const std::string damaged = TempPath("dso-damaged.dat");
    ASSERT_EQ(RunCommand("gzip -dc \"" TOOLS_FIXTURE_DIR "/kstars/dso_catalog.dat\" | head -c 100 | gzip -n > \"" +
                         damaged + "\""),
              0);
    const std::string cmd = std::string("\"") + BUILD_STARFILE_PATH + "\" --kstars \"" TOOLS_FIXTURE_DIR
                            "/kstars\" --dso \"" + damaged + "\" --out \"" + TempPath("never") +
                            "\" 2>/dev/null";
    EXPECT_EQ(RunCommand(cmd), 1);
}

}  // namespace
