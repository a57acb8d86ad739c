// Runs the whole program on the headless PC in a child process, with a data
// directory of its own (the bundled catalogues linked in, a settings file
// when the test writes one) and a capture directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/headless/headless.h"

namespace e2e_settings {

namespace fs = std::filesystem;

class VelaraRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = MakeTempDir("velara-data-");
        out_ = MakeTempDir("velara-out-");
        for (const char* name : {"starfile", "cometfil"}) {
            fs::path bundled = fs::path(VELARA_DATA_DIR) / name;
            if (fs::exists(bundled)) fs::create_symlink(bundled, data_ / name);
        }
    }
    void TearDown() override
    {
        fs::remove_all(data_);
        fs::remove_all(out_);
    }

    // Runs the program with the words and the script; returns its status.
    int Run(const std::vector<std::string>& words, const std::string& script)
    {
        headless::Options options;
        options.script = script;
        options.outDir = out_.string();
        fs::remove(out_ / "beeps.log");
        return headless::RunInChild(options, RunProgram, words,
                                    {"VELARA=" + data_.string() + "/"}, &errors_);
    }

    std::string Capture(const std::string& name) const { return Slurp(out_ / name); }
    std::string MenuFilePath() const { return (data_ / "menu.sav").string(); }
    std::string MenuFile() const { return Slurp(data_ / "menu.sav"); }
    void WriteMenuFile(const std::string& text) const
    {
        std::ofstream(data_ / "menu.sav", std::ios::binary) << text;
    }
    // Beeps sounded in the last run: the first note of each.
    int Beeps() const
    {
        std::istringstream log(Capture("beeps.log"));
        int count = 0;
        for (std::string line; std::getline(log, line);) count += line.rfind("1046 ", 0) == 0;
        return count;
    }
    // Characters of a text capture (UTF-8, one line per row): length
    // characters from a column on (both 1-based), blanks past the row's end.
    std::string Cells(const std::string& capture, int row, int column, int length) const
    {
        std::istringstream text(Capture(capture));
        std::string line;
        for (int i = 0; i < row && std::getline(text, line); ++i) {
        }
        std::string cells;
        int at = 1;
        for (std::size_t i = 0; i < line.size() && at < column + length; ++at) {
            std::size_t size = 1;
            while (i + size < line.size() && (line[i + size] & 0xC0) == 0x80) ++size;
            if (at >= column) cells += line.substr(i, size);
            i += size;
        }
        for (; at < column + length; ++at) cells += ' ';
        return cells;
    }

    // The attribute of a cell (1-based) in a "text FILE attrs" capture, as
    // two hex digits: the 25 rows of text, a blank line, then the attributes.
    std::string Attribute(const std::string& capture, int row, int column) const
    {
        return Cells(capture, 26 + row, 2 * column - 1, 2);
    }

    // Compares a text capture with a reviewed reference in screens/;
    // VELARA_UPDATE_SCREENS=1 writes the reference instead.
    ::testing::AssertionResult CaptureMatches(const std::string& capture, const std::string& reference) const
    {
        const fs::path path = fs::path(VELARA_E2E_SCREENS_DIR) / (reference + ".txt");
        const std::string actual = Capture(capture);
        if (const char* update = std::getenv("VELARA_UPDATE_SCREENS"); update && *update == '1') {
            std::ofstream(path, std::ios::binary) << actual;
            return ::testing::AssertionSuccess();
        }
        if (Slurp(path) == actual) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "screen differs from " << path << ":\n" << actual;
    }

    std::string errors_;

private:
    static fs::path MakeTempDir(const char* prefix)
    {
        std::string pattern = (fs::temp_directory_path() / prefix).string() + "XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        return pattern;
    }
    static std::string Slurp(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path data_, out_;
};

// Script lines that leave the main menu and the program.
inline const char* kLeave = "keys <Esc>\nkeys y\nexpect-exit 0\n";

}  // namespace e2e_settings
