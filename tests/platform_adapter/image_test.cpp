// Saving and restoring screen rectangles.
#include "screen_fixture.h"

namespace {

using namespace platform;
using adapter_test::Area;

// Each test starts in 640x480 VGA and ends graphics afterwards, because the Screen fixture's SetUp
// and TearDown do this.
class Images : public adapter_test::Screen {
protected:
    // A 4x3 pattern at (x, y): colours 1..12 row by row.
    void DrawPattern(int x, int y) {
        // Pixel (x + i, y + j) gets colour 1 + i + 4 * j. So (x + 3, y + 2) gets 12, the top row
        // reads "1234" in Area and the bottom row reads "9ABC".
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i) PutPixel(x + i, y + j, 1 + i + 4 * j);
    }
};

TEST_F(Images, SizeCountsAHeaderAndOneBytePerPixel) {
    // The corners are inclusive, so 0..3 by 0..2 is 4 x 3 = 12 one-byte pixels after a 4-byte
    // header.
    EXPECT_EQ(ImageSize(0, 0, 3, 2), 4u + 12u);
    // With the corners given in reverse order the size is the same.
    EXPECT_EQ(ImageSize(3, 2, 0, 0), 4u + 12u);
    EXPECT_EQ(ImageSize(0, 0, 240, 126), 4u + 241u * 127u);
}

TEST_F(Images, GetThenPutCopiesExactly) {
    DrawPattern(10, 10);
    Image image;
    GetImage(10, 10, 13, 12, image);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels[0], 1);
    EXPECT_EQ(image.pixels[11], 12);
    std::vector<std::string> saved = Area(10, 10, 13, 12);
    ClearDevice();
    PutImage(100, 50, image, PutOp::Copy);
    EXPECT_EQ(Area(100, 50, 103, 52), saved);
    // The row just above the copy, from one column left of it to one column right, stays black.
    EXPECT_EQ(Area(99, 49, 104, 49)[0], "......");
    // Copy replaces what was there, black included.
    SetFillPattern(kSolidFill, 15);
    // A 6x6 white square. A 3x3 black image copied at (1, 1) then clears its middle and leaves a
    // one-pixel frame.
    Bar(0, 0, 5, 5);
    Image blank;
    GetImage(20, 20, 22, 22, blank);
    PutImage(1, 1, blank, PutOp::Copy);
    EXPECT_EQ(Area(0, 0, 4, 4), (std::vector<std::string>{"FFFFF", "F...F", "F...F", "F...F", "FFFFF"}));
}

TEST_F(Images, ImagesAreViewportRelativeAndClipped) {
    DrawPattern(0, 0);
    Image image;
    GetImage(0, 0, 3, 2, image);
    ClearDevice();
    // The viewport is only two columns wide and clips the drawing. Viewport (0, 0) is absolute
    // (50, 50), so only the pattern's first two columns land there.
    SetViewport(50, 50, 51, 59, true);
    PutImage(0, 0, image, PutOp::Copy);
    Image back;
    GetImage(0, 0, 3, 2, back);  // reading is not clipped
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(Area(50, 50, 53, 52), (std::vector<std::string>{"12..", "56..", "9A.."}));
    // Column 1 of the image was drawn, but column 2 was clipped when the image was put, so it
    // reads back as 0.
    EXPECT_EQ(back.pixels[1], 2);
    EXPECT_EQ(back.pixels[2], 0);
    // Off the screen: nothing written, nothing read past the edges.
    PutImage(MaxX() - 1, MaxY(), image, PutOp::Copy);
    // Only the image's first two columns fit on screen.
    EXPECT_EQ(Area(MaxX() - 1, MaxY(), MaxX(), MaxY())[0], "12");
    // Positions off the screen come back as colour 0 in the 4x3 image.
    GetImage(-2, -1, 1, 1, back);
    EXPECT_EQ(back.pixels[0], 0);
    EXPECT_EQ(back.pixels[6], 0);
}

TEST_F(Images, XorTwiceRestoresAndOrMerges) {
    SetFillPattern(kSolidFill, 9);
    Bar(0, 0, 7, 7);
    DrawPattern(20, 20);
    Image pattern;
    GetImage(20, 20, 23, 22, pattern);
    std::vector<std::string> before = Area(0, 0, 7, 7);
    PutImage(2, 2, pattern, PutOp::Xor);
    // 9 xor 1..4 gives 8, B, A, D.
    EXPECT_EQ(Area(2, 2, 5, 2)[0], "8BAD");
    PutImage(2, 2, pattern, PutOp::Xor);
    EXPECT_EQ(Area(0, 0, 7, 7), before);

    PutImage(2, 2, pattern, PutOp::Or);
    // OR with 9 on each row: for example 9|5 = D, 9|6 = F and 9|8 = 9.
    EXPECT_EQ(Area(2, 2, 5, 4), (std::vector<std::string>{"9BBD", "DFF9", "9BBD"}));
    PutImage(2, 2, pattern, PutOp::And);
    // The screen now holds 9|k, and ANDing k with it leaves k.
    EXPECT_EQ(Area(2, 2, 5, 2)[0], "1234");
    PutImage(2, 2, pattern, PutOp::Not);
    // Not writes the image's complement in four bits: ~1 & 15 = E, then D, C, B.
    EXPECT_EQ(Area(2, 2, 5, 2)[0], "EDCB");
}

}  // namespace
