/*
 * Tests the menu settings file. StoreMenuFile writes a MenuParameters as thirty text lines, and
 * FetchMenuFile reads them back into an existing MenuParameters; both return a kMenuFile status
 * code. Each test works in a fresh temporary directory, and kDefaultFile with DefaultFileWith
 * builds files that differ from the defaults in chosen lines. The checks cover the place of each
 * field, the parsing of leading numbers and out-of-range integers, CR LF line ends, short and
 * overlong files and a missing file. They also cover saves that go through a temporary file:
 * writes that fail, a target that cannot be replaced, a symbolic link, a left-over temporary file
 * and kept permissions.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/records.h"
#include "frame/settings_file.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory per test, removed afterwards.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array; on
        // failure it returns null and the ASSERT ends SetUp.
        char pattern[] = "/tmp/velara-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "menu.sav").string();
    }
    // remove_all also takes the subdirectories and symbolic links some tests create inside the
    // directory.
    void TearDown() override { fs::remove_all(dir_); }

    std::string ReadAll() const
    {
        // Opening path_ follows a symbolic link, so the symlink test reads the target's new
        // content through the link.
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteAll(const std::string& text) const
    {
        // Binary mode writes "\r\n" line ends exactly as given; the stream truncates any earlier
        // content.
        std::ofstream out(path_, std::ios::binary);
        out << text;
    }

    fs::path dir_;
    std::string path_;
};

const char kDefaultFile[] =
    "1\n93.210\n45.050\n6\n180.000\n45.000\n0\n1\n1\n0\n1.750\n3.100\n4.200\n"
    "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n5\n0\n0\n0\n6\n30\n";

// The file of the defaults, with the lines replaced as given (1-based).
std::string DefaultFileWith(std::initializer_list<std::pair<int, const char*>> changes,
                            const char* lineEnd = "\n")
{
    // kDefaultFile is split at line feeds and rejoined with lineEnd. For example, {{1, "5"}} gives
    // "5\n93.210\n..." and the rest of the lines unchanged.
    std::istringstream in(kDefaultFile);
    std::string line, out;
    for (int number = 1; std::getline(in, line); ++number) {
        for (const auto& [which, text] : changes) {
            // Every change is checked against every line, so if a number appears twice the later
            // text wins; numbers outside 1 to 30 change nothing.
            if (which == number) line = text;
        }
        // The last line gets lineEnd too, so tests that need an unterminated last line remove the
        // final character themselves.
        out += line + lineEnd;
    }
    return out;
}

TEST_F(SettingsFileTest, SavingTheDefaultsWritesTheThirtyDefaultLines)
{
    // A default MenuParameters must write exactly kDefaultFile, byte for byte.
    ASSERT_EQ(StoreMenuFile(path_, MenuParameters{}), kMenuFileOk);
    EXPECT_EQ(ReadAll(), kDefaultFile);
    // Only menu.sav is left: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, EveryStoredFieldComesBackInItsPlace)
{
    // Every stored field gets a value different from its default, and the body flags alternate 0
    // and 1, so a field read into the wrong place shows up.
    MenuParameters saved;
    saved.menuBackground = 4;
    saved.longitude = -122.417;
    saved.latitude = 37.775;
    saved.timeZone = 8;
    saved.viewAzimuth = 45.0;
    saved.zenithViewAngle = 30.5;
    saved.trails = 1;
    saved.displayStars = 0;
    saved.displayComets = 0;
    saved.enlargedStars = 1;
    saved.magnitudeCutoff1 = 2.0;
    saved.magnitudeCutoff2 = 3.5;
    saved.magnitudeCutoff3 = 5.25;
    for (int body = 0; body < kBodySlots; ++body) saved.showBody[body] = body % 2;
    saved.mapCenterRaHours = 23;
    saved.mapCenterRaMinutes = 15;
    saved.mapCenterDecDegrees = 41;
    saved.mapCenterDecMinutes = 16;
    saved.mapWidthRaHours = 2;
    saved.mapWidthRaMinutes = 45;
    ASSERT_EQ(StoreMenuFile(path_, saved), kMenuFileOk);

    MenuParameters read;
    // These four fields are not in the file; they start with values that differ from the defaults,
    // to show that a read keeps them, apart from updateMode.
    read.updateMode = 5;
    read.updateRate = 7;
    read.sizeObjectA = 12;
    read.mapCenterDecSign = '-';
    ASSERT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.menuBackground, 4);
    EXPECT_DOUBLE_EQ(read.longitude, -122.417);
    EXPECT_DOUBLE_EQ(read.latitude, 37.775);
    EXPECT_EQ(read.timeZone, 8);
    EXPECT_DOUBLE_EQ(read.viewAzimuth, 45.0);
    EXPECT_DOUBLE_EQ(read.zenithViewAngle, 30.5);
    EXPECT_EQ(read.trails, 1);
    EXPECT_EQ(read.displayStars, 0);
    EXPECT_EQ(read.displayComets, 0);
    EXPECT_EQ(read.enlargedStars, 1);
    EXPECT_DOUBLE_EQ(read.magnitudeCutoff1, 2.0);
    EXPECT_DOUBLE_EQ(read.magnitudeCutoff2, 3.5);
    EXPECT_DOUBLE_EQ(read.magnitudeCutoff3, 5.25);
    for (int body = 0; body < kBodySlots; ++body) EXPECT_EQ(read.showBody[body], body % 2);
    EXPECT_EQ(read.mapCenterRaHours, 23);
    EXPECT_EQ(read.mapCenterRaMinutes, 15);
    EXPECT_EQ(read.mapCenterDecDegrees, 41);
    EXPECT_EQ(read.mapCenterDecMinutes, 16);
    EXPECT_EQ(read.mapWidthRaHours, 2);
    EXPECT_EQ(read.mapWidthRaMinutes, 45);
    // Not in the file: kept, except the update mode, which a read resets.
    EXPECT_EQ(read.updateMode, 0);
    EXPECT_EQ(read.updateRate, 7);
    EXPECT_EQ(read.sizeObjectA, 12);
    EXPECT_EQ(read.mapCenterDecSign, '-');
}

TEST_F(SettingsFileTest, TheSunAndTheMoonComeBeforeMercury)
{
    WriteAll(DefaultFileWith({{14, "0"}, {15, "2"}, {16, "3"}, {24, "9"}}));
    MenuParameters read;
    ASSERT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.showBody[0], 0);   // Sun
    EXPECT_EQ(read.showBody[10], 2);  // Moon
    EXPECT_EQ(read.showBody[1], 3);   // Mercury
    EXPECT_EQ(read.showBody[9], 9);   // Pluto
}

TEST_F(SettingsFileTest, LinesAreReadAsLeadingNumbers)
{
    struct Case {
        const char* text;
        int trails;          // line 7, an integer
        double longitude;    // line 2, a real
    };
    // Each text goes into an integer line and a real line. An integer stops at the first
    // non-digit, so "12.5" gives 12 and "1e2" gives 1 while the real reads 100. Integers beyond
    // the 16-bit range come back as 32767 or -32768, while the real keeps 99999. Leading spaces
    // are skipped, and text with no leading decimal number, including "nan", "inf" and "0x1A",
    // reads as 0.
    const Case cases[] = {
        {"12.5", 12, 12.5},
        {"  -3xyz", -3, -3.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"99999", 32767, 99999.0},
        {"-99999", -32768, -99999.0},
        {"nan", 0, 0.0},
        {"inf", 0, 0.0},
        {"0x1A", 0, 0.0},
        {"1e2", 1, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAll(DefaultFileWith({{7, c.text}, {2, c.text}}));
        MenuParameters read;
        ASSERT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
        EXPECT_EQ(read.trails, c.trails);
        EXPECT_DOUBLE_EQ(read.longitude, c.longitude);
    }
}

TEST_F(SettingsFileTest, CarriageReturnLineEndsAreAccepted)
{
    WriteAll(DefaultFileWith({{1, "3"}, {2, "-10.250"}, {30, "15"}}, "\r\n"));
    MenuParameters read;
    ASSERT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.menuBackground, 3);
    EXPECT_DOUBLE_EQ(read.longitude, -10.25);
    EXPECT_EQ(read.mapWidthRaMinutes, 15);
}

TEST_F(SettingsFileTest, ExtraLinesAreIgnoredAndMissingLinesAreReported)
{
    WriteAll(DefaultFileWith({{1, "2"}}) + "7\n8\n");
    MenuParameters read;
    EXPECT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.menuBackground, 2);

    // 29 lines: the last field has no line.
    std::string shortFile = DefaultFileWith({{1, "2"}});
    shortFile.erase(shortFile.rfind("30\n"));
    WriteAll(shortFile);
    MenuParameters untouched;
    untouched.updateMode = 5;
    EXPECT_EQ(FetchMenuFile(path_, untouched), kMenuFileShort);
    EXPECT_EQ(untouched.menuBackground, 1);
    EXPECT_EQ(untouched.updateMode, 5);

    // The last line may lack its line feed.
    std::string unterminated = DefaultFileWith({{30, "45"}});
    unterminated.pop_back();
    WriteAll(unterminated);
    EXPECT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.mapWidthRaMinutes, 45);
}

TEST_F(SettingsFileTest, ALineLongerThan79CharactersReadsAsTwoLines)
{
    // The rest of an 80-character first line becomes the second value, and
    // every later value moves down one field.
    WriteAll(std::string(79, '1') + "3\n" + std::string(kDefaultFile).substr(2));
    MenuParameters read;
    ASSERT_EQ(FetchMenuFile(path_, read), kMenuFileOk);
    EXPECT_EQ(read.menuBackground, 32767);
    EXPECT_DOUBLE_EQ(read.longitude, 3.0);
    EXPECT_DOUBLE_EQ(read.latitude, 93.21);
}

TEST_F(SettingsFileTest, AMissingFileChangesNothing)
{
    MenuParameters read;
    read.updateMode = 5;
    read.menuBackground = 3;
    // A file that cannot be opened leaves every field as it was, updateMode included.
    EXPECT_EQ(FetchMenuFile(path_, read), kMenuFileCannotOpen);
    EXPECT_EQ(read.updateMode, 5);
    EXPECT_EQ(read.menuBackground, 3);
}

TEST_F(SettingsFileTest, RestoringKeepsTheDeclinationSignInMemory)
{
    MenuParameters settings;
    // The declination sign is not stored: after the restore the degrees come back as 20 from the
    // file, while the sign keeps the '+' set in memory.
    settings.mapCenterDecSign = '-';
    settings.mapCenterDecDegrees = 20;
    ASSERT_EQ(StoreMenuFile(path_, settings), kMenuFileOk);
    settings.mapCenterDecSign = '+';
    settings.mapCenterDecDegrees = 5;
    ASSERT_EQ(FetchMenuFile(path_, settings), kMenuFileOk);
    EXPECT_EQ(settings.mapCenterDecSign, '+');
    EXPECT_EQ(settings.mapCenterDecDegrees, 20);
}

TEST_F(SettingsFileTest, ASaveThatCannotCreateTheFileReportsIt)
{
    // The parent directory does not exist, so the file cannot be created.
    EXPECT_EQ(StoreMenuFile((dir_ / "no-such-dir" / "menu.sav").string(), MenuParameters{}),
              kMenuFileCannotOpen);
}

TEST_F(SettingsFileTest, ASaveWhoseDataDoNotReachTheDiskFailsAndKeepsTheOldFile)
{
    // The file starts with the defaults, so the test can show that it survives the failed save
    // unchanged.
    WriteAll(kDefaultFile);
    MenuParameters changed;
    changed.menuBackground = 5;

    // The file size limit stops the writes after a few bytes.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // An 8-byte soft RLIMIT_FSIZE makes writes past 8 bytes fail. Going over the limit also raises
    // SIGXFSZ, whose default action ends the process, so the signal is ignored during the save.
    // Both the limit and the handler are put back before the checks.
    small.rlim_cur = 8;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = StoreMenuFile(path_, changed);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    // The failure is reported, the old content is intact, and no temporary file is left beside it.
    EXPECT_EQ(result, kMenuFileWriteFailed);
    EXPECT_EQ(ReadAll(), kDefaultFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, ASaveThatCannotReplaceTheFileFailsAndLeavesNoTemporaryFile)
{
    fs::create_directory(path_);  // a directory named menu.sav cannot be replaced by a file
    EXPECT_EQ(StoreMenuFile(path_, MenuParameters{}), kMenuFileWriteFailed);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, ASaveThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    // path_ becomes a relative link, "store/settings", which resolves from the link's own
    // directory to a file inside a subdirectory.
    const fs::path store = dir_ / "store";
    fs::create_directory(store);
    const fs::path target = store / "settings";
    {
        std::ofstream out(target);
        out << "old\n";
    }
    // The target gets owner read and write only, so the test can show that the replaced file keeps
    // that mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("store/settings", path_);  // relative, as users make them

    MenuParameters changed;
    changed.menuBackground = 5;
    ASSERT_EQ(StoreMenuFile(path_, changed), kMenuFileOk);
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(ReadAll(), DefaultFileWith({{1, "5"}}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing else in either directory: the temporary file went beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, ASaveReusesALeftOverTemporaryFileAndKeepsTheMode)
{
    WriteAll(kDefaultFile);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        // A stray path_ + ".tmp" with partial content is present before the save; afterwards the
        // directory holds only menu.sav, and that file has the full defaults and its earlier mode.
        std::ofstream stray(path_ + ".tmp");  // left by a save that was killed
        stray << "half a file";
    }
    ASSERT_EQ(StoreMenuFile(path_, MenuParameters{}), kMenuFileOk);
    EXPECT_EQ(ReadAll(), kDefaultFile);
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
