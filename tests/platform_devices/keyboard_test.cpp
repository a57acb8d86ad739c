#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input_pending.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "recording_backend.h"

namespace {

using namespace platform;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { DiscardKeys(); }
    void TearDown() override { DiscardKeys(); }
    testing_support::RecordingBackend backend;
};

TEST_F(KeyboardTest, CodesComeOutInOrderWithExtendedKeysAsZeroThenScanCode) {
    PushKey('a');
    PushExtendedKey(kScanUp);
    PushKey(kKeyEnter);
    PushExtendedKey(kScanF10);
    EXPECT_EQ(QueuedKeys(), 6);
    std::vector<int> read;
    while (KeyInQueue()) read.push_back(ReadKey());
    EXPECT_EQ(read, (std::vector<int>{'a', 0, 72, 13, 0, 68}));
    EXPECT_EQ(QueuedKeys(), 0);
}

TEST_F(KeyboardTest, FlushDiscardsEveryWaitingCode) {
    PushKey('x');
    PushExtendedKey(kScanDel);
    DiscardKeys();
    EXPECT_EQ(KeyInQueue(), 0);
    EXPECT_EQ(QueuedKeys(), 0);
}

TEST_F(KeyboardTest, PollingAsksTheBackendOnlyEverySoManyPolls) {
    constexpr int polls = 10000;
    for (int i = 0; i < polls; ++i) ASSERT_EQ(KeyInQueue(), 0);
    // Pumped often enough for a polling loop to see input, rarely enough to stay cheap.
    EXPECT_GE(backend.pumps, polls / 1000);
    EXPECT_LE(backend.pumps, polls / 16);
    EXPECT_EQ(backend.blockingPumps, 0);
}

TEST_F(KeyboardTest, KeysBroughtInByAPumpAreSeenByThatPoll) {
    backend.onPump = [](bool blocking) {
        if (!blocking) PushKey('k');
    };
    int polls = 1;
    while (!KeyInQueue()) ++polls;
    EXPECT_EQ(backend.pumps, 1);
    EXPECT_LE(polls, 1000);
    EXPECT_EQ(ReadKey(), 'k');
}

TEST_F(KeyboardTest, InputPendingSeesKeysButtonsAndWhatAPumpBringsIn) {
    constexpr int polls = 10000;
    for (int i = 0; i < polls; ++i) ASSERT_FALSE(InputPending());
    EXPECT_GE(backend.pumps, polls / 1000);
    EXPECT_LE(backend.pumps, polls / 16);

    PushKey('a');
    EXPECT_TRUE(InputPending());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_FALSE(InputPending());
    PushExtendedKey(kScanUp);
    DiscardKeys();
    EXPECT_FALSE(InputPending());

    MouseAttach(true);
    ASSERT_EQ(MouseReset(), 3);
    MouseSetButtons(2);
    EXPECT_TRUE(InputPending());
    EXPECT_FALSE(MouseButtonsRead());  // looking is not reading
    MouseAttach(false);
    EXPECT_FALSE(InputPending());  // a detached mouse's buttons are nobody's input
    MouseAttach(true);
    MouseSetButtons(0);
    MouseAttach(false);

    backend.onPump = [](bool blocking) {
        if (!blocking) PushKey('k');
    };
    const int pumpsBefore = backend.pumps;
    int more = 1;
    while (!InputPending()) ++more;
    EXPECT_EQ(backend.pumps, pumpsBefore + 1);
    EXPECT_LE(more, 1000);
    EXPECT_EQ(ReadKey(), 'k');
}

int breaksRun = 0;
void CountBreak() { ++breaksRun; }  // returns, unlike the program's handler

