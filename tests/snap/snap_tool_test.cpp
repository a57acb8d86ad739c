// velara-snap and velara-prn2png as a user runs them: the reports' tables and
// the displays' pictures against the program's own reviewed references, the
// settings file, and the refusals.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437_unicode.h"
#include "time/format.h"

namespace fs = std::filesystem;

namespace {

// Build-time paths: the tests' references, the bundled data, and a scratch folder where every
// output and capture of these tests lands.
const fs::path kTests = VELARA_TESTS_DIR;
const fs::path kData = VELARA_DATA_DIR;
const fs::path kWork = VELARA_WORK_DIR;

// The check instant: 1990-01-01 18:00 UT at the program's default place.
const std::vector<std::string> kCheckInstant = {"--at", "1990-01-01T18:00", "--utc", "--lat", "45.05",
                                                "--lon", "93.21", "--tz",  "6"};

// status stays -1 unless the tool ends by a normal exit; out and err hold the whole captured text.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Reads the file byte for byte; a missing file gives an empty string, so a tool that wrote nothing
// compares as "".
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A PNG's size and pixels as 8-bit RGB; empty when it cannot be read. The
// tool writes palette files and the runner RGB ones: pixels are compared.
struct Pixels {
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // The defaulted comparison checks width, height and every byte. Two unreadable files therefore
    // compare equal, which is why callers also check that rgb is not empty.
    bool operator==(const Pixels&) const = default;
};

Pixels ReadPixels(const fs::path& path) {
    Pixels p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure the default Pixels (zero size, no bytes) is returned.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
    // The format is set after the header is read and before the size is taken. PNG_IMAGE_SIZE
    // depends on it, and it makes palette and RGB files decode to the same three-bytes-a-pixel
    // layout.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, matching the buffer sized just above.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return p;
    p.width = image.width;
    p.height = image.height;
    p.rgb = std::move(rgb);
    return p;
}

// IHDR's colour type: 3 for a palette picture.
int ColourType(const fs::path& path) {
    // In the PNG layout the colour type sits at byte 25: an 8-byte signature, then IHDR's length,
    // type, width and height of 4 bytes each, then one bit-depth byte. A file too short to hold it
    // gives -1.
    const std::string bytes = ReadFile(path);
    return bytes.size() > 25 ? bytes[25] : -1;
}

// Where and with what environment a tool runs (by default the test's own).
struct ToolPlace {
    // An empty directory leaves the working folder as it is. With an environment given, the tool
    // sees only those entries, for example just HOME; nullopt passes on the test's whole
    // environment.
    fs::path directory;
    std::optional<std::vector<std::string>> environment;
};

// Runs a tool with the words; its output and errors are kept in files named
// after the test so that tests may run side by side.
ToolRun RunTool(const char* tool, const std::vector<std::string>& words, const ToolPlace& place = {}) {
    // Both capture files are named after the current test, so two calls in one test reuse them;
    // each call reads its files back before returning, so the next call's truncation loses
    // nothing.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path out = kWork / (name + ".out"), err = kWork / (name + ".err");
    const pid_t child = fork();
    if (child == 0) {
        // The child redirects its standard streams into the capture files, truncating them, before
        // exec, so the tool's output goes straight to disk.
        std::freopen(out.c_str(), "wb", stdout);
        std::freopen(err.c_str(), "wb", stderr);
        // Failing to enter the folder ends the child with 126, a status no case expects, instead
        // of running the tool in the wrong place.
        if (!place.directory.empty() && chdir(place.directory.c_str()) != 0) _exit(126);
        // argv[0] is the tool's path; the strings stay alive because the child execs or exits
        // without returning.
        std::vector<char*> argv{const_cast<char*>(tool)};
        for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        if (place.environment) {
            std::vector<char*> envp;
            for (const std::string& e : *place.environment) envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            execve(tool, argv.data(), envp.data());
        } else {
            execv(tool, argv.data());
        }
        // Reached only when exec fails. _exit skips the test framework's exit handlers, which
        // would otherwise run a second time in the child.
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    // Fork or wait failure, or an end by signal, leaves status at -1, so no expected exit code can
    // match by accident.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

ToolRun Snap(std::vector<std::string> words) {
    // The bundled data folder is appended after the caller's words, so every run reads the same
    // data whatever the environment; tests needing another folder call RunTool instead.
    words.insert(words.end(), {"--data", kData.string()});
    return RunTool(VELARA_SNAP, words);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, and a final newline does not add an empty last line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text part of a screen capture, from its first line with text to the
// last one before the update prompt.
std::string ScreenTable(const std::string& capture) {
    std::vector<std::string> lines = Lines(capture);
    std::size_t end = 0;
    while (end < lines.size() && lines[end].rfind("Press any Key", 0) != 0) ++end;
    std::size_t begin = 0;
    while (begin < end && lines[begin].empty()) ++begin;
    while (end > begin && lines[end - 1].empty()) --end;
    std::string table;
    // Each kept line gets its newline back, so the result matches tool output that ends in a
    // newline.
    for (std::size_t i = begin; i < end; ++i) table += lines[i] + "\n";
    return table;
}

std::string Utf8(const char* cp437) {
    std::string text;
    // The cast keeps bytes above 127 from going negative before each code-page byte is mapped to
    // its UTF-8 form, matching the console text the tool writes.
    for (; *cp437; ++cp437) text += platform::Cp437ToUtf8(static_cast<std::uint8_t>(*cp437));
    return text;
}

std::string Fixed(const char* format, double value) {
    char text[32];
    // Longer results are cut to 31 characters; the "%6.2f" values used here are far shorter.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(csv)) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        // Fields are split on commas with no quoting. getline yields no field after a trailing
        // comma, so "a,," gives "a" and "" and then the next line adds the third, empty field.
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        // An empty line gives an empty row, since getline fails at once.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

TEST(SnapTool, ReportsPrintTheProgramsTablesForTheInstant) {
    // The program's own screens at the same instant, from the main menu.
    const fs::path screens = kTests / "reports/e2e/expected/reports_new_year";
    const struct {
        const char* view;
        const char* screen;
    } cases[] = {{"positions", "positions.txt"}, {"distances", "distances.txt"}, {"riseset", "rise_set.txt"}};
    for (const auto& c : cases) {
        std::vector<std::string> words = {c.view};
        words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());
        const ToolRun run = Snap(words);
        EXPECT_EQ(run.status, 0) << c.view << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.view;
        EXPECT_EQ(run.out, ScreenTable(ReadFile(screens / c.screen))) << c.view;
    }
}

TEST(SnapTool, PositionRowsAreTheReferenceRows) {
    std::vector<std::string> words = {"positions"};
    words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());
    const ToolRun run = Snap(words);
    ASSERT_EQ(run.status, 0) << run.err;
    // The unit test's reference of the same instant (stepped by seconds, so
    // its header differs): the rows from the column heads on are the same.
    std::vector<std::string> want = Lines(ReadFile(kTests / "reports/reference/positions_1990-01-01.txt"));
    std::vector<std::string> got = Lines(run.out);
    // Rows start at the first line beginning "Body" and stop at the prompt, with blank lines
    // dropped, so the differing headers above are left out.
    auto rowsFrom = [](const std::vector<std::string>& lines) {
        std::vector<std::string> rows;
        bool inTable = false;
        for (const std::string& line : lines) {
            if (line.rfind("Body", 0) == 0) inTable = true;
            if (line.rfind("Press any Key", 0) == 0) break;
            if (inTable && !line.empty()) rows.push_back(line);
        }
        return rows;
    };
    ASSERT_EQ(rowsFrom(got).size(), 12u);  // heads, rule and ten bodies
    EXPECT_EQ(rowsFrom(got), rowsFrom(want));
}

TEST(SnapTool, CsvHasTheTablesNumbersUnrounded) {
    std::vector<std::string> words = {"positions", "--csv"};
    words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());
    const ToolRun csv = Snap(words);
    // Removing "--csv" (element 1) gives the same request in text form for comparison.
    words.erase(words.begin() + 1);
    const ToolRun text = Snap(words);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 11u);  // the column names and ten bodies
    EXPECT_EQ(rows[0][0], "body");
    const std::vector<std::string> lines = Lines(text.out);
    const char* const bodies[10] = {"Sun",    "Mercury", "Venus",   "Mars",  "Jupiter",
                                    "Saturn", "Uranus",  "Neptune", "Pluto", "Moon"};
    for (int i = 0; i < 10; ++i) {
        const auto& row = rows[i + 1];
        ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(row[0], bodies[i]);
        // The text row of the same body shows the same numbers, rounded.
        const std::string& line = lines.at(lines.size() - 10 + i);
        char ra[32], dec[32];
        // The CSV numbers are formatted with the program's own RA and degree formatters, then
        // converted to UTF-8, so each must appear in the text row exactly as the console shows it.
        FormatRaHoursMinutes(ra, sizeof ra, std::stod(row[1]));
        FormatDegreesMinutes(dec, sizeof dec, std::stod(row[2]));
        // The console shows the hours with a leading zero where this has a blank.
        const std::string hours = Utf8(ra[0] == ' ' ? ra + 1 : ra);
        for (const std::string& shown : std::vector<std::string>{hours, Utf8(dec), Fixed("%6.2f", std::stod(row[3])),
                                          Fixed("%6.2f", std::stod(row[4]))}) {
            EXPECT_NE(line.find(shown), std::string::npos) << bodies[i] << ": " << shown << " not in " << line;
        }
        // More than 8 characters shows the value was not rounded to the two decimals of the text
        // row.
        EXPECT_GT(row[3].size(), 8u) << "unrounded: " << row[3];
    }
}

TEST(SnapTool, CsvOfDistancesAndRiseSet) {
    std::vector<std::string> words = {"distances", "--csv"};
    words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());
    const auto distances = CsvRows(Snap(words).out);
    // Row 0 holds the column names, so rows 1 to 10 run from the Sun to Pluto, with the Earth at
    // row 4.
    ASSERT_EQ(distances.size(), 11u);  // Sun to Pluto with the Earth; no Moon
    EXPECT_EQ(distances[4][0], "Earth");
    EXPECT_EQ(distances[10][0], "Pluto");
    EXPECT_EQ(std::stod(distances[1][1]), 0.0);                 // the Sun from the Sun
    EXPECT_NEAR(std::stod(distances[1][2]), 0.983, 0.0005);     // the Sun from the Earth
    EXPECT_EQ(std::stod(distances[4][2]), 0.0);                 // the Earth from the Earth
    EXPECT_NEAR(std::stod(distances[2][1]), 0.309, 0.0005);     // Mercury
    EXPECT_NEAR(std::stod(distances[6][2]), 4.177, 0.0005);     // Jupiter from the Earth
    // Column 4 must be exactly column 2 times 92.957, so both come from the same unrounded number.
    EXPECT_DOUBLE_EQ(std::stod(distances[6][4]), std::stod(distances[6][2]) * 92.957);

