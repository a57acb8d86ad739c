// The picture the backends show: text screen and graphics framebuffer.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/console.h"
#include "platform/mouse.h"

namespace {

using namespace platform;

// The 0xRRGGBB colours the text picture should use: attribute 0x1E shows yellow on blue, and the
// cursor cell light grey on black.
constexpr std::uint32_t kBlue = 0x0000AA, kBrown = 0xAA5500, kLightGrey = 0xAAAAAA;
constexpr std::uint32_t kLightBlue = 0x5555FF, kYellow = 0xFFFF55, kBlack = 0x000000;

// One 8x16 cell of the rendered text screen: 'F' foreground, '.' background.
std::vector<std::string> CellArt(const std::vector<std::uint32_t>& xrgb, int column, int row,
                                 std::uint32_t fore, std::uint32_t back) {
    std::vector<std::string> art;
    for (int y = 0; y < 16; ++y) {
        std::string line;
        for (int x = 0; x < 8; ++x) {
            // The text picture is 640 wide, with cells of 8x16 pixels. For column 79, row 24, the
            // top-left pixel is at (24 * 16) * 640 + 79 * 8.
            std::uint32_t p = xrgb[(row * 16 + y) * 640 + column * 8 + x];
            // A '?' marks a pixel that is neither colour, so a stray colour makes the comparison
            // fail.
            line += p == fore ? 'F' : p == back ? '.' : '?';
        }
        art.push_back(line);
    }
    return art;
}

// The 8x16 glyph of 'A' in the text font.
const std::vector<std::string> kLetterA = {
    "........", "........", "...F....", "..FFF...", ".FF.FF..", "FF...FF.", "FF...FF.", "FFFFFFF.",
    "FF...FF.", "FF...FF.", "FF...FF.", "FF...FF.", "........", "........", "........", "........",
};
// Any blank cell, or a cell with the cursor and blinking text not shown.
const std::vector<std::string> kBlank(16, "........");

class TextPicture : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextMode();
        // The low byte is the character and the high byte the attribute: background in bits 4 to
        // 6, foreground in bits 0 to 3. Setting bit 7, as in 0x9E, makes the cell blink.
        const Cell cells[2] = {0x1E41, 0x9E41};  // 'A' yellow on blue, the second blinking
        // Fills 1-based columns 1 and 2 of row 1, which are cells 0 and 1 of the rendered picture.
        CopyCellsIn(1, 1, 2, 1, cells);
        // The cursor's 1-based column 3 is rendered cell 2.
        GotoXY(3, 1);  // the cursor on a blank light-grey-on-black cell
    }
    void TearDown() override {
        // Hides the mouse cursor and resets the text screen, so no state carries into the next
        // test.
        MouseHideCursor();
        SetTextMode();
    }
    // Reused across RenderPicture calls within a test.
    std::vector<std::uint32_t> xrgb;
    int width = 0, height = 0;
};

TEST_F(TextPicture, CellsCursorAndBlinking) {
    // The last argument is the blink phase; true shows the blinking cells and the cursor.
    RenderPicture(xrgb, width, height, true);
    ASSERT_EQ(width, 640);
    // 80 x 25 cells of 8x16 pixels give 640 x 400.
    ASSERT_EQ(height, 400);
    EXPECT_EQ(CellArt(xrgb, 0, 0, kYellow, kBlue), kLetterA);
    EXPECT_EQ(CellArt(xrgb, 1, 0, kYellow, kBlue), kLetterA);
    std::vector<std::string> underline = kBlank;
    // The default cursor lights the cell's last two pixel rows in the foreground colour.
    underline[14] = underline[15] = "FFFFFFFF";
    EXPECT_EQ(CellArt(xrgb, 2, 0, kLightGrey, kBlack), underline);
    EXPECT_EQ(CellArt(xrgb, 3, 0, kLightGrey, kBlack), kBlank);

    // The blink phase off: blinking characters and the cursor are not shown.
    const std::uint32_t* before = xrgb.data();
    RenderPicture(xrgb, width, height, false);
    EXPECT_EQ(xrgb.data(), before);  // rendered in place
    // The steady 'A' in cell 0 is drawn whatever the blink phase.
    EXPECT_EQ(CellArt(xrgb, 0, 0, kYellow, kBlue), kLetterA);
    EXPECT_EQ(CellArt(xrgb, 1, 0, kYellow, kBlue), kBlank);
    EXPECT_EQ(CellArt(xrgb, 2, 0, kLightGrey, kBlack), kBlank);
}

