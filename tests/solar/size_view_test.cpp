// The size comparison on a 640x480 screen: disc radii to one scale, a single
// pixel for a body too small to draw, the diameters in miles with commas, the
// ratio and its colour, the names, and the key or button that ends it.
#include "devices/devices.h"
#include "solar/solar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/keyboard.h"
#include "solar_fixture.h"

namespace {

// 639 / 4 = 159 and 639 × 3 / 4 = 479 are the centres of the left and right halves, and 239 is the
// middle row.
constexpr int kLeftX = 159, kRightX = 479, kCentreY = 239;

class SizeViewTest : public SolarScreen {
protected:
    // No mouse is present here. When the view blocks for input, the hook saves the picture and
    // texts, then pushes 'x'. RunSizeView returns that 'x'.
    void SetUp() override {
        SolarScreen::SetUp();
        SetMousePresent(false);
        backend.onBlock = [this] {
            picture = Snapshot();
            texts = platform::ShownTextEntries();
            platform::PushKey('x');
        };
    }

    int PixelAt(int x, int y) const {
        // Reads row-major at 640 pixels per row. at() throws if the test asks for a point off the
        // screen.
        return picture.at(static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x));
    }

    // The text drawn with this exact wording (the one centred nearest x when
    // there are two); fails the test when absent.
    platform::ShownText Text(const std::string& wording, int x = 319) const {
        // Keeps the match whose midpoint is closest to x. On an equal distance the first one drawn
        // wins.
        const platform::ShownText* best = nullptr;
        auto distance = [x](const platform::ShownText& t) {
            return std::abs((t.left + t.right) / 2 - x);
        };
        for (const platform::ShownText& t : texts)
            if (t.text == wording && (best == nullptr || distance(t) < distance(*best))) best = &t;
        if (best != nullptr) return *best;
        ADD_FAILURE() << "no text \"" << wording << "\"";
        return {};
    }

    // A disc of radius r (0: a single pixel) in the colour about (cx, 239).
    void ExpectBody(int cx, int r, int colour) const {
        // Checks the centre, the right and top edges at r, and that the pixel just past the disc
        // is dark on all four sides. With r = 0 this checks a single lit pixel with dark
        // neighbours.
        EXPECT_EQ(PixelAt(cx, kCentreY), colour);
        EXPECT_EQ(PixelAt(cx + r, kCentreY), colour);
        EXPECT_EQ(PixelAt(cx + r + 1, kCentreY), 0);
        EXPECT_EQ(PixelAt(cx - r - 1, kCentreY), 0);
        EXPECT_EQ(PixelAt(cx, kCentreY - r), colour);
        EXPECT_EQ(PixelAt(cx, kCentreY - r - 1), 0);
        EXPECT_EQ(PixelAt(cx, kCentreY + r + 1), 0);
    }

    std::vector<std::uint8_t> picture;
    std::vector<platform::ShownText> texts;
};

TEST_F(SizeViewTest, DiscsMilesAndRatioOfEachPair) {
    struct Case {
        int a, b;
        int radiusA, radiusB;  // 0: a single pixel
        const char* milesA;
        const char* milesB;
        const char* ratio;
        int ratioColour;  // red when a body is too small to scale
    };
    // The larger body is always drawn at radius 149. 7,909 / 1,860 ≈ 4.25, shown as 4.3, and
    // 1,736,000,000 / 89,156 ≈ 19,471.5.
    const Case cases[] = {
        {3, 10, 149, 35, "7,909 Miles", "1,860 Miles", "4.3 : 1.0", 8},
        {10, 3, 35, 149, "1,860 Miles", "7,909 Miles", "1.0 : 4.3", 8},
        {3, 3, 149, 149, "7,909 Miles", "7,909 Miles", "1.0 : 1.0", 8},
        {0, 24, 149, 0, "863,040 Miles", "19 Miles", "46,400.0 : 1.0", 4},
        {11, 5, 149, 0, "1,736,000,000 Miles", "89,156 Miles", "19,471.5 : 1.0", 4},
        {1, 11, 0, 149, "3,024 Miles", "1,736,000,000 Miles", "1.0 : 574,005.7", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        // Clears between cases so the previous pair's discs cannot satisfy the checks.
        ClearScreen();
        EXPECT_EQ(RunSizeView(c.a, c.b), 'x');
        ASSERT_FALSE(picture.empty());
        ExpectBody(kLeftX, c.radiusA, SizeObjectColour(c.a));
        ExpectBody(kRightX, c.radiusB, SizeObjectColour(c.b));

        const platform::ShownText milesA = Text(c.milesA, kLeftX);
        const platform::ShownText milesB = Text(c.milesB, kRightX);
        EXPECT_NEAR((milesA.left + milesA.right) / 2, kLeftX, 1);
        EXPECT_NEAR((milesB.left + milesB.right) / 2, kRightX, 1);
        EXPECT_EQ(milesA.top, 5);
        EXPECT_EQ(milesA.colour, 8);
        const platform::ShownText ratio = Text(c.ratio);
        EXPECT_EQ(ratio.colour, c.ratioColour);
        EXPECT_NEAR((ratio.left + ratio.right) / 2, 319, 1);
        // 479 × 7 / 8 = 419, the row where the ratio's top edge sits.
        EXPECT_EQ(ratio.top, 479 * 7 / 8);
        EXPECT_EQ(Text("Diameter").colour, 8);
    }
}

TEST_F(SizeViewTest, NamesStandAtTheBottomInTheObjectsColours) {
    RunSizeView(3, 10);
    const platform::ShownText earth = Text("Earth", kLeftX);
    const platform::ShownText moon = Text("Moon", kRightX);
    EXPECT_EQ(earth.colour, 9);
    EXPECT_EQ(moon.colour, 14);
    EXPECT_EQ(earth.bottom, 469);
    EXPECT_NEAR((earth.left + earth.right) / 2, kLeftX, 1);
    EXPECT_NEAR((moon.left + moon.right) / 2, kRightX, 1);
}

TEST_F(SizeViewTest, ColoursFollowTheBodiesThenWhite) {
    // After the first eleven entries, every object is expected to be colour 15.
    const int expected[kSizeObjects] = {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14, 15, 15, 15, 15,
                                        15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    for (int object = 0; object < kSizeObjects; ++object)
        EXPECT_EQ(SizeObjectColour(object), expected[object]) << object;
}

// With a mouse present and no key hook, the first idle call clicks the left and centre buttons.
// The view ends and returns that mask, 5.
TEST_F(SizeViewTest, ReturnsTheButtonsThatEndIt) {
    SetMousePresent(true);
    backend.onBlock = nullptr;
    bool clicked = false;
    backend.onIdle = [&] {
        if (!clicked) backend.Click(kLeftButton + kCentreButton);
        clicked = true;
    };
    EXPECT_EQ(RunSizeView(24, 27), 5);
}

TEST_F(SizeViewTest, AnObjectOutsideTheTableDrawsNothing) {
    // Index 29 and index -1 both fall outside the table, so both calls return -1 without drawing.
    EXPECT_EQ(RunSizeView(29, 3), -1);
    EXPECT_EQ(RunSizeView(3, -1), -1);
    EXPECT_EQ(PixelsOf(0).size(), Snapshot().size());
}

}  // namespace
