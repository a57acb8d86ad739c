// The nearest-object searches: bound, ties, no wrap at 0 h, the polar
// measure, no comets, hidden catalogue objects, and what the body searches
// leave for the panel.
#include "astro/pick_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "astro/body_place.h"
#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "time/calendar.h"

namespace {

// The same instant as the pick mode tests, so both agree on every position.
const DayNumber kDay = ToDayNumber(1, 1, 1990, 18, 0, 0);

// Uses a default Observer, as the body searches below are called with Observer{}.
SkyInstant When() { return MakeSkyInstant(kDay, 18.0, Observer{}, EphemerisModel::Classic); }

struct TestStar {
    float ra, dec;
    int displayClass;
};

// A star list of the given objects behind a sentinel.
class StarList {
public:
    // records is sized before linking and never grows, so the pointers stored in next stay valid.
    // fileIndex is the position in the given list.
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
    }
    const StarRecord* At(int i) const { return &records[static_cast<std::size_t>(i)]; }
    // The search starts from the sentinel. No comets are given.
    Catalogues AsCatalogues() { return Catalogues{&sentinel, nullptr}; }

private:
    StarRecord sentinel;
    std::vector<StarRecord> records;
};

// expected indexes the given stars; best is the distance the search must report, found or not.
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
        // A fresh list per case, so the expected pointer comes from the same list the search
        // walked.
        StarList list(c.stars);
        double best = 0.0;
        const StarRecord* found = NearestStarInSky(list.AsCatalogues(), c.pickRa, c.pickDec, best);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : list.At(c.expected));
        // best is checked on misses too: it must then be kNoPickDistance.
        EXPECT_NEAR(best, c.best, 1e-5);
    }
}

// Two comets; the second has its perihelion in early 1990.
class CometSearch : public ::testing::Test {
protected:
    // Links first to second and hangs the chain on catalogues, so the searches walk both comets.
    void SetUp() override {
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
        catalogues.comets = &first;
    }
    // The same geocentric-to-equatorial path the expectations use, so an exact hit gives distance
    // 0.
    static void SkyPlace(const CometRecord& c, double& ra, double& dec, double& phase) {
        double longitude = 0.0, latitude = 0.0;
        CometGeocentric(kDay, c, longitude, latitude, phase);
        EclipticToEquatorial(longitude, latitude, ra, dec);
    }
    CometRecord first, second;
    Catalogues catalogues;
    Observer observer;
    // observer is declared before when, so it is already built when this initialiser reads it.
    SkyInstant when = MakeSkyInstant(kDay, 18.0, observer, EphemerisModel::Classic);
};

TEST_F(CometSearch, FindsTheCometAtThePointWithItsPlaceAndPhase) {
    double ra = 0.0, dec = 0.0, phase = 0.0;
    SkyPlace(second, ra, dec, phase);
    double best = 0.0;
    PickResult result;
    // Picking exactly at the comet gives distance 0. The result takes the comet's own place and
    // phase.
    EXPECT_EQ(NearestCometInSky(catalogues, when, observer, ra, dec, best, result), &second);
    EXPECT_DOUBLE_EQ(best, 0.0);
    EXPECT_DOUBLE_EQ(result.rightAscension, ra);
    EXPECT_DOUBLE_EQ(result.declination, dec);
    EXPECT_DOUBLE_EQ(result.phaseAngle, phase);

    // The first comet found is described, not the last one tried.
    SkyPlace(first, ra, dec, phase);
    EXPECT_EQ(NearestCometInSky(catalogues, when, observer, ra, dec, best, result), &first);
    EXPECT_DOUBLE_EQ(result.rightAscension, ra);
    EXPECT_DOUBLE_EQ(result.phaseAngle, phase);
}

TEST_F(CometSearch, WithoutCometsNothingIsFoundAndTheResultIsUntouched) {
    catalogues.comets = nullptr;
    double ra = 0.0, dec = 0.0, phase = 0.0;
    SkyPlace(second, ra, dec, phase);
    double best = 0.0;
    PickResult result;
    result.rightAscension = 7.0;
    // With no comets, both searches return null and set best to kNoPickDistance. They leave the
    // preset 7 in result.
    EXPECT_EQ(NearestCometInSky(catalogues, when, observer, ra, dec, best, result), nullptr);
    EXPECT_EQ(best, kNoPickDistance);

    double longitude = 0.0, radius = 0.0, height = 0.0;
    CometHeliocentric(kDay, second, longitude, radius, height);
    EXPECT_EQ(NearestCometInOrbit(catalogues, 4.0, when, observer, longitude, radius, best, result),
              nullptr);
    EXPECT_EQ(best, kNoPickDistance);
    EXPECT_EQ(result.rightAscension, 7.0);
}

