#include <gtest/gtest.h>

#include <string>

#include "graphics_fixture.h"
#include "platform/mouse.h"

namespace {

class PointerTest : public devices_test::GraphicsTest {
protected:
    void SetUp() override {
        Start(ForcedMode::Vga);
        ASSERT_EQ(InitPointer(), 0);
        right = screenInfo.maxX - 7;   // 632
        bottom = screenInfo.maxY - 7;  // 472
    }
    // The 8x8 square at (x, y): '#' where the pixel is 15, '.' where 0,
    // '?' otherwise.
    static std::string Square(int x, int y) {
        std::string rows;
        for (int j = 0; j < 8; ++j) {
            for (int i = 0; i < 8; ++i) {
                int p = Pixel(x + i, y + j);
                rows += p == 15 ? '#' : p == 0 ? '.' : '?';
            }
            rows += '\n';
        }
        return rows;
    }
    static std::pair<int, int> Where() {
        int x = 0, y = 0;
        GetPointer(x, y);
        return {x, y};
    }
    int right = 0, bottom = 0;
};

constexpr const char* kArrow =
    "........\n"
    ".#####..\n"
    ".####...\n"
    ".###....\n"
    ".##.#...\n"
    ".#...#..\n"
    "......#.\n"
    "........\n";
constexpr const char* kBlank =
    "........\n........\n........\n........\n........\n........\n........\n........\n";

TEST_F(PointerTest, StartsHiddenAtTheOriginAndDrawsTheArrowWhenShown) {
    EXPECT_EQ(Where(), std::make_pair(0, 0));
    EXPECT_EQ(Square(0, 0), kBlank);
    ShowPointer();
    EXPECT_EQ(Square(0, 0), kArrow);
    HidePointer();
    EXPECT_EQ(Square(0, 0), kBlank);
}

TEST_F(PointerTest, ShownPointerLeavesThePictureUnderItIntact) {
    platform::SetFillPattern(platform::kSolidFill, 4);
    platform::Bar(100, 100, 120, 120);
    MovePointerTo(104, 104);
    ShowPointer();
    // The arrow is ORed over red: 4 | 15 = 15 on the arrow, 4 elsewhere.
    EXPECT_EQ(Pixel(105, 105), 15);
    EXPECT_EQ(Pixel(104, 104), 4);
    MovePointerTo(300, 300);  // moving a shown pointer restores its old place
    for (int y = 100; y <= 120; ++y)
        for (int x = 100; x <= 120; ++x) ASSERT_EQ(Pixel(x, y), 4) << x << "," << y;
    EXPECT_EQ(Square(300, 300), kArrow);
    HidePointer();
    EXPECT_EQ(Square(300, 300), kBlank);
}

TEST_F(PointerTest, MoveToClampsToTheScreen) {
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {-5, 10000, 0, 472}, {1000, -3, 632, 0}, {632, 472, 632, 472}, {10, 20, 10, 20}};
    for (const Case& c : cases) {
        MovePointerTo(c.x, c.y);
        EXPECT_EQ(Where(), std::make_pair(c.wantX, c.wantY)) << c.x << "," << c.y;
    }
    ParkPointer();
    EXPECT_EQ(Where(), std::make_pair(screenInfo.maxX - 10, 150));
}

TEST_F(PointerTest, RelativeMovesWrapAtTheEdges) {
    enum Dir { Left, Right, Up, Down };
    struct Case {
        int fromX, fromY;
        bool shown;
        Dir dir;
        int n, wantX, wantY;
    } cases[] = {
        {0, 0, false, Left, 1, 632, 0},
        {10, 0, false, Left, 4, 6, 0},
        {632, 0, false, Right, 1, 0, 0},
        {600, 0, true, Right, 8, 608, 0},
        {2, 0, true, Right, -5, 632, 0},    // a shown pointer wraps a negative step too
        {0, 0, false, Up, 1, 0, 472},
        {0, 470, true, Up, -5, 0, 0},       // a shown pointer wraps a negative step too
        {0, 472, false, Down, 1, 0, 0},
        {0, 100, true, Down, 10, 0, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case from " << c.fromX << "," << c.fromY << " dir "
                                        << c.dir << " n " << c.n);
        HidePointer();
        MovePointerTo(c.fromX, c.fromY);
        if (c.shown) ShowPointer();
        switch (c.dir) {
        case Left: MovePointerLeft(c.n); break;
        case Right: MovePointerRight(c.n); break;
        case Up: MovePointerUp(c.n); break;
        case Down: MovePointerDown(c.n); break;
        }
        EXPECT_EQ(Where(), std::make_pair(c.wantX, c.wantY));
        if (c.shown) {
            EXPECT_EQ(Square(c.wantX, c.wantY), kArrow);
        }
    }
}

}  // namespace

namespace {

// The host's pointer as the mouse (the window): the steps to it take the
// arrow there one for one, kept on the screen, never wrapped; a PC mouse
// gives no steps.
TEST_F(PointerTest, StepsToTheHostPointerTakeTheArrowUnderIt) {
    platform::MouseAttach(true);
    platform::MouseFollowHostPointer(true);
    const struct {
        int mouseX, mouseY, wantX, wantY;
    } cases[] = {
        {300, 200, 300, 200}, {301, 202, 301, 202},  // 1 px of host motion is 1 px of arrow, both ways
        {639, 479, 632, 472}, {0, 0, 0, 0},          // edges: stays inside, no wrap
    };
    ShowPointer();
    for (const auto& c : cases) {
        platform::MouseMoveTo(c.mouseX, c.mouseY);
        int right = 0, up = 0;
        ASSERT_EQ(PointerStepsToMouse(right, up), 1);
        MovePointerRight(right);
        MovePointerUp(up);
        EXPECT_EQ(Where(), std::make_pair(c.wantX, c.wantY)) << c.mouseX << "," << c.mouseY;
    }
    // The program's own move of the arrow takes the mouse along.
    const std::uint64_t sets = platform::MousePositionSets();
    MovePointerTo(100, 50);
    PlaceMouseAtPointer();
    EXPECT_EQ(platform::MousePositionSets(), sets + 1);
    int right = 9, up = 9;
    ASSERT_EQ(PointerStepsToMouse(right, up), 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(up, 0);

    platform::MouseFollowHostPointer(false);
    EXPECT_EQ(PointerStepsToMouse(right, up), 0);
    PlaceMouseAtPointer();
    EXPECT_EQ(platform::MousePositionSets(), sets + 1);
}

}  // namespace
