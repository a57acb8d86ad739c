// Pop-up graphics windows: the frame, drawing relative to the pop-up, and the
// screen put back exactly when it closes.
#include "devices/popup.h"

#include <gtest/gtest.h>

#include "devices/devices.h"
#include "pick_fixture.h"
#include "platform/adapter.h"
#include "sky/symbols.h"

namespace {

using pick_test::PickScreen;

class Popup : public PickScreen {
protected:
    // A picture with bodies and a text under where the pop-ups open.
    void DrawPicture() {
        for (int y = 40; y < 200; y += 7)
            for (int x = 80; x < 400; x += 11) PlotPixel(x, y, (x + y) % 15 + 1);
        DrawSymbol(0, 150, 90, 15, 0, 0);
        DrawSymbol(10, 200, 100, 14, 120, 0);
        DrawSymbol(5, 250, 60, 9, 0, 0);
        DrawText(120, 150, "Sirius", {.colour = 12});
    }
};

TEST_F(Popup, OpenAndCloseLeaveThePictureAsItWasAlsoOverBodies) {
    DrawPicture();
    const auto before = Snapshot();
    ASSERT_TRUE(Shown("Sirius"));

    ASSERT_EQ(OpenPopup(100, 50, 240, 126, 0, 0, 15), 0);
    EXPECT_FALSE(Shown("Sirius")) << "the pop-up covers the text";
    // The inside is cleared; the corners carry the frame in its colour.
    EXPECT_EQ(Pixel(150, 90), 0);
    int cornerPixels = 0;
    for (int y = 50; y < 58; ++y)
        for (int x = 100; x < 108; ++x) cornerPixels += Pixel(x, y) == 15;
    EXPECT_GT(cornerPixels, 0);
    // Drawing is relative to the pop-up and clipped to it.
    DrawText(16, 16, "Name: Sun", {.divisor = 2, .colour = 11});
    const platform::ShownText* text = ShownExactly("Name: Sun");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->left, 116);
    EXPECT_EQ(text->top, 66);
    PlotPixel(500, 10, 15);
    EXPECT_EQ(Pixel(600, 60), 0) << "clipped";

    ClosePopup();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Shown("Sirius"));
    EXPECT_FALSE(Shown("Name: Sun"));

    int left = 0, top = 0, right = 0, bottom = 0;
    bool clip = false;
    platform::GetViewport(left, top, right, bottom, clip);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 639);
    EXPECT_EQ(bottom, 479);
    EXPECT_TRUE(clip);
}

TEST_F(Popup, ASecondCloseDoesNothing) {
    DrawPicture();
    ASSERT_EQ(OpenPopup(100, 50, 240, 126, 0, 0, 15), 0);
    ClosePopup();
    PlotPixel(0, 0, 3);
    const auto drawnAfter = Snapshot();
    ClosePopup();
    EXPECT_EQ(Snapshot(), drawnAfter);
}

TEST_F(Popup, ScreenViewportForDrawingBesideTheOpenPopup) {
    DrawPicture();
    const auto before = Snapshot();
    ASSERT_EQ(OpenPopup(100, 50, 240, 126, 8, 8, 15), 0);
    SelectScreenViewport();
    DrawText(320, 466, "Press Any Key", {.vertical = 1, .divisor = 2, .colour = 4});
    ASSERT_NE(ShownExactly("Press Any Key"), nullptr);
    EXPECT_EQ(ShownExactly("Press Any Key")->left, 320);
    DrawText(320, 466, "Press Any Key", {.vertical = 1, .divisor = 2, .colour = 0});
    // Closed from the screen viewport, the picture still comes back in place.
    ClosePopup();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Popup, FrameSidesMeetTheLowerCorners) {
    ASSERT_EQ(OpenPopup(10, 10, 100, 60, 8, 8, 15), 0);
    // The left and right sides are unbroken from below the upper corners
    // down into the lower corners, the last bar being bottom-aligned above
    // the lower corner.
    for (int y = 18; y <= 64; ++y) {
        bool left = false, right = false;
        for (int x = 10; x < 18; ++x) left = left || Pixel(x, y) == 15;
        for (int x = 103; x <= 110; ++x) right = right || Pixel(x, y) == 15;
        EXPECT_TRUE(left && right) << "row " << y;
    }
    ClosePopup();
}

}  // namespace
