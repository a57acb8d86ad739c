#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/data_paths.h"
#include "frame/records.h"
#include "platform/printer.h"

namespace {

std::string DirectoryOf(std::vector<std::string> entries) {
    std::vector<char*> envp;
    for (std::string& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    return FindProgramDirectory(envp.data());
}

TEST(FindProgramDirectory, TakesTheFirstVelaraEntry) {
    struct Case {
        std::vector<std::string> env;
        std::string expected;
    } cases[] = {
        {{"HOME=/root", "VELARA=/x"}, "/x/"},
        {{"VELARA=/x/"}, "/x/"},
        {{"VELARA=/sky/data"}, "/sky/data/"},
        {{"VELARA="}, "/"},                       // an empty value: the root directory
        {{"PATH=/bin", "HOME=/root"}, ""},        // none: the current directory
        {{}, ""},
        {{"VELARA=/first", "VELARA=/second"}, "/first/"},
        {{"velara=/lower"}, ""},                  // the name is compared exactly
        {{"XVELARA=/y"}, ""},
        {{"VELARA"}, "/"},                        // a malformed entry reads as empty
        // The model's entry is no data folder, wherever it stands.
        {{"VELARA_MODEL=precise", "VELARA=/sky"}, "/sky/"},
        {{"VELARA_MODEL=precise"}, ""},
        {{"VELARA_MODELS=/z"}, "MODELS=/z/"},     // any other longer name still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.empty() ? std::string("(empty)") : c.env.front());
        EXPECT_EQ(DirectoryOf(c.env), c.expected);
    }
}

TEST(SetDataPaths, AppendsTheFileNamesAndPointsThePrinterThere) {
    SetDataPaths("/x/");
    EXPECT_EQ(programState.programDirectory, "/x/");
    EXPECT_EQ(programState.starFilePath, "/x/starfile");
    EXPECT_EQ(programState.cometFilePath, "/x/cometfil");
    EXPECT_EQ(programState.menuSavePath, "/x/menu.sav");
    EXPECT_EQ(platform::PrinterPath(), "/x/velara.prn");

    SetDataPaths("");
    EXPECT_EQ(programState.starFilePath, "starfile");
    EXPECT_EQ(programState.menuSavePath, "menu.sav");
    EXPECT_EQ(platform::PrinterPath(), "velara.prn");
    // Long directories are kept whole (no fixed-size buffers).
    std::string deep = "/" + std::string(300, 'd') + "/";
    SetDataPaths(deep);
    EXPECT_EQ(programState.cometFilePath, deep + "cometfil");
    programState = ProgramState{};
}

}  // namespace
