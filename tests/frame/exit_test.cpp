// The ways out of the program, each run in a child process: the exit status,
// the beeps before it, and the interrupt key's message and wait.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "frame/exit.h"
#include "frame/program.h"
#include "frame/records.h"
#include "platform/console.h"
#include "platform/system.h"
#include "stand_in/stand_in_backend.h"

namespace {

std::string RowText(int row) {
    const platform::Cell* cells = platform::ConsoleCells();
    std::string text;
    for (int column = 0; column < platform::kConsoleColumns; ++column)
        text += static_cast<char>(cells[(row - 1) * platform::kConsoleColumns + column] & 0xFF);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int AttributeAt(int column, int row) {
    return platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column - 1] >> 8;
}

// The stand-in PC writing what the child did to the error stream when the
// process ends, for the death-test patterns to match.
class ReportingBackend : public stand_in::Backend {
public:
    int attributeDuringWait = -1;
    bool breakDuringWait = false;

    ReportingBackend() {
        sleepsMoveTheClock = false;
        onSleep = [this](int) {
            attributeDuringWait = AttributeAt(18, 12);
            if (breakDuringWait) platform::RaiseBreak();
        };
        onFinish = [this](int) { Report(); };
    }

private:
    void Report() const {
        std::string report = "tones:";
        for (int t : tones) report += " " + std::to_string(t);
        report += "\nslept: " + std::to_string(sleptMs);
        char attributes[64];
        std::snprintf(attributes, sizeof attributes, "\nwait attribute: %02X final attribute: %02X\n",
                      attributeDuringWait, AttributeAt(18, 12));
        report += attributes;
        report += "row 1: [" + RowText(1) + "]\n";
        report += "row 12: [" + RowText(12) + "]\n";
        std::fputs(report.c_str(), stderr);
    }
};

constexpr const char* kFiveBeeps =
    "tones: 1046 1318 1568 1046 1318 1568 1046 1318 1568 1046 1318 1568 1046 1318 1568 0\n";

TEST(ExitProgramDeathTest, NonZeroCodeBeepsFiveTimesAndEndsWithItsLowByte) {
    EXPECT_EXIT(
        {
            ReportingBackend backend;
            ExitProgram(-1);
        },
        testing::ExitedWithCode(255), kFiveBeeps);
}

// Leaving the menu: the notice on a cleared screen, then status 0 without
// a beep.
TEST(ExitProgramDeathTest, LeavingShowsTheNoticeAndEndsSilently) {
    EXPECT_EXIT(
        {
            ReportingBackend backend;
            platform::SetTextMode();
            platform::GotoXY(1, 12);
            platform::ConsoleWrite("the menu was here");
            ShowExitNotice();
            ExitProgram(0);
        },
        testing::ExitedWithCode(0),
        "tones:\nslept: 0\n.*row 1: \\[VELARA Planetarium Simulator\\]\nrow 12: \\[\\]\n");
}

// One interrupt key: the message blinks (light red, blinking) during a
// 3-second wait, then stays steady, centred on row 12, and the program ends
// as the system ends an interrupted program.
TEST(CtrlBreakDeathTest, ShowsTheBlinkingMessageForThreeSecondsThenEnds) {
    EXPECT_EXIT(
        {
            ReportingBackend backend;
            platform::SetTextMode();
            platform::ConsoleWrite("the menu was here");
            platform::SetBreakHandler(OnCtrlBreak);
            platform::RaiseBreak();
            platform::CheckBreak();
        },
        testing::ExitedWithCode(130),
        "tones:\nslept: 3000\nwait attribute: 8C final attribute: 0C\n"
        "row 1: \\[\\]\nrow 12: \\[                 Ctrl-Break Terminated Program at Your Request\\.\\]");
}

// A second interrupt key during the wait ends the program at once: the wait
// is cut short and not started again.
TEST(CtrlBreakDeathTest, SecondBreakDuringTheWaitEndsAtOnce) {
    EXPECT_EXIT(
        {
            ReportingBackend backend;
            backend.breakDuringWait = true;
            platform::SetTextMode();
            platform::SetBreakHandler(OnCtrlBreak);
            platform::RaiseBreak();
            platform::CheckBreak();
        },
        testing::ExitedWithCode(130),
        "slept: [0-9]{1,3}\nwait attribute: 8C final attribute: 0C\n");
}

}  // namespace
