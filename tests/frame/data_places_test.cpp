/*
 * Tests FindDataPlaces, which takes a null-terminated environment array and a PlaceSearch and
 * returns where the star data, the menu settings and the printout go, and whether they were found.
 * The tests show the order it follows: VELARA first, then a current directory holding starfile,
 * then the checkout's data for a program in the build tree, then share/velara beside the program's
 * folder, then the system folder. Settings and printouts of an installed program go to the user's
 * XDG folders. Each test runs in its own temporary tree, with an empty current directory.
 */
#include "frame/data_places.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/records.h"
#include "platform/printer.h"

namespace fs = std::filesystem;

namespace {

// A small world: a checkout with its build tree, an installed prefix, a
// system data folder, and a folder with no data at all.
class DataPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder per test: ctest runs them side by side.
        root_ = fs::path(::testing::TempDir()) /
                ("velara_places_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left, for example one that stopped before TearDown,
        // so every test starts from the same tree.
        fs::remove_all(root_);
        // bare/bin has no share/velara beside it, which sends the search on to the system folder;
        // nowhere stays empty and serves as the current directory.
        for (const char* dir : {"checkout/data", "checkout/build/app", "prefix/bin", "prefix/share/velara",
                                "bare/bin", "system", "nowhere"})
            fs::create_directories(root_ / dir);
        // Only these three folders hold a starfile, so the build tree and bare have none of their
        // own.
        for (const char* data : {"checkout/data", "prefix/share/velara", "system"})
            std::ofstream(root_ / data / "starfile") << "stars";
        search_.buildProgramsDirectory = (root_ / "checkout/build/app").string();
        // Only this path keeps a trailing slash, yet every found dataDirectory ends in one
        // (At("system/") from a system path without it), so the function adds the slash where it
        // is missing.
        search_.sourceDataDirectory = (root_ / "checkout/data/").string();
        search_.systemDataDirectory = (root_ / "system").string();
        // The current directory holds no star file unless a test says so.
        saved_ = fs::current_path();
        // The current directory is process-wide, so TearDown puts it back before removing the
        // tree, and later tests see the original.
        fs::current_path(root_ / "nowhere");
    }
    void TearDown() override {
        fs::current_path(saved_);
        fs::remove_all(root_);
    }

    // env is taken by value so its strings stay alive and writable for the call, and the pointers
    // from data() stay valid. An empty executable stays empty instead of becoming root_; one table
    // case uses it for an unknown program path.
    DataPlaces Find(const std::string& executable, std::vector<std::string> env) {
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        search_.executable = executable.empty() ? "" : (root_ / executable).string();
        return FindDataPlaces(envp.data(), search_);
    }
    std::string At(const char* relative) const { return (root_ / relative).string(); }

    fs::path root_, saved_;
    PlaceSearch search_;
};

// found is true although /sky is never created, so VELARA is taken without looking for a star
// file, and no folders are to be made.
TEST_F(DataPlacesTest, VelaraNamesOneFolderForEverything) {
    // Wherever the program is, and whatever the user folders say.
    const DataPlaces places = Find("prefix/bin/velara", {"HOME=/home/u", "VELARA=/sky", "XDG_CONFIG_HOME=/c"});
    EXPECT_EQ(places.dataDirectory, "/sky/");
    EXPECT_EQ(places.menuSavePath, "/sky/menu.sav");
    EXPECT_EQ(places.printerPath, "/sky/velara.prn");
    EXPECT_FALSE(places.makeFolders);
    EXPECT_TRUE(places.found);
}

// An empty dataDirectory leaves every path relative to the current directory.
TEST_F(DataPlacesTest, ACurrentDirectoryWithTheStarFileWins) {
    std::ofstream("starfile") << "stars";
    const DataPlaces places = Find("prefix/bin/velara", {"HOME=/home/u"});
    EXPECT_EQ(places.dataDirectory, "");
    EXPECT_EQ(places.menuSavePath, "menu.sav");
    EXPECT_EQ(places.printerPath, "velara.prn");
    EXPECT_FALSE(places.makeFolders);
}

// The program sits in buildProgramsDirectory, so the data comes from sourceDataDirectory as given,
// slash included.
TEST_F(DataPlacesTest, TheBuildTreesProgramsUseTheCheckoutsDataFolder) {
    const DataPlaces places = Find("checkout/build/app/velara", {"HOME=/home/u"});
    EXPECT_EQ(places.dataDirectory, At("checkout/data/"));
    EXPECT_EQ(places.menuSavePath, At("checkout/data/menu.sav"));
    EXPECT_EQ(places.printerPath, At("checkout/data/velara.prn"));
    EXPECT_FALSE(places.makeFolders);
}