TEST_F(TextPicture, CursorShapeAndHiddenCursor) {
    // Cursor rows 0 to 15 fill the whole cell.
    SetCursorShape(0, 15);
    RenderPicture(xrgb, width, height, true);
    EXPECT_EQ(CellArt(xrgb, 2, 0, kLightGrey, kBlack), std::vector<std::string>(16, "FFFFFFFF"));
    // With a start value of 0x20 the cursor is not drawn at all.
    SetCursorShape(0x20, 15);
    RenderPicture(xrgb, width, height, true);
    EXPECT_EQ(CellArt(xrgb, 2, 0, kLightGrey, kBlack), kBlank);
}

TEST_F(TextPicture, MouseCursorInvertsItsCellOnlyInThePicture) {
    MouseAttach(true);
    // Reset must report 3, or the test stops here.
    ASSERT_EQ(MouseReset(), 3);
    MouseShowCursor();
    MouseMoveTo(0, 0);
    RenderPicture(xrgb, width, height, true);
    // yellow on blue becomes light blue (14 ^ 7) on brown (1 ^ 7)
    EXPECT_EQ(CellArt(xrgb, 0, 0, kLightBlue, kBrown), kLetterA);
    EXPECT_EQ(CellArt(xrgb, 1, 0, kYellow, kBlue), kLetterA);
    // The inversion exists only in the rendered picture; the console cell keeps attribute 0x1E.
    EXPECT_EQ(ConsoleCells()[0], 0x1E41);
    // Mouse coordinates are 8 per cell on both axes: x 639 is column 79 and y 199 is row 24.
    MouseMoveTo(8 * 79 + 7, 8 * 24 + 7);  // bottom-right cell
    RenderPicture(xrgb, width, height, true);
    // The blank cell with attribute 0x07 inverts to 0x70, so all of its pixels take the background
    // colour, light grey.
    EXPECT_EQ(CellArt(xrgb, 79, 24, kLightGrey, kBlack), std::vector<std::string>(16, "FFFFFFFF"));
    // Once the mouse moves away, cell 0 is drawn normally again.
    EXPECT_EQ(CellArt(xrgb, 0, 0, kYellow, kBlue), kLetterA);
}

// What the window needs to present again when only the blink phase moves on.
TEST_F(TextPicture, BlinksOnlyWithTheCursorShownOrABlinkingCell) {
    EXPECT_TRUE(PictureBlinks());  // the cursor and a blinking 'A'
    SetCursorShape(0x20, 15);
    EXPECT_TRUE(PictureBlinks());  // the 'A' alone
    const Cell steady = 0x1E41;
    // Overwrites the blinking 'A' with a steady one. With the cursor hidden, nothing on screen
    // blinks.
    CopyCellsIn(2, 1, 2, 1, &steady);
    EXPECT_FALSE(PictureBlinks());
    // Cursor rows 14 and 15 make the cursor visible again.
    SetCursorShape(14, 15);
    EXPECT_TRUE(PictureBlinks());
    ASSERT_EQ(OpenGraphics(kCga, kCgaC1), kGraphicsOk);
    // In graphics the picture does not blink, although the text cursor shape still shows.
    EXPECT_FALSE(PictureBlinks());
    EndGraphics();
}

