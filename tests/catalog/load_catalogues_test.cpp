// LoadCatalogues on the title screen: progress lines, beeps, the pause, the
// revision check, and reading records back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/comet_file.h"
#include "catalog/starfile.h"
#include "catalog_fixture.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"

using namespace catalog_test;

namespace {

// Sirius (-1.44) is the brightest and M31 (4.36) the dimmest. Only M31 is dimmer than the limit of
// 1.0 used further down.
const std::vector<FixtureObject> kObjects = {
    {6.75f, -16.7f, -1.44f, "Canis Major", "Sirius", "SS", "A0"},
    {18.6f, 38.8f, 0.03f, "Lyra", "Vega", "SS", "A0"},
    {0.7f, 41.2f, 4.36f, "Andromeda", "M31", "GS", ""},
};
// SetUp writes these two lines before every test, so cometCount is 2 after each load.
const char* kComets = "P 1986.144 171.07 58.93 75.55 17.87 0.9665 162.19 Halley\n"
                      "C 2020.5 0.3 100 250 129.04 NEOWISE\n";

struct Box {
    // The box starts inside out, so the first matching pixel sets all four edges. right stays -1
    // only when nothing matched.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// The pixels of a colour (any non-zero colour when colour is -1) between two rows.
Box PixelsOf(int colour, int fromRow = 0, int toRow = 1 << 30) {
    Box b;
    // The framebuffer holds one byte per pixel, row after row, w bytes to a row.
    const std::uint8_t* fb = platform::Framebuffer();
    int w = platform::ScreenWidth(), h = platform::ScreenHeight();
    // Rows are clipped to the screen, and toRow is excluded.
    for (int y = std::max(fromRow, 0); y < std::min(toRow, h); ++y)
        for (int x = 0; x < w; ++x) {
            int p = fb[y * w + x];
            // With -1, any non-zero pixel matches; otherwise only that exact colour does.
            if (colour == -1 ? p == 0 : p != colour) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

bool Shown(const std::string& text) {
    // A text counts only on a whole-string match, so "3 Objects Loaded" does not match "13 Objects
    // Loaded".
    for (const char* t : platform::ShownTexts())
        if (text == t) return true;
    return false;
}

class LoadCataloguesTest : public ::testing::Test {
protected:
    void Start(ForcedMode mode) {
        // The mode is stored in startOptions before StartGraphics runs, and a non-zero return
        // fails the test at once.
        startOptions.forcedGraphicsMode = mode;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    }
    StarRecord* Load(const std::string& starPath, int quick = 1, double limit = kNoMagnitudeLimit,
                     int maxStars = 32767) {
        // The list is kept in list_ so TearDown frees it, and the object count lands in count_. By
        // default the call uses a quick start, no magnitude limit and at most 32767 stars.
        list_ = LoadCatalogues(cometPath_.c_str(), starPath.c_str(), count_, quick, limit, maxStars);
        return list_;
    }
    void SetUp() override {
        cometPath_ = WriteText("cometfil", kComets);
        Start(ForcedMode::Vga);
    }
    // The comet globals and startOptions are reset so the next test starts without this one's
    // comets or forced mode.
    void TearDown() override {
        FreeStarList(list_);
        FreeCometList(cometList);
        cometList = nullptr;
        cometCount = 0;
        CloseGraphics();
        startOptions = StartOptions{};
    }
    CatalogBackend backend;
    std::string cometPath_;
    StarRecord* list_ = nullptr;
    // The count starts at -1, so a load that never writes it would fail the count checks.
    int count_ = -1;
};

TEST_F(LoadCataloguesTest, LoadsCometsAndObjectsAndReportsThemOnTheTitleScreen) {
    Load(WriteFile("starfile", StarFileBytes(5.3f, kObjects)));
    EXPECT_EQ(count_, 3);
    EXPECT_EQ(cometCount, 2);
    ASSERT_NE(list_, nullptr);
    std::vector<int> indices;
    // The list starts with a head node, so records begin at list_->next, in file order.
    for (StarRecord* s = list_->next; s; s = s->next) indices.push_back(s->fileIndex);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(LoadedMagnitudeRange().brightest, -1.44f);
    EXPECT_FLOAT_EQ(LoadedMagnitudeRange().dimmest, 4.36f);
    EXPECT_TRUE(Shown("Reading STARFILE. (Rev 5.3)"));
    EXPECT_TRUE(Shown("2 Comets Loaded"));
    EXPECT_TRUE(Shown("3 Objects Loaded"));
    EXPECT_TRUE(backend.tones.empty());
}

TEST_F(LoadCataloguesTest, PlacesTheProgressLinesOnTheVgaTitleScreen) {
    Load(WriteFile("starfile", StarFileBytes(5.3f, kObjects)));
    // On VGA, 479/3*2 is 318, so the reading line's top is near 313. The comets line is searched
    // only above row 318 and ends near 308. The objects line is searched from row 318 down and
    // starts near 479/4*3 - 15 = 342.
    const int maxX = 639, maxY = 479;
    // Reading line, colour 11, top at maxY/3*2 - 5.
    Box reading = PixelsOf(11);
    ASSERT_FALSE(reading.Empty());
    EXPECT_NEAR(reading.top, maxY / 3 * 2 - 5, 3);
    EXPECT_NEAR((reading.left + reading.right) / 2, maxX / 2, 3);
    // Comets line, colour 10, bottom at maxY/3*2 - 10, just above it.
    Box comets = PixelsOf(10, 0, maxY / 3 * 2);
    ASSERT_FALSE(comets.Empty());
    EXPECT_NEAR(comets.bottom, maxY / 3 * 2 - 10, 3);
    EXPECT_LE(comets.bottom, maxY / 3 * 2 - 10);
    EXPECT_NEAR((comets.left + comets.right) / 2, maxX / 2, 3);
    // Objects line, colour 10, top at maxY/4*3 - 15, lower on the screen.
    Box objects = PixelsOf(10, maxY / 3 * 2);
    ASSERT_FALSE(objects.Empty());
    EXPECT_NEAR(objects.top, maxY / 4 * 3 - 15, 3);
    EXPECT_GE(objects.top, maxY / 4 * 3 - 15);
    EXPECT_NEAR((objects.left + objects.right) / 2, maxX / 2, 3);
}

TEST_F(LoadCataloguesTest, MissingStarFileIsReportedWithFiveBeepsAndLoadsNothing) {
    struct Case {
        ForcedMode mode;
        int maxX, maxY, yShift;
    } cases[] = {{ForcedMode::Vga, 639, 479, 0}, {ForcedMode::Cga, 319, 199, -15}};
    // A directory of that name is not found either (no revision read from it).
    const std::string directory = TempFile("starfile-directory");
    std::filesystem::create_directories(directory);
    // Every pass runs both screen modes with both a missing path and a directory. On CGA the
    // line's top is 199/3*2 - 15 = 117.
    for (const Case& c : cases)
    for (const std::string& path : {TempFile("no-such-starfile"), directory}) {
        SCOPED_TRACE(c.maxX);
        SCOPED_TRACE(path);
        Start(c.mode);
        // Tones and the list are cleared each pass, because Load replaces list_.
        backend.tones.clear();
        FreeStarList(list_);
        Load(path);
        // Even with no star file, a head node comes back with nothing after it.
        ASSERT_NE(list_, nullptr);
        EXPECT_EQ(list_->next, nullptr);
        EXPECT_EQ(count_, 0);
        EXPECT_EQ(cometCount, 2);  // the comets load all the same
        EXPECT_TRUE(Shown("STARFILE. not found"));
        EXPECT_FALSE(Shown("0 Objects Loaded"));
        EXPECT_EQ(backend.Notes(), 15);  // five beeps of three notes
        // Any lit pixel counts here, so the top found being at or below the expected row means
        // nothing is drawn above the message.
        Box line = PixelsOf(-1);
        ASSERT_FALSE(line.Empty());
        EXPECT_NEAR(line.top, c.maxY / 3 * 2 + c.yShift, 3);
        EXPECT_GE(line.top, c.maxY / 3 * 2 + c.yShift);
        EXPECT_NEAR((line.left + line.right) / 2, c.maxX / 2, 3);
    }
}

// A file far larger than the list can hold (sparse: its records read as
// zeros, magnitude 0) is read only as far as the records kept.
TEST_F(LoadCataloguesTest, AHugeFileIsReadOnlyUpToTheRecordsKept) {
    const std::string path = WriteFile("huge-starfile", StarFileBytes(5.3f, kObjects));
    // The file grows to 8 GiB (8 << 30 bytes) of zeros after the three real records.
    std::filesystem::resize_file(path, std::uintmax_t(8) << 30);
    Load(path);
    std::filesystem::remove(path);
    EXPECT_EQ(count_, kMaxStarFileRecords);
    EXPECT_TRUE(backend.tones.empty()) << "no out-of-memory beeps";
}

TEST_F(LoadCataloguesTest, AHeaderOnlyFileLoadsNoObjects) {
    // The range is reset first. An empty file then leaves it at brightest 99 and dimmest -99,
    // since no record narrowed it.
    LoadedMagnitudeRange() = LoadedMagnitudes{};
    Load(WriteFile("starfile", StarFileBytes(5.3f, {})));
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(list_->next, nullptr);
    EXPECT_TRUE(Shown("0 Objects Loaded"));
    EXPECT_EQ(LoadedMagnitudeRange().brightest, 99.0);
    EXPECT_EQ(LoadedMagnitudeRange().dimmest, -99.0);
}

TEST_F(LoadCataloguesTest, AGivenMagnitudeLimitShowsInTheReadingLine) {
    // With a limit of 1.0 only M31 (4.36) stays, so the one record kept has file index 2. Revision
    // 1000.0 prints with one decimal in the reading line.
    Load(WriteFile("starfile", StarFileBytes(1000.0f, kObjects)), 1, 1.0);
    EXPECT_TRUE(Shown("Reading STARFILE. > 1.00 (Rev 1000.0)"));
    EXPECT_TRUE(Shown("1 Objects Loaded"));
    EXPECT_EQ(count_, 1);
    EXPECT_EQ(list_->next->fileIndex, 2);
}

TEST_F(LoadCataloguesTest, PausesThreeSecondsUnlessQuickStart) {
    std::string there = WriteFile("starfile", StarFileBytes(5.3f, kObjects));
    for (bool starFileThere : {true, false}) {
        SCOPED_TRACE(starFileThere ? "star file there" : "star file missing");
        // The sleep totals are indexed by the quick flag. Only with the file present must a quick
        // start sleep nothing at all; when it is missing, only the 3000 ms difference is checked.
        int sleptMs[2] = {};
        for (int quick : {0, 1}) {
            FreeStarList(list_);
            backend.sleeps.clear();
            Load(starFileThere ? there : TempFile("no-such-starfile"), quick);
            for (int ms : backend.sleeps) sleptMs[quick] += ms;
        }
        EXPECT_EQ(sleptMs[0] - sleptMs[1], 3000);
        if (starFileThere) {
            EXPECT_EQ(sleptMs[1], 0);
        }
    }
}

TEST_F(LoadCataloguesTest, ReadsSingleRecordsBack) {
    std::string path = WriteFile("starfile", StarFileBytes(5.3f, kObjects));
    Load(path);
    StarFileRecord r;
    ASSERT_EQ(ReadStarFileRecord(1, r), 0);
    EXPECT_STREQ(r.name, "Vega");
    EXPECT_STREQ(r.constellation, "Lyra");
    EXPECT_EQ(r.magnitude, 0.03f);
    ASSERT_EQ(ReadStarFileRecord(2, r), 0);
    EXPECT_STREQ(r.name, "M31");
    EXPECT_STREQ(r.objectType, "GS");
    // Indices are zero-based. 3 is one past the last record, and -1 and 40000 are out of range;
    // each failure returns -1 and leaves r as it was.
    for (int n : {3, -1, 40000}) EXPECT_EQ(ReadStarFileRecord(n, r), -1) << n;
    EXPECT_STREQ(r.name, "M31");  // left untouched
    std::remove(path.c_str());
    // Once the file is gone, even index 0 fails.
    EXPECT_EQ(ReadStarFileRecord(0, r), -1);
}

TEST_F(LoadCataloguesTest, ReaderGivesEveryWholeRecordInFileOrder) {
    std::vector<unsigned char> bytes = StarFileBytes(5.3f, kObjects);
    // 20 bytes are less than one 58-byte record, so the reader must stop after M31.
    bytes.insert(bytes.end(), 20, 0x41);  // a trailing partial record
    std::string path = WriteFile("starfile", bytes);
    Load(path);
    StarFileReader reader;
    ASSERT_TRUE(OpenStarFileReader(reader));
    std::vector<std::string> names;
    StarFileRecord r, single;
    while (ReadNextStarFileRecord(reader, r) == 0) {
        // reader.next already points one past the record just read, hence the - 1 to read the same
        // record at random.
        ASSERT_EQ(ReadStarFileRecord(reader.next - 1, single), 0);
        EXPECT_EQ(std::string(r.constellation) + r.objectType + r.spectralType,
                  std::string(single.constellation) + single.objectType + single.spectralType);
        EXPECT_EQ(r.rightAscension, single.rightAscension);
        names.push_back(r.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Sirius", "Vega", "M31"}));
    EXPECT_EQ(reader.next, 3);
    EXPECT_EQ(ReadNextStarFileRecord(reader, r), -1);
    EXPECT_STREQ(r.name, "M31");  // left untouched
    std::remove(path.c_str());
    // A reader that failed to open also returns -1 from every read.
    EXPECT_FALSE(OpenStarFileReader(reader));
    EXPECT_EQ(ReadNextStarFileRecord(reader, r), -1);
}

class RevisionCheck : public LoadCataloguesTest {};

TEST_F(RevisionCheck, OutOfRangeRevisionsEndTheProgramWithStatus999) {
    struct Case {
        std::vector<unsigned char> bytes;
        const char* shown;  // "Your version" as printed
    } cases[] = {
        {StarFileBytes(5.29f, kObjects), "5.29"},
        {StarFileBytes(1000.1f, kObjects), "1000.10"},
        {StarFileBytes(-1.0f, {}), "-1.00"},
        {{0x9a, 0x99}, "0.00"},  // too short to hold a revision
        {{}, "0.00"},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string path = WriteFile("bad-starfile-" + std::to_string(i++), c.bytes);
        // The pattern allows any text between the message and the note count that CatalogBackend
        // prints as the process ends.
        std::string expected = path + " NOT compatible with this version\nYour version:" + c.shown +
                               "  You need:5.30\n(.|\n)*\\[notes sounded: 15\\]";
        // -999 as the system sees it: its low 8 bits.
        EXPECT_EXIT(Load(path), ::testing::ExitedWithCode(-999 & 0xFF), expected) << c.shown;
    }
}

TEST_F(RevisionCheck, RevisionsFrom53To1000AreAccepted) {
    // Both ends of the range, 5.3 and 1000.0, must load all three objects.
    for (float revision : {5.3f, 5.31f, 14.11f, 1000.0f}) {
        FreeStarList(list_);
        Load(WriteFile("starfile", StarFileBytes(revision, kObjects)));
        EXPECT_EQ(count_, 3) << revision;
    }
}

}  // namespace
