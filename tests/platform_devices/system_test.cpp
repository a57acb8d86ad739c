/*
 * Tests break handling, process exit and the speaker. RaiseBreak only marks a break as pending,
 * and it is taken at the next platform call (CheckBreak, WhereX, Delay), which runs the handler
 * given to SetBreakHandler. The handler here raises a second break during its first run, and the
 * globals record entries, nesting depth and order, positive on entry and negative on exit. Without
 * a handler a break ends the process with status 130.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/speaker.h"
#include "recording_backend.h"

namespace {

using namespace platform;

int entries = 0;
int depth = 0;
int deepest = 0;
std::vector<int> entryOrder;

// Raises a second break in its first run and makes a platform call, as the
// program's handler does during its wait.
void ReenteringHandler() {
    ++entries;
    ++depth;
    deepest = std::max(deepest, depth);
    // The entry number, used to tell the first run from the nested one.
    const int mine = entries;
    entryOrder.push_back(mine);
    if (mine == 1) {
        RaiseBreak();
        WhereX();  // any platform call is a break check
    }
    entryOrder.push_back(-mine);
    --depth;
}

class BreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are globals, so they are reset for each test.
        entries = depth = deepest = 0;
        entryOrder.clear();
        SetBreakHandler(ReenteringHandler);
    }
    // Unregisters the handler so that later tests' breaks don't run it.
    void TearDown() override { SetBreakHandler(nullptr); }
};

TEST_F(BreakTest, NothingHappensWithoutABreak) {
    CheckBreak();
    WhereY();
    EXPECT_EQ(entries, 0);
}

TEST_F(BreakTest, ABreakDuringTheHandlerEntersItAgainAtItsNextPlatformCall) {
    RaiseBreak();
    EXPECT_EQ(entries, 0);  // only noticed at a platform call
    WhereX();
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(deepest, 2);
    // Entry 2 starts and finishes inside entry 1, which shows the second break was taken while the
    // first run was still going.
    EXPECT_EQ(entryOrder, (std::vector<int>{1, 2, -2, -1}));
    WhereX();
    EXPECT_EQ(entries, 2);  // both breaks were taken
}

TEST_F(BreakTest, TheInterruptSignalRaisesTheBreak) {
    std::raise(SIGINT);
    CheckBreak();
    // Two entries: the signal's break and the one the handler raises itself.
    EXPECT_EQ(entries, 2);
}

TEST_F(BreakTest, ABreakDuringADelayIsTakenBeforeTheDelayEnds) {
    testing_support::RecordingBackend backend;
    backend.onSleep = [&backend](int) {
        if (backend.sleeps.size() == 1) RaiseBreak();
    };
    int entriesAtEnd = -1;
    Delay(3000);
    entriesAtEnd = entries;
    EXPECT_EQ(entriesAtEnd, 2);
    // The handler returned, so Delay went on until the whole 3000 ms had passed.
    EXPECT_EQ(backend.ms, 3000);  // the handler returned here, so the wait went on
}

using BreakDeathTest = BreakTest;

TEST_F(BreakDeathTest, WithoutAHandlerTheBreakEndsTheProcessWithStatus130) {
    SetBreakHandler(nullptr);
    // Runs in a child process, so the exit does not end the test run.
    EXPECT_EXIT(
        {
            RaiseBreak();
            WhereX();
        },
        ::testing::ExitedWithCode(130), "");
}

TEST(ExitProcessDeathTest, TheBackendFinishesBeforeTheProcessEnds) {
    EXPECT_EXIT(
        {
            testing_support::RecordingBackend backend;
            backend.onFinish = [](int status) { std::fprintf(stderr, "finished with %d\n", status); };
            ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "finished with 7");
}

TEST(Speaker, TonesAndDelaysGoToTheBackend) {
    testing_support::RecordingBackend backend;
    SpeakerTone(1046);
    Delay(120);
    SpeakerTone(-5);
    SpeakerOff();
    // Both a negative tone and SpeakerOff reach the backend as 0.
    EXPECT_EQ(backend.tones, (std::vector<int>{1046, 0, 0}));
    EXPECT_EQ(backend.ms, 120);
    // The clock advanced only through the one 120 ms Delay.
    EXPECT_EQ(MonotonicMs(), 120);
}

}  // namespace
