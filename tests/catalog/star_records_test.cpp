// Star-file records and the in-memory list, from bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "catalog/starfile.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

// Starts from head->next because the head is a sentinel that holds no record. The result lists the
// file position of each loaded record in list order.
std::vector<int> FileIndices(const StarListLoad& load) {
    std::vector<int> indices;
    for (const StarRecord* s = load.head->next; s; s = s->next) indices.push_back(s->fileIndex);
    return indices;
}

// A record is loaded only when its magnitude is not smaller than the limit, and maxStars caps the
// records loaded, not the records read. With limit 1.0 and cap 3 over 0.5, 5, 6, 0.2, 7, 8, the
// records at 0.5 and 0.2 are skipped and the first three that pass keep their file indices 1, 2
// and 4.
TEST(LoadStarRecords, LimitsByMagnitudeAndCountKeepingFileIndices) {
    struct Case {
        const char* what;
        std::vector<float> magnitudes;
        double limit;
        int maxStars;
        std::vector<int> loaded;  // fileIndex of each loaded object, in order
    } cases[] = {
        {"no limits", {0.5f, 2.0f, 3.0f}, kNoMagnitudeLimit, 32767, {0, 1, 2}},
        {"l1.0 skips the brighter one", {0.5f, 2.0f, 3.0f}, 1.0, 32767, {1, 2}},
        {"l-1.0 keeps -1.0 and fainter", {-1.5f, -1.0f, 0.0f}, -1.0, 32767, {1, 2}},
        {"a magnitude equal to the limit is loaded", {1.2f, 1.3f, 1.4f}, 1.3, 32767, {1, 2}},
        {"x0 loads nothing", {0.5f, 2.0f, 3.0f}, kNoMagnitudeLimit, 0, {}},
        {"x3 with l1.0: first three that pass", {0.5f, 5, 6, 0.2f, 7, 8}, 1.0, 3, {1, 2, 4}},
        {"limit fainter than everything", {0.5f, 2.0f}, 9.0, 32767, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = RecordBytes(ObjectsOfMagnitudes(c.magnitudes));
        StarListLoad load = LoadStarRecords(bytes.data(), bytes.size(), c.limit, c.maxStars);
        // The sentinel head exists even when no record passes, and FreeStarList is given the head
        // so it frees the sentinel with the records.
        ASSERT_NE(load.head, nullptr);
        EXPECT_EQ(FileIndices(load), c.loaded);
        EXPECT_EQ(load.count, int(c.loaded.size()));
        EXPECT_FALSE(load.outOfMemory);
        FreeStarList(load.head);
    }
}

// Records are built as right ascension, declination, magnitude, constellation, name and optional
// type fields. Each loaded record copies the first three, starts with screenX at -1, and the load
// reports the smallest magnitude as brightest and the largest as dimmest.
TEST(LoadStarRecords, CopiesPlaceAndMagnitudeAndTracksTheExtremes) {
    std::vector<unsigned char> bytes = RecordBytes({{6.75f, -16.7f, -1.44f, "Canis Major", "Sirius"},
                                                    {18.6f, 38.8f, 0.03f, "Lyra", "Vega"},
                                                    {0.7f, 41.2f, 4.36f, "Andromeda", "M31", "GS"}});
    StarListLoad load = LoadStarRecords(bytes.data(), bytes.size(), kNoMagnitudeLimit, 32767);
    ASSERT_EQ(load.count, 3);
    const StarRecord* s = load.head->next;
    const float expected[][3] = {{6.75f, -16.7f, -1.44f}, {18.6f, 38.8f, 0.03f}, {0.7f, 41.2f, 4.36f}};
    for (const auto& e : expected) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->rightAscension, e[0]);
        EXPECT_EQ(s->declination, e[1]);
        EXPECT_EQ(s->magnitude, e[2]);
        EXPECT_EQ(s->screenX, -1);
        s = s->next;
    }
    EXPECT_EQ(s, nullptr);
    // The extremes are compared with the float literals widened to double, so they must hold the
    // float magnitudes exactly.
    EXPECT_DOUBLE_EQ(load.brightest, -1.44f);
    EXPECT_DOUBLE_EQ(load.dimmest, 4.36f);
    FreeStarList(load.head);
}

// With no bytes the list is the bare sentinel, and brightest 99 and dimmest -99 stay at their
// starting values, set so the first loaded magnitude would replace both.
TEST(LoadStarRecords, EmptyInputGivesAnEmptyListAndUntouchedExtremes) {
    StarListLoad load = LoadStarRecords(nullptr, 0, kNoMagnitudeLimit, 32767);
    ASSERT_NE(load.head, nullptr);
    EXPECT_EQ(load.head->next, nullptr);
    EXPECT_EQ(load.count, 0);
    EXPECT_EQ(load.brightest, 99.0);
    EXPECT_EQ(load.dimmest, -99.0);
    FreeStarList(load.head);
}

