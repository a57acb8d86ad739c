// build-cometfil on the checked-in element fixture (fixtures/comets.json).
#include "tool_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace tools_test;

namespace {

struct CometLine {
    char kind = 0;
    double v[7] = {};
    char name[64] = {};
};

// Reads a line as the program's loader does: the periodic format for P,
// the parabolic one otherwise. False when a field is missing.
bool ParseCometLine(const std::string& line, CometLine& out) {
    out = CometLine{};
    out.kind = line.empty() ? 0 : line[0];
    if (out.kind == 'P' || out.kind == 'p')
        return std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %lf %lf %63s", &out.v[0], &out.v[1],
                           &out.v[2], &out.v[3], &out.v[4], &out.v[5], &out.v[6], out.name) == 8;
    return std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %63s", &out.v[0], &out.v[1], &out.v[2],
                       &out.v[3], &out.v[4], out.name) == 6;
}

class CometFileTool : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = TempPath("cometfil");
        std::string cmd = std::string("\"") + BUILD_COMETFIL_PATH + "\" --elements \"" TOOLS_FIXTURE_DIR
                          "/comets.json\" --source \"test fixture\" --out \"" + path_ + "\" 2>/dev/null";
        ASSERT_EQ(RunCommand(cmd), 0) << cmd;
        for (const auto& line : ReadLines(path_)) {
            ASSERT_LE(line.size() + 1, 132u) << line;
            if (!line.empty() && line[0] == '*') {
                comments_.push_back(line);
                continue;
            }
            CometLine c;
            ASSERT_TRUE(ParseCometLine(line, c)) << line;
            comets_.push_back(c);
        }
    }
    const CometLine* Find(const char* name) const {
        for (const auto& c : comets_)
            if (!std::strcmp(c.name, name)) return &c;
        return nullptr;
    }
    std::string path_;
    std::vector<std::string> comments_;
    std::vector<CometLine> comets_;
};

TEST_F(CometFileTool, KeepsTheSelectedCometsInOrder) {
    // Left out: 29P (q 5.7 AU), 300P (H 15), an unnumbered P, a long-period
    // comet of 2010, an interstellar object and an entry without e.
    const char* names[] = {"1P/Halley", "45P/Honda-Mrkos-Pajdu", "C/2018Y1", "C/2020F3(NEOWISE)"};
    const char kinds[] = {'P', 'P', 'C', 'C'};
    ASSERT_EQ(comets_.size(), std::size(names));
    for (std::size_t i = 0; i < comets_.size(); ++i) {
        EXPECT_STREQ(comets_[i].name, names[i]);
        EXPECT_EQ(comets_[i].kind, kinds[i]);
    }
    ASSERT_FALSE(comments_.empty());
    bool sourceNamed = false;
    for (const auto& c : comments_) sourceNamed |= c.find("test fixture") != std::string::npos;
    EXPECT_TRUE(sourceNamed);
}

TEST_F(CometFileTool, PerihelionTimesAreDecimalYears) {
    const CometLine* halley = Find("1P/Halley");
    ASSERT_NE(halley, nullptr);
    EXPECT_NEAR(halley->v[0], 1986.0 + (31 + 21.695) / 365.0, 1e-6);  // Feb 22.695
    const CometLine* neowise = Find("C/2020F3(NEOWISE)");
    ASSERT_NE(neowise, nullptr);
    EXPECT_NEAR(neowise->v[0], 2020.5, 1e-6);  // July 2.0 of a leap year: 183 of 366 days
}

TEST_F(CometFileTool, PeriodicElementsAreReferredTo1980) {
    // 45P: q 0.55, e 0.82, omega 50, node 100, i 10 on the J2000 ecliptic.
    const CometLine* c = Find("45P/Honda-Mrkos-Pajdu");
    ASSERT_NE(c, nullptr);
    const double a = 0.55 / (1 - 0.82);
    // 20 years of general precession in longitude, 50.29" a year.
    const double shift = 20 * 50.29 / 3600;
    EXPECT_NEAR(c->v[1], 150.0 - shift, 0.02);           // longitude of perihelion
    EXPECT_NEAR(c->v[2], 100.0 - shift, 0.02);           // node
    EXPECT_NEAR(c->v[3], std::pow(a, 1.5), 0.001);       // period, years
    EXPECT_NEAR(c->v[4], a, 1e-6);                       // semi-major axis
    EXPECT_DOUBLE_EQ(c->v[5], 0.82);                     // eccentricity
    EXPECT_NEAR(c->v[6], 10.0, 0.01);                    // inclination
}

