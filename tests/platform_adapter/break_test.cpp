// The interrupt key is checked by the drawing calls, not by the read access
// of the backends.
#include <functional>

#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/system.h"
#include "screen_fixture.h"

namespace {

using namespace platform;

// Counts handler calls. SetUp zeroes it after installing the handler.
int breaksHandled = 0;
void CountBreak() { ++breaksHandled; }  // returns, unlike the program's handler

class BreakChecks : public adapter_test::Screen {
protected:
    void SetUp() override {
        adapter_test::Screen::SetUp();
        SetBreakHandler(CountBreak);
        breaksHandled = 0;
    }
    void TearDown() override {
        // The handler is removed before the base teardown, so its calls are not counted.
        SetBreakHandler(nullptr);
        adapter_test::Screen::TearDown();
    }
};

TEST_F(BreakChecks, DrawingCallsRunAPendingBreak) {
    Image image;
    // Each entry raises a break, then makes one call, which must run the handler exactly once.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"PutPixel", [] { PutPixel(1, 1, 1); }},
        {"GetPixel", [] { GetPixel(1, 1); }},
        {"Line", [] { Line(0, 0, 5, 5); }},
        {"Circle", [] { Circle(50, 50, 5); }},
        {"FillRegion", [] { FillRegion(50, 50, 15); }},
        {"GetImage", [&] { GetImage(0, 0, 3, 3, image); }},
        {"OutTextXY", [] { OutTextXY(0, 0, "x"); }},
        {"TextWidth", [] { TextWidth("x"); }},
        {"ClearDevice", [] { ClearDevice(); }},
        {"OpenGraphics", [] { OpenGraphics(kVga, kVgaHi); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Taken per call, so the count checks each call on its own.
        const int before = breaksHandled;
        RaiseBreak();
        call();
        EXPECT_EQ(breaksHandled, before + 1);
    }
}

TEST_F(BreakChecks, ReadAccessLeavesTheBreakPending) {
    std::vector<std::uint32_t> xrgb;
    int width = 0, height = 0;
    RaiseBreak();
    GraphicsOpen();
    Framebuffer();
    FramebufferGeneration();
    ShownTexts();
    // None of these read calls may run the pending break. The PutPixel after them runs it.
    RenderPicture(xrgb, width, height, true);
    EXPECT_EQ(breaksHandled, 0);
    PutPixel(0, 0, 1);
    EXPECT_EQ(breaksHandled, 1);

    // The text screen, with the text and mouse cursors shown.
    EndGraphics();
    MouseAttach(true);
    MouseReset();
    MouseShowCursor();
    RaiseBreak();
    // Rendering with both cursors shown still leaves the break pending; hiding the mouse cursor
    // runs it.
    RenderPicture(xrgb, width, height, true);
    EXPECT_EQ(breaksHandled, 1);
    MouseHideCursor();
    EXPECT_EQ(breaksHandled, 2);
    // Graphics are open again when the test ends.
    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
}

}  // namespace
