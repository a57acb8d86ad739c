// Fixtures of the pick-mode tests: a 640x480 screen with the pointer, and a
// backend that runs the test's steps whenever the program waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "catalog/comet_file.h"
#include "catalog_fixture.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/program.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/keyboard.h"
#include "stand_in/stand_in_backend.h"

namespace pick_test {

// Runs one step at each blocking key read; a step looks at the screen and
// types the next keys. Once the steps are used up it types Esc, and it ends
// the test program if the code under test keeps waiting after that.
class StepBackend : public stand_in::Backend {
public:
    std::deque<std::function<void()>> steps;
    std::function<void()> onPoll;  // at every pump of a polling loop

    StepBackend() {
        onPump = [this](bool blocking) { Step(blocking); };
    }

    // A step that only types keys (a character string; extended keys apart).
    void Then(const std::string& keys) {
        steps.push_back([keys] {
            for (char c : keys) platform::PushKey(static_cast<unsigned char>(c));
        });
    }
    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }

private:
    void Step(bool blocking) {
        if (!blocking) {
            if (onPoll) onPoll();
            return;
        }
        if (!steps.empty()) {
            auto step = steps.front();
            steps.pop_front();
            step();
            return;
        }
        if (++waitsAfterSteps > 50) {
            ADD_FAILURE() << "still waiting for keys after the last step";
            std::abort();
        }
        platform::PushKey(27);
    }

    int waitsAfterSteps = 0;
};

inline void Type(const std::string& keys) {
    for (char c : keys) platform::PushKey(static_cast<unsigned char>(c));
}

// A VGA screen with the pointer, no mouse, no stars and no comets; the
// settings at their defaults.
class PickScreen : public ::testing::Test {
protected:
    StepBackend backend;

    void SetUp() override {
        menuParameters = MenuParameters{};
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
        ASSERT_EQ(InitPointer(), 0);
        ClearXorPlot();
        SetMousePresent(false);
        savedStars = programState.starList;
        savedComets = cometList;
        programState.starList = &sentinel;
        sentinel.next = nullptr;
        cometList = nullptr;
    }
    void TearDown() override {
        if (loaded != nullptr) FreeStarList(loaded);
        programState.starList = savedStars;
        cometList = savedComets;
        menuParameters = MenuParameters{};
        startOptions = StartOptions{};
        CloseGraphics();
    }

    static std::vector<std::uint8_t> Snapshot() {
        const std::uint8_t* fb = platform::Framebuffer();
        return std::vector<std::uint8_t>(fb, fb + platform::ScreenWidth() * platform::ScreenHeight());
    }
    static int Pixel(int x, int y) { return platform::Framebuffer()[y * platform::ScreenWidth() + x]; }

    // Whether a graphics text containing the text is shown now.
    static bool Shown(const std::string& text) {
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.text.find(text) != std::string::npos) return true;
        return false;
    }
    // The shown text equal to the text; null when there is none.
    static const platform::ShownText* ShownExactly(const std::string& text) {
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.text == text) return &t;
        return nullptr;
    }
    // Every shown text but the frame characters, for failure messages.
    static std::string AllShown() {
        std::string all;
        for (const platform::ShownText& t : platform::ShownTextEntries())
            if (t.text.size() > 1) all += "[" + t.text + "] ";
        return all;
    }

    // Writes a star file of these objects and loads it through the program's
    // loader (so that the panel and the name search read it back), with the
    // display classes of the default cutoffs.
    void LoadStars(const std::vector<catalog_test::FixtureObject>& objects) {
        const std::string path = catalog_test::WriteFile(
            ::testing::UnitTest::GetInstance()->current_test_info()->name(),
            catalog_test::StarFileBytes(5.3f, objects));
        int count = 0;
        loaded = LoadCatalogues("/nonexistent/cometfil", path.c_str(), count, 1, kNoMagnitudeLimit,
                                kMaxStarFileRecords);
        ASSERT_EQ(count, static_cast<int>(objects.size()));
        PrepareStarClasses(loaded, menuParameters.magnitudeCutoff1, menuParameters.magnitudeCutoff2,
                           menuParameters.magnitudeCutoff3, 1);
        programState.starList = loaded;
        cometList = nullptr;
        ClearScreen();
    }
    // The loaded record of a file index.
    StarRecord* Loaded(int fileIndex) {
        for (StarRecord* s = programState.starList->next; s; s = s->next)
            if (s->fileIndex == fileIndex) return s;
        return nullptr;
    }

    StarRecord sentinel;
    StarRecord* loaded = nullptr;

private:
    StarRecord* savedStars = nullptr;
    CometRecord* savedComets = nullptr;
};

}  // namespace pick_test