TEST_F(CometSearch, OrbitSearchGivesTheHeliocentricAndSkyPlace) {
    double longitude = 0.0, radius = 0.0, height = 0.0;
    CometHeliocentric(kDay, second, longitude, radius, height);
    double best = 0.0;
    PickResult result;
    // At scale 4.0, a heliocentric longitude 0.3 off gives a distance of 0.1.
    EXPECT_EQ(
        NearestCometInOrbit(catalogues, 4.0, when, observer, longitude + 0.3, radius, best, result),
        &second);
    EXPECT_NEAR(best, 0.1, 1e-12);
    // The orbit search fills both the heliocentric place and the sky place of the comet found.
    EXPECT_DOUBLE_EQ(result.helioLongitude, longitude);
    EXPECT_DOUBLE_EQ(result.helioDistance, radius);
    double skyRa = 0.0, skyDec = 0.0, skyPhase = 0.0;
    SkyPlace(second, skyRa, skyDec, skyPhase);
    EXPECT_DOUBLE_EQ(result.rightAscension, skyRa);
    EXPECT_DOUBLE_EQ(result.declination, skyDec);
    EXPECT_DOUBLE_EQ(result.phaseAngle, skyPhase);
}

TEST(NearestBodyInSky, SunCarriesPhase180AndTheMoonItsElongation) {
    // Only slot 0 (kSun) and slot 10 (kMoon) are on.
    int flags[kBodySlots] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    double longitude = 0.0, latitude = 0.0, sunRa = 0.0, sunDec = 0.0;
    SunPosition(kDay, longitude, latitude);
    EclipticToEquatorial(longitude, latitude, sunRa, sunDec);
    PickResult result;
    double best = 0.0;
    // A pick 1 degree north of the Sun gives best 1.0. The result holds the Sun's place, not the
    // pick point.
    EXPECT_EQ(NearestBodyInSky(flags, When(), Observer{}, sunRa, sunDec + 1.0, best, result), kSun);
    EXPECT_NEAR(best, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(result.rightAscension, sunRa);
    EXPECT_DOUBLE_EQ(result.declination, sunDec);
    EXPECT_EQ(result.phaseAngle, 180.0);

    double moonRa = 0.0, moonDec = 0.0, elongation = 0.0;
    MoonPosition(kDay, longitude, latitude, elongation);
    EclipticToEquatorial(longitude, latitude, moonRa, moonDec);
    EXPECT_EQ(NearestBodyInSky(flags, When(), Observer{}, moonRa, moonDec, best, result), kMoon);
    EXPECT_DOUBLE_EQ(result.phaseAngle, elongation);

    // A flag of 2 still counts (only 0 leaves a body out); the Sun's flag 0 does.
    flags[0] = 0;
    flags[10] = 2;
    // With the Sun left out and nothing else near, the search returns -1 and sets best to
    // kNoPickDistance.
    EXPECT_EQ(NearestBodyInSky(flags, When(), Observer{}, sunRa, sunDec, best, result), -1);
    EXPECT_EQ(best, kNoPickDistance);
    EXPECT_EQ(NearestBodyInSky(flags, When(), Observer{}, moonRa, moonDec, best, result), kMoon);
}

TEST(NearestPlanetInOrbit, EarthAndSunAndAPlanet) {
    const int flags[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double earthL = 0.0, earthR = 0.0;
    PlanetHeliocentric(kDay, kEarth, earthL, earthR);
    PickResult result;
    // Preset to 7 to show that an Earth pick writes 0 over the sky place and phase.
    result.rightAscension = result.declination = result.phaseAngle = 7.0;
    double best = 0.0;
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, When(), Observer{}, earthL, earthR, best, result), kEarth);
    EXPECT_DOUBLE_EQ(result.helioLongitude, earthL);
    EXPECT_DOUBLE_EQ(result.helioDistance, earthR);
    EXPECT_EQ(result.rightAscension, 0.0);
    EXPECT_EQ(result.declination, 0.0);
    EXPECT_EQ(result.phaseAngle, 0.0);

    result.rightAscension = result.declination = 7.0;
    // A pick at radius 0 finds the Sun, and its place in the result is zero as well.
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, When(), Observer{}, 1.0, 0.0, best, result), kSun);
    EXPECT_EQ(result.helioDistance, 0.0);
    EXPECT_EQ(result.rightAscension, 0.0);
    EXPECT_EQ(result.declination, 0.0);

    double marsL = 0.0, marsR = 0.0;
    PlanetHeliocentric(kDay, kMars, marsL, marsR);
    EXPECT_EQ(NearestPlanetInOrbit(flags, 4, When(), Observer{}, marsL, marsR + 0.01, best, result), kMars);
    // A radius 0.01 AU off at scale 4 gives 90 * 0.01 / 3 = 0.3.
    EXPECT_NEAR(best, 90.0 * 0.01 / 3.0, 1e-9);
    double lambda = 0.0, beta = 0.0, q = 0.0, z = 0.0, ra = 0.0, dec = 0.0;
    PlanetGeocentric(kDay, kMars, lambda, beta, q, z);
    EclipticToEquatorial(lambda, beta, ra, dec);
    EXPECT_DOUBLE_EQ(result.rightAscension, ra);
    EXPECT_DOUBLE_EQ(result.declination, dec);
    // The phase angle reported is the q output of PlanetGeocentric.
    EXPECT_DOUBLE_EQ(result.phaseAngle, q);
}

}  // namespace
