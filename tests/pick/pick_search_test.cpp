// The nearest-object searches: bound, ties, no wrap at 0 h, the polar
// measure, comets switched off, hidden catalogue objects, and what the body
// searches leave for the panel.
#include "astro/pick_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "catalog/comet_record.h"
#include "catalog/starfile.h"
#include "frame/records.h"
#include "time/calendar.h"

namespace {

const DayNumber kDay = ToDayNumber(1, 1, 1990, 18, 0, 0);

struct TestStar {
    float ra, dec;
    int displayClass;
};

// A star list of the given objects behind a sentinel, put in place of the
// program's list for the test.
class StarList {
public:
    explicit StarList(const std::vector<TestStar>& objects) : records(objects.size()) {
        StarRecord* last = &sentinel;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            records[i].fileIndex = static_cast<std::int16_t>(i);
            records[i].rightAscension = objects[i].ra;
            records[i].declination = objects[i].dec;
            records[i].displayClass = static_cast<std::int8_t>(objects[i].displayClass);
            last->next = &records[i];
            last = &records[i];
        }
        saved = programState.starList;
        programState.starList = &sentinel;
    }
    ~StarList() { programState.starList = saved; }
    const StarRecord* At(int i) const { return &records[static_cast<std::size_t>(i)]; }

private:
    StarRecord sentinel;
    std::vector<StarRecord> records;
    StarRecord* saved = nullptr;
};

struct StarCase {
    const char* what;
    std::vector<TestStar> stars;
    double pickRa, pickDec;
    int expected;  // index of the star found, -1 none
    double best;
};

TEST(NearestStarInSky, TableOfEdgeCases) {
    const StarCase cases[] = {
        {"nothing within the bound", {{6.0f, 20.0f, 11}}, 6.0, 10.0, -1, kNoPickDistance},
        {"just below the bound", {{6.0f, 12.5f, 11}}, 6.0, 10.0, 0, 2.5},
        {"exactly at the bound is not taken", {{6.0f, 13.0f, 11}}, 6.0, 10.0, -1, kNoPickDistance},
        {"the nearer of two", {{6.25f, 10.0f, 11}, {6.0f, 10.5f, 12}}, 6.0, 10.0, 1, 0.5},
        {"equally near: the first is kept", {{6.25f, 10.0f, 11}, {5.75f, 10.0f, 12}}, 6.0, 10.0, 0,
         1.875},
        {"no wrap at 0 h", {{23.9f, 10.0f, 11}}, 0.1, 10.0, -1, kNoPickDistance},
        {"class 14 is never found", {{6.0f, 10.0f, 14}, {6.0f, 11.0f, 13}}, 6.0, 10.0, 1, 1.0},
        {"polar measure above 85", {{12.0f, 86.0f, 11}}, 6.0, 86.0, 0, 2.0},
        {"weighted measure at exactly 85", {{6.5f, 85.0f, 11}}, 6.0, 85.0, -1, kNoPickDistance},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.what);
        StarList list(c.stars);
        double best = 0.0;
        const StarRecord* found = NearestStarInSky(c.pickRa, c.pickDec, best);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : list.At(c.expected));
        EXPECT_NEAR(best, c.best, 1e-5);
    }
}

// Two comets; the second has its perihelion in early 1990.
class CometSearch : public ::testing::Test {
protected:
    void SetUp() override {
        saved = cometList;
        first.kind = kPeriodicComet;
        first.perihelionTime = 1986.11;
        first.perihelionLongitude = 170.0;
        first.ascendingNode = 58.0;
        first.period = 76.0;
        first.semiMajorAxis = 17.9;
        first.eccentricity = 0.967;
        first.inclination = 162.0;
        second.kind = kParabolicComet;
        second.perihelionTime = 1990.3;
        second.perihelionLongitude = 90.0;
        second.ascendingNode = 20.0;
        second.inclination = 30.0;
        second.perihelionDistance = 1.0;
        first.next = &second;
        cometList = &first;
        menuParameters.displayComets = 1;
    }
    void TearDown() override {
        cometList = saved;
        menuParameters = MenuParameters{};
    }
    static void SkyPlace(const CometRecord& c, double& ra, double& dec, double& phase) {
        double longitude = 0.0, latitude = 0.0;
        CometGeocentric(kDay, c, longitude, latitude, phase);
        EclipticToEquatorial(longitude, latitude, ra, dec);
    }
    CometRecord first, second;
    CometRecord* saved = nullptr;
};

TEST_F(CometSearch, FindsTheCometAtThePointWithItsPlaceKindAndPhase) {
    double ra = 0.0, dec = 0.0, phase = 0.0;
    SkyPlace(second, ra, dec, phase);
    double best = 0.0, cometRa = 0.0, cometDec = 0.0, cometPhase = 0.0;
    int kind = 0;
    EXPECT_EQ(NearestCometInSky(ra, dec, kDay, best, cometRa, cometDec, cometPhase, kind), &second);
    EXPECT_DOUBLE_EQ(best, 0.0);
    EXPECT_EQ(kind, kParabolicComet);
    EXPECT_DOUBLE_EQ(cometRa, ra);
    EXPECT_DOUBLE_EQ(cometDec, dec);
    EXPECT_DOUBLE_EQ(cometPhase, phase);

    // The first comet found is described again after the last one was tried.
    SkyPlace(first, ra, dec, phase);
    EXPECT_EQ(NearestCometInSky(ra, dec, kDay, best, cometRa, cometDec, cometPhase, kind), &first);
    EXPECT_EQ(kind, kPeriodicComet);
    EXPECT_DOUBLE_EQ(cometRa, ra);
}