TEST(LoadStarRecords, IgnoresATrailingPartialRecord) {
    std::vector<unsigned char> bytes = RecordBytes(ObjectsOfMagnitudes({1, 2, 3}));
    // Each record is 58 bytes, so 58 × 2 + 57 = 173 bytes hold two whole records and all but one
    // byte of the third, which the loader drops.
    bytes.resize(58 * 2 + 57);  // the third record lacks its last byte
    StarListLoad load = LoadStarRecords(bytes.data(), bytes.size(), kNoMagnitudeLimit, 32767);
    EXPECT_EQ(FileIndices(load), (std::vector<int>{0, 1}));
    FreeStarList(load.head);
}

TEST(LoadStarRecords, StopsAtTheLastRecordNumberA16BitIndexHolds) {
    // 32769 identical records of magnitude 5 with a cap of 32767 give exactly 32767 records,
    // numbered 0 through 32766.
    std::vector<unsigned char> bytes = RecordBytes(std::vector<FixtureObject>(32769, {1, 1, 5}));
    StarListLoad load = LoadStarRecords(bytes.data(), bytes.size(), kNoMagnitudeLimit, 32767);
    EXPECT_EQ(load.count, 32767);
    const StarRecord* last = load.head;
    while (last->next) last = last->next;
    EXPECT_EQ(last->fileIndex, 32766);
    FreeStarList(load.head);
}

TEST(StarFileRecord, DecodesEveryField) {
    // The decoder reads one 58-byte record into the fields in the order they were built: position,
    // magnitude, the two texts, then object and spectral type.
    std::vector<unsigned char> bytes =
        RecordBytes({{5.919f, 7.407f, 0.57f, "Orion", "Betelgeuse", "SV", "M2"}});
    StarFileRecord r;
    DecodeStarFileRecord(bytes.data(), r);
    EXPECT_EQ(r.rightAscension, 5.919f);
    EXPECT_EQ(r.declination, 7.407f);
    EXPECT_STREQ(r.constellation, "Orion");
    EXPECT_STREQ(r.name, "Betelgeuse");
    EXPECT_EQ(r.magnitude, 0.57f);
    EXPECT_STREQ(r.objectType, "SV");
    EXPECT_STREQ(r.spectralType, "M2");
}

TEST(StarFileRecord, CutsTextsThatFillTheirWholeField) {
    // With no zero byte anywhere, each text is cut at its field width (16, 20, 2 and 2
    // characters), so every decoded field still ends in a terminator.
    std::vector<unsigned char> bytes(58, 'x');  // no terminating zeros at all
    StarFileRecord r;
    DecodeStarFileRecord(bytes.data(), r);
    EXPECT_EQ(std::strlen(r.constellation), 16u);
    EXPECT_EQ(std::strlen(r.name), 20u);
    EXPECT_EQ(std::strlen(r.objectType), 2u);
    EXPECT_EQ(std::strlen(r.spectralType), 2u);
}

TEST(StarFileRevision, NeedsFourBytes) {
    // A file with no records is just the header; the revision is the float in its first four
    // bytes, and fewer than four bytes makes the read fail.
    std::vector<unsigned char> bytes = StarFileBytes(5.3f, {});
    float revision = 0;
    EXPECT_TRUE(ReadStarFileRevision(bytes.data(), bytes.size(), revision));
    EXPECT_EQ(revision, 5.3f);
    EXPECT_FALSE(ReadStarFileRevision(bytes.data(), 3, revision));
}

TEST(ObjectTypeName, NamesTheCodesAndEchoesUnknownOnes) {
    // Known codes, including the one-letter "N", map to their display text; an unknown code, the
    // empty string and an unmatched "S" come back unchanged.
    const char* cases[][2] = {
        {"SS", "Star"},           {"GP", "Sphereical Galaxy"}, {"SD", "Double Star"},
        {"ND", "Diffused Nebula"}, {"GE", "Eliptical Cluster"}, {"GY", "Yound Galaxy"},
        {"N", "Nova"},             {"SN", "Super Nova Remnant"}, {"QS", "Quasar"},
        {"ZZ", "ZZ"},              {"", ""},                     {"S", "S"},
    };
    for (const auto& c : cases) EXPECT_STREQ(ObjectTypeName(c[0]), c[1]) << c[0];
}

}  // namespace