// The picture takes the mode's size, and each framebuffer index goes through the mode's palette.
TEST(GraphicsPicture, FramebufferThroughThePalette) {
    ASSERT_EQ(OpenGraphics(kCga, kCgaC1), kGraphicsOk);
    PutPixel(0, 0, 1);
    PutPixel(1, 0, 2);
    PutPixel(2, 0, 3);
    PutPixel(319, 199, 3);
    std::vector<std::uint32_t> xrgb;
    int width = 0, height = 0;
    RenderPicture(xrgb, width, height, true);
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 200);
    ASSERT_EQ(xrgb.size(), 320u * 200u);
    EXPECT_EQ(xrgb[0], 0x55FFFFu);
    EXPECT_EQ(xrgb[1], 0xFF55FFu);
    EXPECT_EQ(xrgb[2], 0xFFFFFFu);
    // An untouched pixel has colour 0, which is black.
    EXPECT_EQ(xrgb[3], 0x000000u);
    EXPECT_EQ(xrgb[320 * 200 - 1], 0xFFFFFFu);
    EndGraphics();
    // After graphics end, the picture goes back to the 640 x 400 text screen.
    RenderPicture(xrgb, width, height, true);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 400);
}

// The window presents only the rows that changed: what it keeps plus the
// rows returned must always be the whole picture rendered afresh.
TEST(GraphicsPicture, ChangedRowsKeepThePictureWholeAndSayWhatMoved) {
    // One change to the screen and the row span it should report: first changed row and count,
    // with {0, 0} for none.
    struct Step {
        const char* what;
        void (*change)();
        RowSpan expected;
    };
    const Step steps[] = {
        {"first picture", [] {
             // On the first render there is nothing to compare with, so all 480 rows are reported.
             ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
             for (int y = 0; y < 480; y += 7) {
                 SetColour(y % 16);
                 Line(0, y, 639, 479 - y);
             }
         }, {0, 480}},
        {"nothing drawn", [] {}, {0, 0}},
        {"a pixel drawn over with its own colour", [] { PutPixel(5, 5, GetPixel(5, 5)); }, {0, 0}},
        {"two pixels far apart", [] {
             // The changes in rows 100 and 300 are reported as one span, 100 to 300 inclusive:
             // first 100, count 201.
             PutPixel(10, 100, 5);
             PutPixel(600, 300, 2);
         }, {100, 201}},
        {"a pixel flipped and flipped back", [] {
             // Flipping a pixel twice leaves its content unchanged, so no rows are reported, even
             // though pixels were written.
             XorPixel(320, 240, 9, false);
             XorPixel(320, 240, 9, false);
         }, {0, 0}},
        {"the last row", [] { PutPixel(639, 479, 14); }, {479, 1}},
        {"another mode", [] { ASSERT_EQ(OpenGraphics(kEga, kEgaHi), kGraphicsOk); }, {0, 350}},
        {"the same size, another palette", [] {
             PutPixel(3, 3, 15);
             // Both modes are 640 x 350 but have different palettes, so every row is reported.
             ASSERT_EQ(OpenGraphics(kEgaMono, kEgaMonoMode), kGraphicsOk);
             PutPixel(3, 3, 15);
         }, {0, 350}},
        {"text", [] { EndGraphics(); }, {0, 400}},
        {"graphics again", [] {
             // Coming back from text to VGA changes the size, so all 480 rows are reported.
             ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
             PutPixel(1, 1, 4);
         }, {0, 480}},
    };
    // kept is updated step by step, and fresh is rendered from scratch at every step to check it.
    std::vector<std::uint32_t> kept, fresh;
    int width = 0, height = 0, freshWidth = 0, freshHeight = 0;
    // The one memory is carried across all the steps, so each render is compared with the previous
    // one.
    PictureMemory memory;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const RowSpan changed = RenderChangedPicture(kept, width, height, true, memory);
        RenderPicture(fresh, freshWidth, freshHeight, true);
        EXPECT_EQ(changed.first, step.expected.first);
        EXPECT_EQ(changed.count, step.expected.count);
        ASSERT_EQ(width, freshWidth);
        ASSERT_EQ(height, freshHeight);
        // The kept picture plus the reported rows must equal the fresh render pixel for pixel.
        EXPECT_TRUE(kept == fresh);
    }
    EndGraphics();
}

}  // namespace