TEST_F(CometSearch, WithCometsOffNothingIsFoundWhateverThePoint) {
    menuParameters.displayComets = 0;
    double ra = 0.0, dec = 0.0, phase = 0.0;
    SkyPlace(second, ra, dec, phase);
    double best = 0.0, cometRa = 0.0, cometDec = 0.0, cometPhase = 0.0;
    int kind = 0;
    EXPECT_EQ(NearestCometInSky(ra, dec, kDay, best, cometRa, cometDec, cometPhase, kind), nullptr);
    EXPECT_EQ(best, kNoPickDistance);

    double longitude = 0.0, radius = 0.0, height = 0.0;
    CometHeliocentric(kDay, second, longitude, radius, height);
    double l = 0.0, r = 0.0;
    EXPECT_EQ(NearestCometInOrbit(4.0, longitude, radius, kDay, best, l, r, cometRa, cometDec, kind,
                                  cometPhase),
              nullptr);
    EXPECT_EQ(best, kNoPickDistance);
}

TEST_F(CometSearch, OrbitSearchGivesTheHeliocentricAndSkyPlace) {
    double longitude = 0.0, radius = 0.0, height = 0.0;
    CometHeliocentric(kDay, second, longitude, radius, height);
    double best = 0.0, l = 0.0, r = 0.0, ra = 0.0, dec = 0.0, phase = 0.0;
    int kind = 0;
    EXPECT_EQ(NearestCometInOrbit(4.0, longitude + 0.3, radius, kDay, best, l, r, ra, dec, kind, phase),
              &second);
    EXPECT_NEAR(best, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(l, longitude);
    EXPECT_DOUBLE_EQ(r, radius);
    double skyRa = 0.0, skyDec = 0.0, skyPhase = 0.0;
    SkyPlace(second, skyRa, skyDec, skyPhase);
    EXPECT_DOUBLE_EQ(ra, skyRa);
    EXPECT_DOUBLE_EQ(dec, skyDec);
    EXPECT_DOUBLE_EQ(phase, skyPhase);
}

TEST(NearestBodyInSky, SunCarriesPhase180AndTheMoonItsElongation) {
    int flags[kBodySlots] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    double longitude = 0.0, latitude = 0.0, sunRa = 0.0, sunDec = 0.0;
    SunPosition(kDay, longitude, latitude);
    EclipticToEquatorial(longitude, latitude, sunRa, sunDec);
    PickResult result;
    double best = 0.0;
    EXPECT_EQ(NearestBodyInSky(flags, kDay, sunRa, sunDec + 1.0, best, result), kSun);
    EXPECT_NEAR(best, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(result.rightAscension, sunRa);
    EXPECT_DOUBLE_EQ(result.declination, sunDec);
    EXPECT_EQ(result.phaseAngle, 180.0);

    double moonRa = 0.0, moonDec = 0.0, elongation = 0.0;
    MoonPosition(kDay, longitude, latitude, elongation);
    EclipticToEquatorial(longitude, latitude, moonRa, moonDec);
    EXPECT_EQ(NearestBodyInSky(flags, kDay, moonRa, moonDec, best, result), kMoon);
    EXPECT_DOUBLE_EQ(result.phaseAngle, elongation);

    // A flag of 2 still counts (only 0 leaves a body out); the Sun's flag 0 does.
    flags[0] = 0;
    flags[10] = 2;
    EXPECT_EQ(NearestBodyInSky(flags, kDay, sunRa, sunDec, best, result), -1);
    EXPECT_EQ(best, kNoPickDistance);
    EXPECT_EQ(NearestBodyInSky(flags, kDay, moonRa, moonDec, best, result), kMoon);
}

TEST(NearestPlanetInOrbit, EarthAndSunAndAPlanet) {
    const int flags[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double earthL = 0.0, earthR = 0.0;
    PlanetHeliocentric(kDay, kEarth, earthL, earthR);
    PickResult result;
    result.rightAscension = result.declination = result.phaseAngle = 7.0;
    double best = 0.0;
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, kDay, earthL, earthR, best, result), kEarth);
    EXPECT_DOUBLE_EQ(result.helioLongitude, earthL);
    EXPECT_DOUBLE_EQ(result.helioDistance, earthR);
    EXPECT_EQ(result.rightAscension, 0.0);
    EXPECT_EQ(result.declination, 0.0);
    EXPECT_EQ(result.phaseAngle, 0.0);

    result.rightAscension = result.declination = 7.0;
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, kDay, 1.0, 0.0, best, result), kSun);
    EXPECT_EQ(result.helioDistance, 0.0);
    EXPECT_EQ(result.rightAscension, 0.0);
    EXPECT_EQ(result.declination, 0.0);

    double marsL = 0.0, marsR = 0.0;
    PlanetHeliocentric(kDay, kMars, marsL, marsR);
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, kDay, marsL, marsR + 0.01, best, result), kMars);
    EXPECT_NEAR(best, 90.0 * 0.01 / 3.0, 1e-9);
    double lambda = 0.0, beta = 0.0, q = 0.0, z = 0.0, ra = 0.0, dec = 0.0;
    PlanetGeocentric(kDay, kMars, lambda, beta, q, z);
    EclipticToEquatorial(lambda, beta, ra, dec);
    EXPECT_DOUBLE_EQ(result.rightAscension, ra);
    EXPECT_DOUBLE_EQ(result.declination, dec);
    EXPECT_DOUBLE_EQ(result.phaseAngle, q);
}

}  // namespace