// Polls look at one word for keys, buttons and breaks: each poll runs one
// pending break, none is left behind, and once all are run the word is
// clear again (the loop back on its cheap path).
TEST_F(KeyboardTest, EachPollRunsOneRaisedBreakOfThoseWaiting) {
    SetBreakHandler(CountBreak);
    for (const bool ownCount : {false, true}) {
        SCOPED_TRACE(ownCount ? "a loop's own count" : "the shared count");
        LoopPolls polls = TakePolls();
        auto poll = [&] { return ownCount ? InputPending(polls) : InputPending(); };
        breaksRun = 0;
        RaiseBreak();
        RaiseBreak();
        EXPECT_FALSE(poll());  // a break is not input
        EXPECT_EQ(breaksRun, 1);
        EXPECT_FALSE(poll());
        EXPECT_EQ(breaksRun, 2);
        EXPECT_FALSE(poll());
        EXPECT_EQ(breaksRun, 2);
        EXPECT_EQ(detail::inputWaiting.load(), 0);

        PushKey('q');
        RaiseBreak();
        EXPECT_TRUE(poll());
        EXPECT_EQ(breaksRun, 3);
        DiscardKeys();
        EXPECT_FALSE(poll());
        EXPECT_EQ(detail::inputWaiting.load(), 0);
        GivePolls(polls);
    }
    SetBreakHandler(nullptr);
}

TEST_F(KeyboardTest, ALoopsOwnPollCountPumpsAtTheSamePollsAsTheSharedOne) {
    // Which polls pump, counted through the shared countdown and through a
    // loop's own copy of it, from the same starting count.
    auto pumpedPolls = [this](bool ownCount) {
        std::vector<int> pumped;
        int poll = 0;
        backend.onPump = [&](bool blocking) {
            if (!blocking) pumped.push_back(poll);
        };
        LoopPolls polls = TakePolls();
        for (poll = 0; poll < 1000; ++poll) {
            EXPECT_FALSE(ownCount ? InputPending(polls) : InputPending());
        }
        if (ownCount) GivePolls(polls);
        backend.onPump = nullptr;
        return pumped;
    };
    // Start both runs at the same point of the countdown.
    auto runToPump = [this] {
        const int before = backend.pumps;
        while (backend.pumps == before) InputPending();
    };
    runToPump();
    const std::vector<int> shared = pumpedPolls(false);
    runToPump();
    const std::vector<int> own = pumpedPolls(true);
    ASSERT_GE(shared.size(), 2u);
    EXPECT_EQ(own, shared);

    // The count given back goes on where the loop left it.
    runToPump();
    LoopPolls polls = TakePolls();
    for (int i = 0; i < 10; ++i) InputPending(polls);
    GivePolls(polls);
    int more = 0;
    const int before = backend.pumps;
    while (backend.pumps == before) {
        InputPending();
        ++more;
    }
    EXPECT_EQ(more + 10, shared[1] - shared[0]);

    // A key pushed between polls is seen by the next one, uncounted.
    polls = TakePolls();
    PushKey('p');
    EXPECT_TRUE(InputPending(polls));
    EXPECT_EQ(polls.countdown, TakePolls().countdown);
    EXPECT_EQ(ReadKey(), 'p');
}

TEST_F(KeyboardTest, ReadKeyWaitsThroughBlockingPumpsUntilAKeyArrives) {
    int calls = 0;
    backend.onPump = [&calls](bool blocking) {
        if (blocking && ++calls == 3) PushKey(kKeyEsc);
    };
    EXPECT_EQ(ReadKey(), kKeyEsc);
    EXPECT_EQ(backend.blockingPumps, 3);
    PushKey('q');
    EXPECT_EQ(ReadKey(), 'q');  // a waiting key is read without the backend
    EXPECT_EQ(backend.blockingPumps, 3);
}

TEST_F(KeyboardTest, AFullQueueDropsNewKeysAndNeverSplitsAnExtendedKey) {
    int pushed = 0;
    while (QueuedKeys() == pushed) {
        PushKey('z');
        ++pushed;
    }
    const int capacity = QueuedKeys();
    EXPECT_GE(capacity, 256);
    ReadKey();  // one slot free: room for only half of an extended key
    PushExtendedKey(kScanLeft);
    EXPECT_EQ(QueuedKeys(), capacity - 1);
}

}  // namespace
