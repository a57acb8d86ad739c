// The title screen as start-up leaves it for the catalogue loader, with the
// loader's progress lines for the bundled catalogues, compared with a
// reviewed picture. A picture that differs is written beside the reference
// as NAME.actual.png for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "textui/title_screen.h"

namespace title_test {
namespace {

namespace fs = std::filesystem;

// Start-up steps 6 to 10 of the program, then a key read, so that the script
// can look at the screen the loader leaves before graphics close.
int TitleAndCatalogues(int, char**, char**) {
    SetMousePresent(DetectMouse() != -1);
    StartGraphics(startOptions.forcedGraphicsMode);
    InitPointer();
    ShowTitleScreen(0);
    const std::string data = VELARA_DATA_DIR;
    programState.starList = LoadCatalogues((data + "/cometfil").c_str(), (data + "/starfile").c_str(),
                                           programState.starCount, 0, kNoMagnitudeLimit, 32767);
    platform::ReadKey();
    return 0;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TitlePicture, VgaTitleWithTheProgressLinesOfTheBundledCatalogues) {
    const fs::path out = fs::path(::testing::TempDir()) / "velara-title-picture";
    fs::remove_all(out);
    fs::create_directories(out);
    headless::Options options;
    options.scriptName = "title";
    options.outDir = out.string();
    options.script =
        "wait \"Reading STARFILE. (Rev 5.3)\"\n"
        "wait \"Comets Loaded\"\n"
        "wait \"Objects Loaded\"\n"
        "wait \"Mouse Installed\"\n"
        "snap title_vga.png\n"
        "keys x\n"
        "expect-exit 0\n";
    std::string errors;
    ASSERT_EQ(headless::RunInChild(options, TitleAndCatalogues, {}, {}, &errors), 0) << errors;

    const fs::path reference = fs::path(VELARA_TITLE_EXPECTED_DIR) / "title_vga.png";
    const std::string got = Slurp(out / "title_vga.png");
    ASSERT_FALSE(got.empty());
    if (got != Slurp(reference)) {
        const fs::path actual = fs::path(VELARA_TITLE_EXPECTED_DIR) / "title_vga.actual.png";
        fs::copy_file(out / "title_vga.png", actual, fs::copy_options::overwrite_existing);
        ADD_FAILURE() << "the title screen differs from " << reference << ": compare it with " << actual;
    }
    fs::remove_all(out);
}

}  // namespace
}  // namespace title_test