// Settings use XDG_CONFIG_HOME or else HOME/.config, and printouts XDG_DATA_HOME or else
// HOME/.local/share. Trailing slashes do not double: "/d/" gives "/d/velara/velara.prn". An empty
// value falls back like a relative one.
TEST_F(DataPlacesTest, InstalledDataWithSettingsAndPrintoutsInTheUsersFolders) {
    const struct {
        const char* executable;
        std::vector<std::string> env;
        std::string data, settings, printer;
    } cases[] = {
        {"prefix/bin/velara", {"HOME=/home/u"}, At("prefix/share/velara/"), "/home/u/.config/velara/menu.sav",
         "/home/u/.local/share/velara/velara.prn"},
        // The model's entry does not stand for VELARA.
        {"prefix/bin/velara", {"VELARA_MODEL=precise", "HOME=/home/u"}, At("prefix/share/velara/"),
         "/home/u/.config/velara/menu.sav", "/home/u/.local/share/velara/velara.prn"},
        {"prefix/bin/velara", {"HOME=/home/u/", "XDG_CONFIG_HOME=/c", "XDG_DATA_HOME=/d/"}, At("prefix/share/velara/"),
         "/c/velara/menu.sav", "/d/velara/velara.prn"},
        // Relative XDG folders are ignored.
        {"prefix/bin/velara", {"HOME=/home/u", "XDG_CONFIG_HOME=c", "XDG_DATA_HOME="}, At("prefix/share/velara/"),
         "/home/u/.config/velara/menu.sav", "/home/u/.local/share/velara/velara.prn"},
        // No share/velara beside the program: the system's data folder.
        {"bare/bin/velara", {"HOME=/home/u"}, At("system/"), "/home/u/.config/velara/menu.sav",
         "/home/u/.local/share/velara/velara.prn"},
        {"", {"HOME=/home/u"}, At("system/"), "/home/u/.config/velara/menu.sav",
         "/home/u/.local/share/velara/velara.prn"},
        // No home known: the current directory, as the classic program.
        {"prefix/bin/velara", {}, At("prefix/share/velara/"), "menu.sav", "velara.prn"},
    };
    for (const auto& c : cases) {
        // The last environment entry is what tells the cases with the same program apart.
        SCOPED_TRACE(std::string(c.executable) + (c.env.empty() ? "" : " " + c.env.back()));
        const DataPlaces places = Find(c.executable, c.env);
        EXPECT_TRUE(places.found);
        EXPECT_EQ(places.dataDirectory, c.data);
        EXPECT_EQ(places.menuSavePath, c.settings);
        EXPECT_EQ(places.printerPath, c.printer);
        // Folders are to be made in every installed case, even with no home, where the files are
        // bare names.
        EXPECT_TRUE(places.makeFolders);
    }
}

// Without the system star file no place qualifies. The note names the places in the order they
// were tried, with share/velara beside bare/bin, and puts the caller's third argument before its
// newline.
TEST_F(DataPlacesTest, NothingFoundKeepsTheCurrentDirectoryAndSaysWhereItLooked) {
    fs::remove(root_ / "system/starfile");
    const DataPlaces places = Find("bare/bin/velara", {"HOME=/home/u"});
    EXPECT_FALSE(places.found);
    EXPECT_EQ(places.dataDirectory, "");
    EXPECT_EQ(places.menuSavePath, "menu.sav");
    EXPECT_EQ(DataNotFoundNote("velara", places, " or use --data DIR"),
              "velara: no star file in the current directory, " + At("bare/share/velara/") + " or " +
                  At("system/") + "; set VELARA to the folder of starfile and cometfil or use --data DIR\n");
}

// UseDataPlaces copies the paths into programState and the printer. The printout folder is made
// only when the first byte is flushed, not when the places are used.
TEST_F(DataPlacesTest, UsedPlacesMakeTheirFoldersAtTheFirstPrintedByte) {
    const DataPlaces places = Find("prefix/bin/velara", {"HOME=" + At("home")});
    UseDataPlaces(places);
    EXPECT_EQ(programState.starFilePath, At("prefix/share/velara/starfile"));
    EXPECT_EQ(programState.menuSavePath, At("home/.config/velara/menu.sav"));
    EXPECT_TRUE(programState.makeFolders);
    EXPECT_FALSE(fs::exists(At("home/.local/share/velara")));
    EXPECT_EQ(platform::PrinterSend('x'), 0x90);
    platform::FlushPrinter();
    EXPECT_EQ(fs::file_size(At("home/.local/share/velara/velara.prn")), 1u);
    // Resets the printer path and the global state so later tests do not inherit this test's
    // places.
    platform::SetPrinterPath("");
    programState = ProgramState{};
}

}  // namespace
