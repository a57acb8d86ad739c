// Find object by name: the pattern rule, the dialogs' input, the view
// adjustments, and whole searches over bodies and a small star file.
#include "catalog/comet_file.h"
#include "sky/find_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "astro/body_place.h"
#include "astro/planets.h"
#include "astro/comet_record.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "pick_fixture.h"
#include "sky/projections.h"
#include "time/calendar.h"

namespace {

using catalog_test::FixtureObject;
using pick_test::PickScreen;
using pick_test::Type;

const DayNumber kDay = ToDayNumber(1, 1, 1990, 18, 0, 0);  // local noon at the default place
// The same hour as kDay, passed apart from the day to build the sky instant.
constexpr double kHours = 18.0;

// The search on the settings and catalogues the fixture put in place; the
// view direction comes back through viewAzimuth.
// zenithViewAngle, when given, goes in with the view and comes back from it.
int Find(int kind, DayNumber day, double hours, MapEdges& edges, double& viewAzimuth,
         double* zenithViewAngle = nullptr) {
    // Settings are copied from the menu into a fresh view, so the search sees the fixture's
    // choices and only the view direction and zenith angle come back.
    Observer observer;
    observer.latitude = menuParameters.latitude;
    observer.longitude = menuParameters.longitude;
    ViewSettings view;
    view.viewAzimuth = viewAzimuth;
    if (zenithViewAngle != nullptr) view.zenithViewAngle = *zenithViewAngle;
    std::copy(std::begin(menuParameters.showBody), std::end(menuParameters.showBody),
              view.showBody);
    view.showComets = menuParameters.displayComets;
    view.showStars = menuParameters.displayStars;
    // The third cutoff is the limit of shown stars; a magnitude 5 star lies past the default and
    // is reported as not shown.
    view.magnitudeCutoff = menuParameters.magnitudeCutoff3;
    const int found =
        FindObjectByName(kind, Catalogues{programState.starList, cometList}, observer,
                         MakeSkyInstant(day, hours, observer, EphemerisModel::Classic), edges,
                         view);
    viewAzimuth = view.viewAzimuth;
    if (zenithViewAngle != nullptr) *zenithViewAngle = view.zenithViewAngle;
    return found;
}

// "*" matches any run including none and "?" exactly one character, case-insensitively, over the
// whole name: "*12?" fits "123" with an empty star, not "abc12" (nothing for ?) nor "abc1234" (a
// character left over), and the space in "ngc 2247" is literal.
TEST(MatchPattern, WildcardsAndCase) {
    const struct {
        const char* name;
        const char* pattern;
        int fits;
    } cases[] = {
        {"anything at all", "*", 1}, {"", "*", 1},          {"", "", 1},
        {"a", "", 0},                {"", "?", 0},          {"mars", "mars", 1},
        {"mars", "m?rs", 1},         {"Mars", "m?rs", 1},   {"mars", "Mars", 1},
        {"mars", "mar", 0},          {"mar", "mars", 0},    {"abc123", "*12?", 1},
        {"abc12", "*12?", 0},        {"abc1234", "*12?", 0}, {"123", "*12?", 1},
        {"Sirius", "sirius", 1},     {"Sirius", "?irius", 1}, {"Sirius", "*rius", 1},
        {"aXbYc", "a*b*c", 1},       {"aXbY", "a*b*c", 0},  {"ab", "a**b", 1},
        {"abab", "*ab", 1},          {"m31", "m*", 1},      {"m", "m*", 1},
        {"NGC 2247", "ngc 2247", 1}, {"NGC 2247", "ngc2247", 0}, {"M31", "m3?", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchPattern(c.name, c.pattern), c.fits) << c.name << " / " << c.pattern;
}

// Inside means strictly less than width degrees apart, measured round 360: 266 is exactly 86 from
// 180, so it is outside, while 40 is 85 from 315 across 0, so it is inside.
TEST(ViewAdjustments, WithinDegreesOfAView) {
    const struct {
        double azimuth, direction, width;
        bool within;
    } cases[] = {
        {266.0, 180.0, 86.0, false},  // exactly 86 off counts as outside
        {265.9, 180.0, 86.0, true},   {94.0, 180.0, 86.0, false}, {94.1, 180.0, 86.0, true},
        {350.0, 0.0, 46.0, true},     {10.0, 0.0, 46.0, true},    {46.0, 0.0, 46.0, false},
        {314.0, 0.0, 46.0, false},    {40.0, 315.0, 86.0, true},  {360.0, 0.0, 46.0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithinDegreesOf(c.azimuth, c.direction, c.width), c.within)
            << c.azimuth << " from " << c.direction;
}

// In these cases each step adds 45° and wraps past 360 until the object is within 46: 180 from 0
// goes 45, 90, 135, and 0.5 from 90 goes on to 315 though 45 would be nearer.
TEST(ViewAdjustments, TurnsBy45UntilWithin46) {
    const struct {
        double azimuth, from, to;
    } cases[] = {{266.0, 180.0, 225.0}, {180.0, 0.0, 135.0}, {360.0, 180.0, 315.0},
                 {10.0, 350.0, 350.0},  {91.0, 0.0, 90.0},   {0.5, 90.0, 315.0}};
    // A NaN azimuth means no place, and the view comes back as given.
    EXPECT_EQ(TurnViewTowards(NAN, 90.0), 90.0) << "no place: the view stays";
    for (const auto& c : cases) {
        const double to = TurnViewTowards(c.azimuth, c.from);
        EXPECT_EQ(to, c.to) << c.azimuth << " from " << c.from;
        EXPECT_TRUE(WithinDegreesOf(c.azimuth, to, 46.0));
    }
}

TEST(ViewAdjustments, InsideTheSkyMapAndCentring) {
    // Arguments are ra, dec, then left, right, top and bottom edges; right ascension edges count
    // as inside and declination edges do not.
    EXPECT_TRUE(InsideSkyMap(5.0, 0.0, 8.25, 1.75, 10.0, -10.0));
    EXPECT_TRUE(InsideSkyMap(8.25, 0.0, 8.25, 1.75, 10.0, -10.0)) << "right ascension edges included";
    EXPECT_TRUE(InsideSkyMap(1.75, 0.0, 8.25, 1.75, 10.0, -10.0));
    EXPECT_FALSE(InsideSkyMap(5.0, 10.0, 8.25, 1.75, 10.0, -10.0)) << "declination edges excluded";
    EXPECT_FALSE(InsideSkyMap(9.0, 0.0, 8.25, 1.75, 10.0, -10.0));
    // A map spanning 0 h.
    EXPECT_TRUE(InsideSkyMap(23.0, 0.0, 2.0, 22.0, 10.0, -10.0));
    EXPECT_TRUE(InsideSkyMap(1.0, 0.0, 2.0, 22.0, 10.0, -10.0));
    EXPECT_FALSE(InsideSkyMap(12.0, 0.0, 2.0, 22.0, 10.0, -10.0));

    double left = 8.25, right = 1.75, top = 10.0, bottom = -10.0;
    // Width 6.5 h and height 20° are kept: left is 23 + 3.25 = 26.25 wrapped to 2.25, right 19.75,
    // top 60 and bottom 40.
    CentreSkyMap(23.0, 50.0, left, right, top, bottom);
    EXPECT_DOUBLE_EQ(left, 2.25);
    EXPECT_DOUBLE_EQ(right, 19.75);
    EXPECT_DOUBLE_EQ(top, 60.0);
    EXPECT_DOUBLE_EQ(bottom, 40.0);
    CentreSkyMap(12.0, 0.0, left, right, top, bottom);  // width kept across 0 h
    EXPECT_DOUBLE_EQ(left, 15.25);
    EXPECT_DOUBLE_EQ(right, 8.75);

    CentreSkyMap(NAN, 10.0, left, right, top, bottom);  // no place: the edges stay
    EXPECT_DOUBLE_EQ(left, 15.25);
    EXPECT_DOUBLE_EQ(top, 10.0);

    // Five degrees below the altitude, held at 0: 3 gives 0 rather than -2.
    EXPECT_EQ(ZenithAngleFor(30.0), 25.0);
    EXPECT_EQ(ZenithAngleFor(3.0), 0.0);
}

using Dialogs = PickScreen;

TEST_F(Dialogs, PatternLineTakesLettersDigitsAndWildcardsInLowerCase) {
    // A pixel under the dialog, to check that closing it restores the screen.
    PlotPixel(20, 20, 9);
    const auto before = Snapshot();
    // Refused: Enter with nothing typed, Esc, "!", Backspace with nothing
    // typed; then M?RS, one taken back, S, a space, five digits, and an
    // eleventh key.
    backend.Then("\r\x1b!\bM?RS\bS 123456\r");
    char buffer[11] = {};
    ShowDialog("Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", 10, buffer);
    EXPECT_STREQ(buffer, "m?rs 12345");
    EXPECT_EQ(backend.Notes(), 5 * 3) << "five refused keys, one beep each";
    EXPECT_TRUE(Shown("Enter Pattern (*,? are wild)"));
    EXPECT_NE(ShownExactly("->"), nullptr);
    EXPECT_NE(ShownExactly("m"), nullptr) << AllShown();
    // The first typed character sits at x 45, five 8-pixel cells right of x 5.
    EXPECT_EQ(ShownExactly("m")->left, 5 + 5 * 8);
    CloseDialog();
    EXPECT_EQ(Snapshot(), before);
}

// Y answers 1, N 0, Q or Esc -2, in either case; other keys are ignored, so "xy" gives 1.
TEST_F(Dialogs, IsThisItTakesYesNoAndQuit) {
    const struct {
        const char* keys;
        int answer;
    } cases[] = {{"y", 1}, {"Y", 1}, {"n", 0}, {"N", 0}, {"q", -2}, {"Q", -2}, {"\x1b", -2},
                 {"xy", 1}};
    for (const auto& c : cases) {
        backend.Then([&] {
            EXPECT_TRUE(Shown("Is this it?"));
            EXPECT_TRUE(Shown("Sun"));
            EXPECT_TRUE(Shown("(Y / N / Q)"));
            Type(c.keys);
        });
        EXPECT_EQ(AskIsThisIt("Sun"), c.answer) << c.keys;
        EXPECT_FALSE(Shown("Is this it?")) << "closed";
    }
}

// A small star file; the name search reads it back record by record.
class NameSearch : public PickScreen {
protected:
    void SetUp() override {
        PickScreen::SetUp();
        // Records 0 and 2 are the same Sirius, a third Sirius lies in Carina, and the magnitude 5
        // star is past the default cutoff.
        LoadStars({
            {6.7379f, -16.685f, -1.44f, "Canis Major", "Sirius", "SS", "A0"},
            {5.9015f, 7.404f, 0.57f, "Orion", "Betelgeuse", "SV", "M2"},
            {6.7379f, -16.685f, -1.44f, "Canis Major", "Sirius", "SS", "A0"},
            {6.2f, -50.0f, 2.0f, "Carina", "Sirius", "SS", "B1"},
            {5.5f, 2.0f, 5.0f, "Orion", "faint", "SS", "K0"},
        });
    }
    // Runs the search on a Sky Map of these edges.
    int FindOnMap(MapEdges& e) {
        double view = 180.0;
        return Find(2, kDay, kHours, e, view);
    }
    // A step that expects a dialog line and answers with keys.
    void Expect(const std::string& line, const std::string& keys) {
        backend.Then([this, line, keys] {
            EXPECT_NE(ShownExactly(line), nullptr) << "wanted [" << line << "], shown: " << AllShown();
            Type(keys);
        });
    }
    // Checks that the search moved the pointer to the object's projected place on this map.
    static void PointerAt(double ra, double dec, const MapEdges& e) {
        int x = 0, y = 0, px = 0, py = 0;
        ASSERT_TRUE(ProjectSkyMap(CurrentViewGeometry(), ra, dec, e, x, y));
        GetPointer(px, py);
        EXPECT_EQ(px, x);
        EXPECT_EQ(py, y);
    }
    // From 9 h to 3 h and 30° down to -60°, holding both Sirius records and Betelgeuse.
    MapEdges edges{9.0, 3.0, 30.0, -60.0};
};

TEST_F(NameSearch, NamesFitWhateverTheirCase) {
    // The plain name finds the stored capitals: the first Sirius, its copy
    // passed over, then the one in Carina.
    backend.Then("sirius\r");
    Expect("Sirius in Canis Major", "n");
    Expect("Sirius in Carina", "n");
    // After every offer is declined the search reports nothing and returns 0.
    Expect("Nothing found", " ");
    EXPECT_EQ(FindOnMap(edges), 0);

    // ?irius: the first Sirius, its copy passed over, then the one in Carina.
    backend.Then("?irius\r");
    Expect("Sirius in Canis Major", "n");
    Expect("Sirius in Carina", "y");
    // 1 means found on the current map without changing it.
    EXPECT_EQ(FindOnMap(edges), 1);
    PointerAt(6.2f, -50.0f, edges);
    EXPECT_TRUE(backend.steps.empty());
}

// Only a repeat of the object offered just before is passed over: the copy of
// Sirius behind Betelgeuse is offered again.
TEST_F(NameSearch, AsteriskOffersEveryBodyThenEveryObject) {
    // Bodies are offered first in this fixed order, then stars in file order.
    backend.Then("*\r");
    for (const char* body : {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                             "Neptune", "Pluto", "Moon"})
        Expect(body, "n");
    for (const char* object :
         {"Sirius in Canis Major", "Betelgeuse in Orion", "Sirius in Canis Major",
          "Sirius in Carina", "faint in Orion"})
        Expect(object, "n");
    // Any key closes the "Nothing found" notice.
    Expect("Nothing found", "x");
    EXPECT_EQ(FindOnMap(edges), 0);
    EXPECT_TRUE(backend.steps.empty());
}

TEST_F(NameSearch, MarsOutsideTheMapIsCentredOnRequest) {
    backend.Then("Mars\r");  // typed with a capital: the pattern is "mars"
    Expect("Mars", "y");
    Expect("Object is out of current", "y");
    MapEdges e = edges;
    // 2 means the map was moved to the object.
    EXPECT_EQ(FindOnMap(e), 2);
    double lambda = 0.0, beta = 0.0, q = 0.0, z = 0.0, ra = 0.0, dec = 0.0;
    PlanetGeocentric(kDay, kMars, lambda, beta, q, z);
    EclipticToEquatorial(lambda, beta, ra, dec);
    // The old height of 90° and width of 6 h are kept, centred on Mars, worked out here along the
    // search's own path.
    EXPECT_NEAR(e.topDec - e.bottomDec, 90.0, 1e-9);
    EXPECT_NEAR((e.topDec + e.bottomDec) / 2.0, dec, 1e-9);
    EXPECT_NEAR(e.leftRa, ra + 3.0, 1e-9);
    EXPECT_NEAR(e.rightRa, ra - 3.0, 1e-9);
    PointerAt(ra, dec, e);

    // Declined: the map stays.
    backend.Then("m?rs\r");
    Expect("Mars", "y");
    // A capital N declines like n, and the edges stay as they were.
    Expect("Map boundary. Adjust ?", "N");
    MapEdges kept = edges;
    EXPECT_EQ(FindOnMap(kept), 0);
    EXPECT_EQ(kept.leftRa, edges.leftRa);
}

TEST_F(NameSearch, ObjectsNotShownAreReported) {
    backend.Then("f*\r");
    Expect("faint in Orion", "y");
    // Found but past the magnitude cutoff, so it is reported and not pointed at.
    Expect("Objects of magnitude 5.00", " ");
    EXPECT_EQ(FindOnMap(edges), 0);

    // Betelgeuse left out of the loaded list.
    for (StarRecord* s = programState.starList; s->next; s = s->next)
        if (s->next->fileIndex == 1) s->next = s->next->next;
    backend.Then("?etelgeuse\r");
    Expect("Betelgeuse in Orion", "y");
    Expect("Selected object was not", " ");
    EXPECT_EQ(FindOnMap(edges), 0);

    // With stars off, a found star is reported instead of shown.
    menuParameters.displayStars = 0;
    backend.Then("?irius\r");
    Expect("Sirius in Canis Major", "y");
    Expect("STARS are currently", " ");
    EXPECT_EQ(FindOnMap(edges), 0);

    // With this showBody value the Moon is reported instead of pointed at.
    menuParameters.showBody[kMoon] = 2;
    backend.Then("moon\r");
    Expect("Moon", "y");
    Expect("Moon is currently", " ");
    EXPECT_EQ(FindOnMap(edges), 0);
    EXPECT_TRUE(backend.steps.empty());
}

// A comet given straight to the search (the loader keeps such lines out)
// whose orbit has no place: it is not offered, and the view is left alone.
TEST_F(NameSearch, ACometWithNoPlaceIsNotOffered) {
    // Period 0 gives the orbit no place, so the name fits "zero*" yet is never offered.
    CometRecord zeroPeriod;
    zeroPeriod.kind = kPeriodicComet;
    zeroPeriod.perihelionTime = 2000.0;
    zeroPeriod.semiMajorAxis = 4.0;
    zeroPeriod.eccentricity = 0.5;
    zeroPeriod.period = 0.0;
    std::strcpy(zeroPeriod.name, "ZeroPeriod");
    cometList = &zeroPeriod;
    backend.Then("zero*\r");
    Expect("Nothing found", " ");
    MapEdges e = edges;
    EXPECT_EQ(FindOnMap(e), 0);
    EXPECT_EQ(e.leftRa, edges.leftRa);
    EXPECT_TRUE(backend.steps.empty());
    // Cleared before the stack record goes out of scope.
    cometList = nullptr;
}

class ViewAdjust : public PickScreen {
protected:
    // Works out the Sun's altitude and azimuth through the same routines as the search, for a
    // whole hour of 1 January 1990.
    void SunPlace(double hours, double& alt, double& az) {
        double longitude = 0.0, latitude = 0.0, ra = 0.0, dec = 0.0;
        const DayNumber day = ToDayNumber(1, 1, 1990, static_cast<int>(hours), 0, 0);
        SunPosition(day, longitude, latitude);
        EclipticToEquatorial(longitude, latitude, ra, dec);
        const Observer observer{.longitude = menuParameters.longitude,
                                .latitude = menuParameters.latitude};
        EquatorialToHorizontal(ra, dec, observer, day, hours, alt, az);
    }
    // Horizon views get default map edges; the hour is cut to an integer for the day number.
    int Find(int kind, double hours, double& view, double* zenithViewAngle = nullptr) {
        MapEdges none;
        return ::Find(kind, ToDayNumber(1, 1, 1990, static_cast<int>(hours), 0, 0), hours, none,
                      view, zenithViewAngle);
    }
};

TEST_F(ViewAdjust, HorizonTurnsTowardsTheObject) {
    double alt = 0.0, az = 0.0;
    SunPlace(kHours, alt, az);
    backend.Then("sun\r");
    backend.Then("y");
    backend.Then([] {
        EXPECT_TRUE(Shown("Object is outside the"));
        EXPECT_TRUE(Shown("current view area"));
        Type("y");
    });
    double view = 0.0;
    // From north the view goes 0, 45, 90, 135, so the Sun's azimuth lies within 46 of 135 but not
    // of 90: from 136 up to 181.
    EXPECT_EQ(Find(0, kHours, view), 2);
    EXPECT_EQ(view, 135.0);
    EXPECT_TRUE(WithinDegreesOf(az, view, 46.0));
    int x = 0, y = 0, px = 0, py = 0;
    ProjectHorizon(CurrentViewGeometry(), alt, az, view, x, y);
    GetPointer(px, py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);

    // Facing south it is on the display already.
    backend.Then("sun\r");
    backend.Then("y");
    view = 180.0;
    // Already within 46 of 180, so it returns 1 and the view stays.
    EXPECT_EQ(Find(0, kHours, view), 1);
    EXPECT_EQ(view, 180.0);
}

TEST_F(ViewAdjust, ZenithAngleGoesFiveDegreesBelowTheObject) {
    double alt = 0.0, az = 0.0;
    SunPlace(kHours, alt, az);
    ASSERT_LT(alt, 45.0);
    double view = 180.0;
    double zenithAngle = 45.0;
    backend.Then("sun\r");
    backend.Then("y");
    backend.Then([] {
        EXPECT_TRUE(Shown("Object is lower than the"));
        Type("n");
    });
    // Declining the lower-than-view prompt returns 0 and keeps the angle.
    EXPECT_EQ(Find(1, kHours, view, &zenithAngle), 0);
    EXPECT_EQ(zenithAngle, 45.0);

    backend.Then("sun\r");
    backend.Then("y");
    // Answers the same prompt with yes, so the zenith angle becomes the altitude less 5.
    backend.Then("y");
    EXPECT_EQ(Find(1, kHours, view, &zenithAngle), 2);
    EXPECT_DOUBLE_EQ(zenithAngle, alt - 5.0);
}

TEST_F(ViewAdjust, ObjectBelowTheHorizonIsReported) {
    double alt = 0.0, az = 0.0;
    SunPlace(6.0, alt, az);  // local midnight
    ASSERT_LT(alt, 0.0);
    char depth[32];
    // The depth shown is the negated altitude with one decimal, built the way the dialog prints
    // it.
    std::snprintf(depth, sizeof depth, "Object is %1.1f\xF8", -alt);
    backend.Then("sun\r");
    backend.Then("y");
    backend.Then([&] {
        EXPECT_NE(ShownExactly(depth), nullptr) << AllShown();
        EXPECT_TRUE(Shown("below the horizon."));
        Type(" ");
    });
    double view = 180.0;
    EXPECT_EQ(Find(1, 6.0, view), 0);
    // A report below the horizon leaves the menu's zenith view angle at its default.
    EXPECT_EQ(menuParameters.zenithViewAngle, 45.0);
}

}  // namespace
