// Comet file lines and the comet file loader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "catalog/comet_file.h"
#include "catalog_fixture.h"
#include "devices/devices.h"
#include "frame/records.h"

using namespace catalog_test;

namespace {

TEST(ParseCometLine, ReadsPeriodicAndParabolicLines) {
    struct Case {
        const char* line;
        int kind;
        double t, longitude, node, period, a, e, i, q;
        const char* name;
    } cases[] = {
        {"P 1986.144 171.07 58.93 75.55 17.87 0.9665 162.19 1P/Halley\n", 16, 1986.144, 171.07, 58.93,
         75.55, 17.87, 0.9665, 162.19, 0, "1P/Halley"},
        {"p 2023.8 161.05 333.95 3.31 2.22 0.848 11.43 Encke\n", 16, 2023.8, 161.05, 333.95, 3.31, 2.22,
         0.848, 11.43, 0, "Encke"},
        // The first number may follow the type character directly.
        {"P2000.5 1 2 3 4 0.5 6 Tight\r\n", 16, 2000.5, 1, 2, 3, 4, 0.5, 6, 0, "Tight"},
        // Parabolic: the perihelion longitude is the argument plus the node.
        {"C 2020.5 0.3 100 250 129.04 NEOWISE\n", 17, 2020.5, 350, 250, 0, 0, 0, 129.04, 0.3, "NEOWISE"},
        {"X\t1997.25 0.91 130.4 282.8 89.3 Hale-Bopp", 17, 1997.25, 413.2, 282.8, 0, 0, 0, 89.3, 0.91,
         "Hale-Bopp"},
        // Extreme but solvable orbits are kept: the solvers end on them.
        {"C -1e5 1e-9 0 0 0 Grazing\n", 17, -1e5, 0, 0, 0, 0, 0, 0, 1e-9, "Grazing"},
        {"P 2000 1 2 3 4 0 6 Circle\n", 16, 2000, 1, 2, 3, 4, 0, 6, 0, "Circle"},
        // A name longer than 21 characters is cut.
        {"P 2022.3 149.7 99.7 5.34 3.06 0.82 10 45P/Honda-Mrkos-Pajdusakova\n", 16, 2022.3, 149.7, 99.7,
         5.34, 3.06, 0.82, 10, 0, "45P/Honda-Mrkos-Pajdu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CometRecord r;
        r.screenX = 5;
        ASSERT_EQ(ParseCometLine(c.line, r), 1);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_DOUBLE_EQ(r.perihelionTime, c.t);
        EXPECT_DOUBLE_EQ(r.perihelionLongitude, c.longitude);
        EXPECT_DOUBLE_EQ(r.ascendingNode, c.node);
        EXPECT_DOUBLE_EQ(r.period, c.period);
        EXPECT_DOUBLE_EQ(r.semiMajorAxis, c.a);
        EXPECT_DOUBLE_EQ(r.eccentricity, c.e);
        EXPECT_DOUBLE_EQ(r.inclination, c.i);
        EXPECT_DOUBLE_EQ(r.perihelionDistance, c.q);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_EQ(r.screenX, -1);
        EXPECT_EQ(r.screenY, -1);
        EXPECT_EQ(r.next, nullptr);
    }
}

TEST(ParseCometLine, SkipsCommentsShortLinesAndLinesMissingFields) {
    const char* skipped[] = {
        "* P 1986.1 171 58.9 75.5 17.8 0.96 162 Comment\n",
        "\n",
        "",
        "P 1\n",                                     // 4 characters with its line end
        "P 1986.1 171 58.9 75.5 17.8 0.96 162\n",   // no name
        "C 2020.5 0.3 100 250\n",                    // no inclination, no name
        "P 1986.1 171 x 75.5 17.8 0.96 162 Bad\n",  // not a number
        // Orbits no solver can place, passed over like the lines above.
        "C 2020.5 -1 100 250 30 NegQ\n",
        "C 2020.5 0 100 250 30 ZeroQ\n",
        "C nan 0.3 100 250 30 NanTime\n",
        "C 2020.5 inf 100 250 30 InfQ\n",
        "C 2020.5 0.3 100 250 -inf InfIncl\n",
        "C 1e300 0.3 100 250 30 FarTime\n",
        "P 2000 1 2 0 4 0.5 6 ZeroPeriod\n",
        "P 2000 1 2 -3 4 0.5 6 NegPeriod\n",
        "P 2000 1 2 3 0 0.5 6 ZeroAxis\n",
        "P 2000 1 2 3 4 -1e6 6 NegE\n",
        "P 2000 1 2 3 4 nan 6 NanE\n",
        "P 2000 nan 2 3 4 0.5 6 NanLongitude\n",
    };
    for (const char* line : skipped) {
        SCOPED_TRACE(line);
        CometRecord r;
        r.perihelionTime = 1234.5;  // left from an earlier line: must stay
        std::strcpy(r.name, "Earlier");
        EXPECT_EQ(ParseCometLine(line, r), 0);
        EXPECT_EQ(r.perihelionTime, 1234.5);
        EXPECT_STREQ(r.name, "Earlier");
    }
}

class CometFileLoad : public ::testing::Test {
protected:
    void TearDown() override {
        FreeCometList(cometList);
        cometList = nullptr;
        cometCount = 0;
    }
    CatalogBackend backend;
};

TEST_F(CometFileLoad, LoadsTheCometsInFileOrder) {
    std::string path = WriteText("comets", "* header\n"
                                           "P 1986.144 171.07 58.93 75.55 17.87 0.9665 162.19 Halley\n"
                                           "\n"
                                           "C 2020.5 0.3 100 250 129.04 NEOWISE\n"
                                           "P 1 2\n"
                                           "p 2023.8 161.05 333.95 3.31 2.22 0.848 11.43 Encke");
    CometRecord* first = LoadCometFile(path.c_str());
    EXPECT_EQ(first, cometList);
    EXPECT_EQ(cometCount, 3);
    std::vector<std::string> names;
    for (CometRecord* c = cometList; c; c = c->next) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Halley", "NEOWISE", "Encke"}));
}

TEST_F(CometFileLoad, AMissingFileMeansNoComets) {
    cometCount = 7;
    EXPECT_EQ(LoadCometFile(TempFile("no-such-comet-file").c_str()), nullptr);
    EXPECT_EQ(cometList, nullptr);
    EXPECT_EQ(cometCount, 0);
}

TEST_F(CometFileLoad, AnEccentricityOfOneOrMoreEndsTheProgramWithoutBeeps) {
    std::string path = WriteText("bad-comets", "P 1986.144 171.07 58.93 75.55 17.87 0.9665 162.19 Halley\n"
                                               "P 2000.0 10 20 30 40 1.0 5 Unbound\n"
                                               "P 2001.0 10 20 30 40 0.5 5 NeverRead\n");
    // The title screen is up while the comets load, so the standard output is
    // the real one; the test sends it to the error stream, where it can see it.
    EXPECT_EXIT(
        {
            startOptions.forcedGraphicsMode = ForcedMode::Vga;
            StartGraphics(startOptions.forcedGraphicsMode);
            dup2(2, 1);
            LoadCometFile(path.c_str());
        },
        ::testing::ExitedWithCode(255),
        "P 2000.0 10 20 30 40 1.0 5 Unbound\nEccentricity must be less 1.0\n\\[notes sounded: 0\\]");
}

}  // namespace