    words[0] = "riseset";
    const auto riseSet = CsvRows(Snap(words).out);
    ASSERT_EQ(riseSet.size(), 11u);
    const auto& sun = riseSet[1];
    ASSERT_EQ(sun.size(), 7u);
    EXPECT_EQ(sun[0], "Sun");
    EXPECT_EQ(std::stod(sun[1]), 180.0);
    EXPECT_NEAR(std::stod(sun[2]), -26.7, 0.05);
    EXPECT_NEAR(std::stod(sun[3]), 7 + 51.0 / 60, 0.5 / 60);   // rises 7:51
    EXPECT_NEAR(std::stod(sun[4]), 16 + 33.0 / 60, 0.5 / 60);  // sets 16:33
    EXPECT_EQ(sun[5], "1");
    // Column 6 must be the set hour minus the rise hour, for example 16:33 - 7:51 = 8.7 hours for
    // the Sun.
    EXPECT_NEAR(std::stod(sun[6]), std::stod(sun[4]) - std::stod(sun[3]), 1e-12);
    EXPECT_EQ(riseSet[5][0], "Jupiter");
    EXPECT_EQ(riseSet[5][5], "0");  // below the horizon at noon
}

TEST(SnapTool, CsvLeavesRiseAndSetEmptyForACircumpolarBody) {
    // At 80 degrees north in late December the Sun never rises.
    const ToolRun run = Snap({"riseset", "--csv", "--at", "1990-12-21T12:00", "--lat", "80"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = CsvRows(run.out);
    ASSERT_GE(rows.size(), 2u);
    // Rise and set are empty fields and both later columns read 0; column 2 is compared with
    // itself, so its value goes unchecked.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Sun", "180", rows[1][2], "", "", "0", "0"}));
}

TEST(SnapTool, PicturesAreThoseOfTheProgram) {
    const std::vector<std::string> atNoon = {"--at", "1990-01-01T12:00"};
    const struct {
        std::vector<std::string> words;
        const char* reference;
    } cases[] = {
        {{"horizon"}, "e2e_sky/expected/horizon/horizon.png"},
        {{"horizon", "--trails", "21", "--step", "minutes:10"}, "e2e_sky/expected/trails/trails.png"},
        {{"zenith"}, "e2e_sky/expected/zenith/zenith.png"},
        {{"skymap"}, "e2e_sky/expected/sky_map/sky_map.png"},
        // The orbit scenarios stop the clock (seconds, rate 0) to hold the instant.
        {{"orbit-top", "--step", "seconds:0"}, "e2e_solar/expected/orbit_views/orbit_top.png"},
        {{"orbit-edge", "--step", "seconds:0"}, "e2e_solar/expected/orbit_views/orbit_edge.png"},
        {{"sizes"}, "e2e_solar/expected/size_views/size_earth_moon.png"},
        {{"sizes", "Sun:24"}, "e2e_solar/expected/size_views/size_sun_1986u8.png"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case writes to its own numbered file, so a failed run cannot leave an earlier
        // case's picture to be compared.
        const fs::path png = kWork / ("picture_" + std::to_string(++n) + ".png");
        std::vector<std::string> words = c.words;
        // Only the first case uses the full check instant and place; the rest give the local noon
        // time and keep the settings' place and zone.
        if (n == 1) {
            words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());
        } else {
            words.insert(words.end(), atNoon.begin(), atNoon.end());
        }
        words.insert(words.end(), {"-o", png.string()});
        const ToolRun run = Snap(words);
        ASSERT_EQ(run.status, 0) << c.reference << ": " << run.err;
        const Pixels got = ReadPixels(png);
        EXPECT_FALSE(got.rgb.empty()) << png;
        EXPECT_TRUE(got == ReadPixels(kTests / c.reference)) << png << " differs from " << c.reference;
        // Colour type 3 means the tool wrote a palette picture, even though pixels are compared as
        // RGB.
        EXPECT_EQ(ColourType(png), 3) << png;
    }
}

TEST(SnapTool, OutlineDrawsTheFiguresOverTheSky) {
    const fs::path plain = kWork / "outline_off.png", outlined = kWork / "outline_on.png";
    ASSERT_EQ(Snap({"skymap", "--at", "1990-01-01T12:00", "-o", plain.string()}).status, 0);
    const ToolRun run = Snap({"skymap", "--at", "1990-01-01T12:00", "--outline", "-o", outlined.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The two files must differ in bytes; where the figures fall is not checked.
    EXPECT_NE(ReadFile(plain), ReadFile(outlined));
}

TEST(SnapTool, SettingsFileGivesTheDefaultsAndOptionsWin) {
    // A data directory whose settings face the Horizon north.
    const fs::path data = kWork / "data_facing_north";
    // A fresh data folder holds the star and comet files plus a settings file, so only the
    // settings differ from the bundled data.
    fs::create_directories(data);
    for (const char* file : {"starfile", "cometfil"})
        fs::copy_file(kData / file, data / file, fs::copy_options::overwrite_existing);
    fs::copy_file(kTests / "e2e_sky/horizon_turns.menu.sav", data / "menu.sav", fs::copy_options::overwrite_existing);
    const fs::path fromFile = kWork / "north_from_file.png", fromOption = kWork / "north_from_option.png",
                   south = kWork / "south_over_file.png";
    std::vector<std::string> words = {"horizon", "--data", data.string()};
    words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());

    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> all = words;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // RunTool is called directly because Snap would append the bundled --data after this folder's.
    ASSERT_EQ(RunTool(VELARA_SNAP, with({"-o", fromFile.string()})).status, 0);
    ASSERT_EQ(RunTool(VELARA_SNAP, with({"--view-dir", "S", "-o", south.string()})).status, 0);
    std::vector<std::string> defaults = {"horizon", "--view-dir", "N", "-o", fromOption.string()};
    defaults.insert(defaults.end(), kCheckInstant.begin(), kCheckInstant.end());
    ASSERT_EQ(Snap(defaults).status, 0);
    // With no --view-dir, the settings file must give the same picture as naming N explicitly with
    // the bundled data.
    EXPECT_EQ(ReadFile(fromFile), ReadFile(fromOption));
    // An explicit S overrides the settings file and must match the reference Horizon picture.
    EXPECT_TRUE(ReadPixels(south) == ReadPixels(kTests / "e2e_sky/expected/horizon/horizon.png"));

    fs::copy_file(kTests / "e2e/short_menu_sav.menu.sav", data / "menu.sav", fs::copy_options::overwrite_existing);
    const ToolRun shortFile = RunTool(VELARA_SNAP, with({"-o", fromFile.string()}));
    // A short settings file ends with status 1 and a message naming the shortfall.
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_NE(shortFile.err.find("fewer than 30 lines"), std::string::npos) << shortFile.err;
}

TEST(SnapTool, FindsTheBundledDataFromAnyFolderAndFailsWithoutIt) {
    // A user's folder with no data in it, and a home with no settings.
    const fs::path elsewhere = kWork / "a_users_folder", home = kWork / "an_empty_home";
    for (const fs::path& dir : {elsewhere, home}) {
        // Both folders are emptied first, so nothing left from an earlier run can supply data or
        // settings.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    const std::string homeEntry = "HOME=" + home.string();
    std::vector<std::string> words = {"horizon", "-o", (elsewhere / "x.png").string()};
    words.insert(words.end(), kCheckInstant.begin(), kCheckInstant.end());

    // The build tree's program finds the checkout's data without VELARA.
    const ToolRun found = RunTool(VELARA_SNAP, words, {elsewhere, std::vector<std::string>{homeEntry}});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(ReadPixels(elsewhere / "x.png"), ReadPixels(kTests / "e2e_sky/expected/horizon/horizon.png"));

    // A folder without the star file, named either way: status 1 and the
    // place named, never a starless picture.
    const std::string empty = elsewhere.string();
    const struct {
        std::vector<std::string> env;
        std::vector<std::string> extra;
    } cases[] = {
        {{homeEntry, "VELARA=" + empty}, {}},
        {{homeEntry}, {"--data", empty}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> all = words;
        all.insert(all.end(), c.extra.begin(), c.extra.end());
        // The earlier successful run's picture is removed first, so the check that none is written
        // tests this run.
        fs::remove(elsewhere / "x.png");
        const ToolRun run = RunTool(VELARA_SNAP, all, {elsewhere, c.env});
        EXPECT_EQ(run.status, 1) << c.env.back();
        EXPECT_NE(run.err.find(empty + "/starfile"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--data"), std::string::npos) << run.err;
        // Missing data gives status 1 and a single line naming the star file's path and the --data
        // option.
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_FALSE(fs::exists(elsewhere / "x.png"));
    }
}

TEST(SnapTool, TheProgramFindsTheBundledDataWithoutVelara) {
    // velara-script (a program of the build tree) started in a folder with no
    // data: the program information counts the stars it loaded.
    const fs::path elsewhere = kWork / "program_elsewhere";
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere / "out");
    const fs::path script = elsewhere / "start.script";
    // The script opens the information screen, saves its text to info.txt and then quits,
    // expecting exit status 0.
    std::ofstream(script) << "wait \"Select a Displays\"\nkeys i\nwait \"Program Information\"\n"
                             "text info.txt\nkeys <Esc>\nkeys <Esc>\nkeys y\nexpect-exit 0\n";
    const ToolRun run =
        RunTool(VELARA_SCRIPT, {"--out", (elsewhere / "out").string(), "--script", script.string(), "--", "-s"},
                {elsewhere, std::vector<std::string>{"HOME=" + elsewhere.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("no star file"), std::string::npos) << run.err;
    const std::string info = ReadFile(elsewhere / "out/info.txt");
    EXPECT_NE(info.find("Stars Loaded          :"), std::string::npos) << info;
    // A count starting with 0 would mean no stars were loaded, so that text must be absent.
    EXPECT_EQ(info.find("Stars Loaded          :0 "), std::string::npos) << info;
    EXPECT_EQ(info.find("Nothing Loaded"), std::string::npos) << info;
}

TEST(SnapTool, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
    // HOME is the only environment entry, so no display variable reaches the programs.
    const std::vector<std::string> noDisplay = {"HOME=" + kWork.string()};
    const struct {
        const char* program;
        const char* name;
        const char* helpStarts;
    } cases[] = {
        {VELARA_PROGRAM, "velara", "\nVELARA {-options}       where current options are:\n"},
        {VELARA_SNAP, "velara-snap", "usage: velara-snap VIEW"},
        {VELARA_PRN2PNG, "velara-prn2png", "usage: velara-prn2png FILE.prn"},
        {VELARA_SCRIPT, "velara-script", "usage: velara-script [--data DIR]"},
    };
    for (const auto& c : cases) {
        // An empty program path marks a program that was not built; its case is skipped.
        if (*c.program == '\0') continue;  // built without the window
        SCOPED_TRACE(c.name);
        const ToolRun help = RunTool(c.program, {"--help"}, {kWork, noDisplay});
        EXPECT_EQ(help.status, 0) << help.err;
        // The help text must begin with the given prefix, reach stdout and leave stderr empty,
        // with status 0.
        EXPECT_EQ(help.out.rfind(c.helpStarts, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");
        const ToolRun version = RunTool(c.program, {"--version"}, {kWork, noDisplay});
        EXPECT_EQ(version.status, 0);
        // The version answer is exactly the name, one space, the package version and a newline.
        EXPECT_EQ(version.out, std::string(c.name) + " " + VELARA_PACKAGE_VERSION + "\n");
    }
    // The program's usage whole, without the key prompt the usage screen waits at.
    const ToolRun help = RunTool(VELARA_PROGRAM, {"--help"}, {kWork, noDisplay});
    // The same guard as above applies, because the run is empty when the program was not built.
    if (*VELARA_PROGRAM != '\0') {
        EXPECT_NE(help.out.find("    P# -Number of Multi-strike passes when printing ( 1 <= # <= 1000 )\n"),
                  std::string::npos);
        EXPECT_EQ(help.out.find("Press any key"), std::string::npos);
        EXPECT_NE(help.out.find("\n*** NOTE ***:  OPTIONS ARE CASE SENSITIVE.\n"), std::string::npos);
    }
}

// Values that parse but fail the program's own range checks, and a --data folder that does not
// exist, end with status 2 and a one-line message on stderr, with nothing on stdout.
TEST(SnapTool, BadArgumentsAndSettingsEndWithStatusTwoAndOneLine) {
    const struct {
        std::vector<std::string> words;
        const char* says;
    } cases[] = {
        {{"sunset"}, "velara-snap: unknown view sunset"},
        {{"horizon", "--lat", "90"}, "velara-snap: Observers Latitude value is out of range"},
        {{"horizon", "--tz", "12"}, "velara-snap: Observers Time Zone value is out of range"},
        {{"zenith", "--angle", "89.5"}, "velara-snap: Zenith View Angle is out of range"},
        {{"horizon", "--step", "days:61"}, "velara-snap: Update Rate is out of range"},
        {{"horizon", "--data", "/nonexistent/velara"}, "velara-snap: --data /nonexistent/velara: no such"},
        {{"horizon", "--at", "8000-01-01T00:00"}, "velara-snap: Year Value is out of range ( 1901 <= year <= 2099 )"},
        {{"skymap", "--at", "2100-03-01T00:00"}, "velara-snap: Year Value is out of range"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = c.words;
        // An instant is added only where the case gives none, so the year cases keep their own.
        if (std::find(words.begin(), words.end(), "--at") == words.end())
            words.insert(words.end(), {"--at", "1990-01-01T12:00"});
        // An output file is named for every case, so the picture views are not refused for lacking
        // one.
        words.insert(words.end(), {"-o", (kWork / "refused.png").string()});
        const ToolRun run = RunTool(VELARA_SNAP, words);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Stepping by 60 years a frame takes the comets of the bundled file thousands
// of years from perihelion, where their solvers used to run for ever.
TEST(SnapTool, TrailsStepsFarFromTheSupportedYearsAndEnds) {
    const fs::path png = kWork / "far_trails.png";
    // The old picture is removed first, so its existence shows this run finished and wrote one.
    fs::remove(png);
    const ToolRun run = Snap({"horizon", "--at", "1990-01-01T21:00", "--trails", "90", "--step", "years:60",
                              "-o", png.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(png));
}

TEST(SnapTool, Prn2pngWritesOnePicturePerSheet) {
    const fs::path prn = kWork / "two_printouts.prn", page = kWork / "sheet.png";
    for (const fs::path& old : {page, kWork / "sheet-2.png", kWork / "sheet-3.png"}) fs::remove(old);
    {
        std::ofstream out(prn, std::ios::binary);
        // The same byte sequence is written twice; write() with sizeof - 1 drops the terminating
        // NUL and passes the embedded zero byte that << would stop at.
        const char stream[] = "\x1bL\x01\x00\x80\r\x0c\x1bL\x01\x00\x80\r\x0c";
        out.write(stream, sizeof stream - 1);
    }
    const ToolRun run = RunTool(VELARA_PRN2PNG, {prn.string(), "-o", page.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The first sheet takes the given name, the second gets "-2" before the extension, and no
    // third file appears.
    EXPECT_TRUE(fs::exists(page));
    EXPECT_TRUE(fs::exists(kWork / "sheet-2.png"));
    EXPECT_FALSE(fs::exists(kWork / "sheet-3.png"));
    // Bytes 1 to 3 of every PNG signature spell "PNG".
    EXPECT_EQ(ReadFile(page).substr(1, 3), "PNG");

    // A missing input file and a call with no arguments both end with status 2.
    EXPECT_EQ(RunTool(VELARA_PRN2PNG, {(kWork / "missing.prn").string()}).status, 2);
    EXPECT_EQ(RunTool(VELARA_PRN2PNG, {}).status, 2);
}

TEST(SnapTool, Prn2pngRefusesWhatIsNoPrintoutAndNamesItCannotWrite) {
    const fs::path page = kWork / "refused-page.png";
    fs::remove(page);
    // The star file is binary data, not printer codes.
    ToolRun run = RunTool(VELARA_PRN2PNG, {(kData / "starfile").string(), "-o", page.string()});
    EXPECT_EQ(run.status, 1);
    // A file without printer codes ends with status 1 and one line naming the file; no picture is
    // left behind.
    EXPECT_EQ(run.err.rfind("velara-prn2png: " + (kData / "starfile").string() + " is not a printout", 0), 0u)
        << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(page));

    // Fifty form feeds: a printout, but not a sheet with anything on it.
    const fs::path feeds = kWork / "feeds.prn";
    {
        std::ofstream out(feeds, std::ios::binary);
        out << std::string(50, '\x0c');
    }
    run = RunTool(VELARA_PRN2PNG, {feeds.string(), "-o", page.string()});
    EXPECT_EQ(run.status, 1);
    // Form feeds alone are accepted as a printout but refused with status 1, since no sheet has
    // any marks.
    EXPECT_NE(run.err.find("prints nothing"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(page));

    const fs::path prn = kWork / "one_dot.prn";
    {
        std::ofstream out(prn, std::ios::binary);
        const char dot[] = "\x1bL\x01\x00\x80\r\x0c";
        out.write(dot, sizeof dot - 1);
    }
    const fs::path jpeg = kWork / "page.jpg";
    // An output name with a .jpg extension ends with status 2 and one line, and nothing is
    // written.
    run = RunTool(VELARA_PRN2PNG, {prn.string(), "-o", jpeg.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(jpeg));

    // A grey map where the name asks for one.
    const fs::path pgm = kWork / "page.pgm";
    run = RunTool(VELARA_PRN2PNG, {prn.string(), "-o", pgm.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string picture = ReadFile(pgm);
    // A .pgm name gives a binary greymap whose header states width 1836, height 2376 and maximum
    // 255, followed by exactly one byte per pixel.
    EXPECT_EQ(picture.rfind("P5\n1836 2376\n255\n", 0), 0u);
    EXPECT_EQ(picture.size(), std::string("P5\n1836 2376\n255\n").size() + 1836u * 2376u);
}

TEST(SnapTool, UtcSetsTheUniversalTimeAsGivenAroundTheChangesOfDaylightTime) {
    const struct {
        const char* at;
        const char* step;  // "" for the settings' real-time mode
        const char* gmtLine;
    } cases[] = {
        {"1990-10-28T05:00:00", "", "10/28/1990   05:00:00 GMT"},  // in the hour after the autumn change
        {"1990-10-28T06:00:00", "", "10/28/1990   06:00:00 GMT"},
        {"1990-04-01T08:00:00", "", "04/01/1990   08:00:00 GMT"},
        {"1990-10-28T04:00:00", "minutes:0", "10/28/1990   04:00:00 GMT"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"positions", "--utc", "--at", c.at, "--tz", "6", "--dst", "us"};
        // Only the last case adds a step, stopping the clock at rate 0; the others run in the
        // settings' real-time mode.
        if (*c.step) words.insert(words.end(), {"--step", c.step});
        const ToolRun run = Snap(words);
        EXPECT_EQ(run.status, 0) << c.at << ": " << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 2u) << c.at;
        // The second output line must show the given instant as GMT, unshifted by the
        // daylight-time changes.
        EXPECT_NE(lines[1].find(c.gmtLine), std::string::npos) << c.at << ": " << lines[1];
    }
    // No reading of a real-time clock gives 04:00 UT that day: refused, not shifted.
    const ToolRun refused = Snap({"positions", "--utc", "--at", "1990-10-28T04:00:00", "--tz", "6", "--dst", "us"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
    EXPECT_EQ(refused.out, "");
}

TEST(SnapTool, ADataPathTheSystemWillNotLookAtIsNotFound) {
    // A VELARA value longer than any path the system takes.
    const std::string tooLong = "/tmp/" + std::string(5000, 'v');
    const fs::path page = kWork / "long-path.png";
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path err = kWork / (name + ".err");
    // This test forks by hand because the tool needs the test's environment plus one changed
    // VELARA entry; setenv in the child leaves the test process's environment untouched.
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "wb", stdout);
        std::freopen(err.c_str(), "wb", stderr);
        setenv("VELARA", tooLong.c_str(), 1);
        execl(VELARA_SNAP, VELARA_SNAP, "horizon", "--at", "1990-01-01T21:00", "-o", page.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The tool must end by a normal exit, not a signal, with a stderr message naming the too-long
    // path's star file; only the first 200 characters are printed on failure.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    const std::string message = ReadFile(err);
    EXPECT_NE(message.find(tooLong + "/starfile"), std::string::npos) << message.substr(0, 200);
    const ToolRun dataDir =
        RunTool(VELARA_SNAP, {"horizon", "--at", "1990-01-01T21:00", "--data", tooLong, "-o", page.string()});
    EXPECT_EQ(dataDir.status, 2);
    EXPECT_EQ(Lines(dataDir.err).size(), 1u);
}

}  // namespace
