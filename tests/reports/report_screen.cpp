/*
 * Implements the scripted report backend and the screen helpers the report tests share. At each
 * blocking wait the backend's pump hook records the screen, then pushes that wait's scripted keys.
 * At each auto-update frame the frame hook does the same from keysAtFrame. SetUp and TearDown save
 * and restore the global startOptions and programState around each test and install or remove the
 * backend. The readers decode console cells, which hold the character in the low byte and the
 * foreground colour in bits 8 to 11, into blank-trimmed lines. ExpectMatchesReference compares a
 * screen, converted to UTF-8, with a stored file.
 */
#include <gtest/gtest.h>

#include "report_screen.h"

#include <fstream>
#include <sstream>

#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"

ReportBackend::ReportBackend()
{
    sleepsMoveTheClock = false;
    onPump = [this](bool blocking) {
        if (blocking) AtWait();
    };
    onFrame = [this](int frame) { AtFrame(frame); };
}

void ReportBackend::AtWait()
{
    // blockingPumps already counts the wait in progress, so the first wait reads keysPerWait[0].
    const int wait = blockingPumps - 1;  // this one, counted from 0
    screensAtWait.push_back(ScreenText());
    if (wait < static_cast<int>(keysPerWait.size())) {
        for (int key : keysPerWait[wait]) platform::PushKey(key);
    } else {
        // When the script runs out, Esc ends the report, so a test with no keys still stops after
        // one drawn screen.
        platform::PushKey(27);
    }
    // The clock moves after the snapshot, so the next pass reads a time wallClockStepSeconds
    // later.
    wallClock.second += wallClockStepSeconds;
}

void ReportBackend::AtFrame(int frame)
{
    screensAtFrame.push_back(ScreenText());
    auto found = keysAtFrame.find(frame);
    if (found != keysAtFrame.end()) {
        for (int key : found->second) platform::PushKey(key);
    }
}

void ReportTest::SetUp()
{
    // The globals are saved before being reset so TearDown can put back whatever other tests left
    // there.
    savedOptions_ = startOptions;
    savedState_ = programState;
    startOptions = StartOptions{};
    SetMousePresent(false);
    platform::InstallBackend(&backend);
    platform::SetTextMode();
    platform::DiscardKeys();
}

void ReportTest::TearDown()
{
    platform::DiscardKeys();
    platform::InstallBackend(nullptr);
    startOptions = savedOptions_;
    programState = savedState_;
}

std::vector<std::string> ScreenLines() { return SplitLines(ScreenText()); }

std::vector<std::string> SplitLines(const std::string& screen)
{
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int RowColour(int row)
{
    // Row is 1-based, so row 11 reads cell 10 * kConsoleColumns, its first column.
    return (platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns] >> 8) & 0x0F;
}

int FindRow(const std::string& prefix)
{
    const auto lines = ScreenLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string ScreenText()
{
    const platform::Cell* cells = platform::ConsoleCells();
    std::string text;
    for (int row = 0; row < platform::kConsoleRows; ++row) {
        std::string line;
        for (int column = 0; column < platform::kConsoleColumns; ++column) {
            line += static_cast<char>(cells[row * platform::kConsoleColumns + column] & 0xFF);
        }
        // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased to an empty line.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string ToUtf8(const std::string& screen)
{
    std::string out;
    for (char c : screen) {
        if (c == '\xF8') {
            out += "\u00B0";
        } else if (c == '\x18') {
            out += "\u2191";
        } else {
            out += c;
        }
    }
    return out;
}

void ExpectMatchesReference(const std::string& screen, const std::string& name)
{
    const std::string path = std::string(REPORTS_REFERENCE_DIR) + "/" + name;
    const std::string actual = ToUtf8(screen);
    std::ifstream in(path, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    // A missing reference file also fails here, and the .actual file is written in both cases,
    // ready to become the new reference.
    if (!in || want.str() != actual) {
        std::ofstream(path + ".actual", std::ios::binary) << actual;
        ADD_FAILURE() << "screen differs from " << path << " (written beside it as .actual):\n"
                      << actual;
    }
}
