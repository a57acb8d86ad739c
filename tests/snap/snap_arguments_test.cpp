// The command line of velara-snap: what each accepted option sets, and the
// one-line reasons for refusing a command line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "snap/snap.h"

namespace {

// Passes the words as the argument count and array, so the first word is read as an argument
// rather than skipped as a program name. This is why {"zenith"} alone yields the Zenith view and
// {} reaches the "no view given" refusal.
int Parse(std::vector<const char*> words, SnapRequest& request, std::string& error) {
    return ParseSnapArguments(static_cast<int>(words.size()), words.data(), request, error);
}

// A lone view word must leave every optional setting empty, so later code can tell "not given"
// from any value; sizeA uses -1 as its empty marker instead of an optional.
TEST(SnapArguments, ViewAloneKeepsEverySettingUnset) {
    SnapRequest r;
    std::string error;
    ASSERT_EQ(Parse({"zenith"}, r, error), kSnapOk) << error;
    EXPECT_EQ(r.view, SnapView::Zenith);
    // Each optional converts to false when empty, so one chained test covers them all; only the
    // first of the three cutoffs is checked here.
    EXPECT_FALSE(r.at || r.latitude || r.longitude || r.timeZone || r.dst || r.viewAzimuth ||
                 r.zenithAngle || r.mapCentreRa || r.trailFrames || r.updateMode || r.cutoffs[0]);
    EXPECT_EQ(r.mode, ForcedMode::None);
    EXPECT_FALSE(r.utc || r.outline || r.csv);
    EXPECT_TRUE(r.output.empty());
    EXPECT_EQ(r.sizeA, -1);
}

// Options come both before and after the view word, in both "--lat value" and "--lon=value" forms.
// A value beginning with '-', such as "-33.9" or "-10", is taken as the option's value, not as
// another option; names are given in lower case.
TEST(SnapArguments, EveryOptionSetsItsField) {
    SnapRequest r;
    std::string error;
    ASSERT_EQ(Parse({"--at", "1990-01-01T18:00", "skymap", "--utc", "--lat", "-33.9", "--lon=-151.2",
                     "--tz", "-10", "--dst", "australian", "--mode", "hercules", "--view-dir", "nw",
                     "--angle", "30", "--map", "23.5,-20.25,6", "--trails", "12", "--step", "minutes:-10",
                     "--outline", "--stars", "2,3.5,6", "--data", "/tmp/sky", "-o", "map.png"},
                    r, error),
              kSnapOk)
        << error;
    EXPECT_EQ(r.view, SnapView::SkyMap);
    ASSERT_TRUE(r.at);
    EXPECT_EQ(r.at->year, 1990);
    EXPECT_EQ(r.at->month, 1);
    EXPECT_EQ(r.at->day, 1);
    EXPECT_EQ(r.at->hour, 18);
    EXPECT_EQ(r.at->minute, 0);
    EXPECT_EQ(r.at->second, 0);
    EXPECT_TRUE(r.utc);
    EXPECT_DOUBLE_EQ(*r.latitude, -33.9);
    EXPECT_DOUBLE_EQ(*r.longitude, -151.2);
    EXPECT_EQ(*r.timeZone, -10);
    EXPECT_EQ(*r.dst, DstRule::Australian);
    EXPECT_EQ(r.mode, ForcedMode::Hercules);
    // "nw" becomes a compass azimuth: north 0, clockwise in 45-degree steps, so north-west is 315.
    EXPECT_DOUBLE_EQ(*r.viewAzimuth, 315.0);
    EXPECT_DOUBLE_EQ(*r.zenithAngle, 30.0);
    // The three comma-separated parts of --map fill the centre RA, centre Dec and width in that
    // order.
    EXPECT_DOUBLE_EQ(*r.mapCentreRa, 23.5);
    EXPECT_DOUBLE_EQ(*r.mapCentreDec, -20.25);
    EXPECT_DOUBLE_EQ(*r.mapWidth, 6.0);
    EXPECT_EQ(*r.trailFrames, 12);
    // "minutes" is mode 2, between seconds (1) and hours (3) in the numbering that the next test
    // lists; the signed rate after the colon is kept as given.
    EXPECT_EQ(*r.updateMode, 2);
    EXPECT_EQ(*r.updateRate, -10);
    EXPECT_TRUE(r.outline);
    EXPECT_DOUBLE_EQ(*r.cutoffs[1], 3.5);
    EXPECT_EQ(r.dataDir, "/tmp/sky");
    EXPECT_EQ(r.output, "map.png");
}

// A mode is a name in any case or its number, and a missing ":RATE" gives rate 1; for example
// "hours" gives mode 3 with rate 1, and "5:-3" gives mode 5 with rate -3.
TEST(SnapArguments, StepModesByNameOrNumberRateOneByDefault) {
    const struct {
        const char* value;
        int mode, rate;
    } cases[] = {{"realtime", 0, 1}, {"seconds:5", 1, 5}, {"hours", 3, 1},   {"days:60", 4, 60},
                 {"sidereal", 7, 1}, {"LUNAR:2", 8, 2},   {"5:-3", 5, -3}};
    for (const auto& c : cases) {
        SnapRequest r;
        std::string error;
        ASSERT_EQ(Parse({"horizon", "--step", c.value}, r, error), kSnapOk) << c.value << ": " << error;
        EXPECT_EQ(*r.updateMode, c.mode) << c.value;
        EXPECT_EQ(*r.updateRate, c.rate) << c.value;
    }
}

// With no pair, both sizes stay -1. A pair may mix numbers and names in any case, and a name may
// contain a space, so "1986 U8:28" gives 24 and 28.
TEST(SnapArguments, SizesTakeNumbersOrNames) {
    const struct {
        std::vector<const char*> words;
        int a, b;
    } cases[] = {{{"sizes"}, -1, -1}, {{"sizes", "0:24"}, 0, 24}, {{"sizes", "earth:Moon"}, 3, 10},
                 {{"sizes", "1986 U8:28"}, 24, 28}};
    for (const auto& c : cases) {
        SnapRequest r;
        std::string error;
        ASSERT_EQ(Parse(c.words, r, error), kSnapOk) << error;
        EXPECT_EQ(r.sizeA, c.a);
        EXPECT_EQ(r.sizeB, c.b);
    }
}

// precise has three states: empty without --model, true for "precise" and false for "classic"; the
// "--model=classic" form is accepted too.
TEST(SnapArguments, ModelIsClassicOrPreciseElseUnset) {
    const struct {
        std::vector<const char*> words;
        std::optional<bool> precise;
    } cases[] = {{{"positions"}, std::nullopt},
                 {{"positions", "--model", "precise"}, true},
                 {{"horizon", "--model=classic"}, false}};
    for (const auto& c : cases) {
        SnapRequest r;
        std::string error;
        ASSERT_EQ(Parse(c.words, r, error), kSnapOk) << error;
        EXPECT_EQ(r.precise, c.precise);
    }
}

// A leap day passes the calendar check, and the seconds written after the minutes are kept.
TEST(SnapArguments, SecondsOfTheInstantAreOptional) {
    SnapRequest r;
    std::string error;
    ASSERT_EQ(Parse({"positions", "--at", "2000-02-29T23:59:58"}, r, error), kSnapOk) << error;
    EXPECT_EQ(r.at->second, 58);
}

// Help returns -1, which differs from both success and kSnapBadArguments; it does so after a view
// or with no view at all.
TEST(SnapArguments, HelpAsksForTheUsage) {
    SnapRequest r;
    std::string error;
    EXPECT_EQ(Parse({"horizon", "--help"}, r, error), -1);
    EXPECT_EQ(Parse({"-h"}, r, error), -1);
    EXPECT_NE(std::string(SnapUsage()).find("velara-snap VIEW"), std::string::npos);
}

// Each refusal returns kSnapBadArguments, with a message that holds the listed fragment and no
// newline. The cases cover a second view word, a missing or non-numeric value, a fractional zone,
// dates that break the calendar, the 'T' separator, the 0-23 hours or two-digit months, and ranges
// on --map, --trails, --step and sizes. They also cover a value on a flag, and --csv and --outline
// given with views they do not apply to.
TEST(SnapArguments, RefusedCommandLinesSayWhyInOneLine) {
    const struct {
        std::vector<const char*> words;
        const char* says;
    } cases[] = {
        {{}, "no view given"},
        {{"sunset"}, "unknown view sunset"},
        {{"horizon", "zenith"}, "unexpected word zenith"},
        {{"horizon", "--fast"}, "unknown option --fast"},
        {{"horizon", "--lat"}, "--lat needs a value"},
        {{"horizon", "--lat", "north"}, "--lat north: wants a number"},
        {{"horizon", "--tz", "6.5"}, "--tz 6.5: wants a whole number"},
        {{"horizon", "--at", "1990-02-30T12:00"}, "--at 1990-02-30T12:00: wants a date"},
        {{"horizon", "--at", "1990-01-01 12:00"}, "wants a date"},
        {{"horizon", "--at", "1990-01-01T24:00"}, "wants a date"},
        {{"horizon", "--at", "1990-1-01T12:00"}, "wants a date"},
        {{"horizon", "--dst", "summer"}, "wants none, us, european or australian"},
        {{"horizon", "--mode", "svga"}, "wants vga, ega"},
        {{"horizon", "--view-dir", "NNE"}, "wants N, NE"},
        {{"skymap", "--map", "5,0"}, "wants RA,DEC,WIDTH"},
        {{"skymap", "--map", "24,0,6"}, "0 <= RA < 24"},
        {{"skymap", "--map", "5,0,0"}, "0 < WIDTH < 24"},
        {{"horizon", "--trails", "0"}, "from 1 to 100000"},
        {{"horizon", "--step", "weeks"}, "wants MODE[:RATE]"},
        {{"horizon", "--step", "9"}, "wants MODE[:RATE]"},
        {{"horizon", "--stars", "1,2"}, "three magnitudes"},
        {{"horizon", "--model", "exact"}, "--model exact: wants classic or precise"},
        {{"horizon", "--utc=1"}, "--utc takes no value"},
        {{"sizes", "3:29"}, "two objects 0..28"},
        {{"sizes", "Earth"}, "wants A:B"},
        {{"horizon", "--csv"}, "--csv applies to the reports only"},
        {{"positions", "--outline"}, "--outline applies to the sky displays only"},
        {{"orbit-top", "--outline"}, "--outline applies"},
    };
    for (const auto& c : cases) {
        SnapRequest r;
        std::string error;
        std::string words;
        // The joined words serve only to name the failing case in the assertion messages.
        for (const char* w : c.words) words += std::string(w) + " ";
        EXPECT_EQ(Parse(c.words, r, error), kSnapBadArguments) << words;
        EXPECT_NE(error.find(c.says), std::string::npos) << words << "-> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << words;
    }
}

}  // namespace