TEST_F(CometFileTool, ParabolicLinesCarryPerihelionDistanceAndArgument) {
    const CometLine* c = Find("C/2018Y1");  // name too long with its bracket: dropped
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->v[0], 2019.0, 1e-6);
    EXPECT_DOUBLE_EQ(c->v[1], 1.2);
    // The argument of perihelion is measured from the node, which moves with
    // the ecliptic: it changes little; the node shifts by the precession.
    EXPECT_NEAR(c->v[2], 10.0, 0.01);
    EXPECT_NEAR(c->v[3], 20.0 - 20 * 50.29 / 3600, 0.02);
    EXPECT_NEAR(c->v[4], 30.0, 0.01);
}

TEST(CometFileToolErrors, FailsOnMissingOrMalformedInput) {
    std::string out = TempPath("never");
    std::string tool = std::string("\"") + BUILD_COMETFIL_PATH + "\"";
    EXPECT_EQ(RunCommand(tool + " --elements /nonexistent.json --out \"" + out + "\" 2>/dev/null"), 1);
    std::string bad = TempPath("bad.json");
    std::FILE* f = std::fopen(bad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[{\"Orbit_type\": \"P\",", f);
    std::fclose(f);
    EXPECT_EQ(RunCommand(tool + " --elements \"" + bad + "\" --out \"" + out + "\" 2>/dev/null"), 1);
    EXPECT_EQ(RunCommand(tool + " --out 2>/dev/null"), 2);
}

}  // namespace

// With past apparitions (fixtures/past_comets.ini, in the layout of
// stellarium-data's ssystem_1000comets.ini).
class CometFileToolWithPast : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = TempPath("cometfil-past");
        std::string cmd = std::string("\"") + BUILD_COMETFIL_PATH + "\" --elements \"" TOOLS_FIXTURE_DIR
                          "/comets.json\" --historical \"" TOOLS_FIXTURE_DIR "/past_comets.ini\" --out \"" +
                          path_ + "\" 2>/dev/null";
        ASSERT_EQ(RunCommand(cmd), 0) << cmd;
        for (const auto& line : ReadLines(path_)) {
            if (line.empty() || line[0] == '*') continue;
            CometLine c;
            ASSERT_TRUE(ParseCometLine(line, c)) << line;
            comets_.push_back(c);
        }
    }
    std::string path_;
    std::vector<CometLine> comets_;
};

TEST_F(CometFileToolWithPast, AddsHalleysApparitionsAndTheBrightLongPeriodComets) {
    // Halley of 1910 stands in for the element file's 1P/Halley; 1835 is
    // before 1900. West counts once; the faint, the early and the broken
    // entries are left out.
    const char* names[] = {"1P/Halley(1910)", "45P/Honda-Mrkos-Pajdu", "C/WestGreat(1976)",
                           "C/1995O1(Hale-Bopp)", "C/2018Y1", "C/2020F3(NEOWISE)"};
    ASSERT_EQ(comets_.size(), std::size(names));
    for (std::size_t i = 0; i < comets_.size(); ++i) EXPECT_STREQ(comets_[i].name, names[i]);

    const CometLine& halley = comets_[0];
    EXPECT_EQ(halley.kind, 'P');
    EXPECT_NEAR(halley.v[0], 1910.0 + (31 + 28 + 31 + 19) / 365.0, 1e-6);  // April 20.0
    EXPECT_NEAR(halley.v[4], 0.5872 / (1 - 0.9673), 1e-5);                // a
    EXPECT_DOUBLE_EQ(halley.v[5], 0.9673);
}

TEST_F(CometFileToolWithPast, OldStyleApparitionsAreReferredFromB1950) {
    // West: B1950 angles, 30 years of precession forward to 1980.0.
    const CometLine& west = comets_[2];
    EXPECT_EQ(west.kind, 'C');
    EXPECT_NEAR(west.v[0], 1976.0 + (31 + 24) / 366.0, 1e-6);
    EXPECT_DOUBLE_EQ(west.v[1], 0.2);
    EXPECT_NEAR(west.v[3], 20.0 + 30 * 50.29 / 3600, 0.02);
    EXPECT_NEAR(west.v[4], 30.0, 0.01);
    // Hale-Bopp: J2000 angles, 20 years back.
    EXPECT_NEAR(comets_[3].v[3], 282.0 - 20 * 50.29 / 3600, 0.03);
}
