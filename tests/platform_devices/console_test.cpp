/*
 * Tests the text console through its 80x25 cell buffer, read back with ConsoleCells, where each
 * cell keeps the character in its low byte and the attribute in the high byte. SetUp calls
 * SetTextMode before every test, so each one starts from a cleared screen, attribute 0x07, the
 * cursor at (1, 1) and the whole screen as the window. The tests cover control characters, writing
 * that is relative to the window and wraps and scrolls inside it, clearing, copying rectangles out
 * and back in, how colours map onto the attribute, the cursor shape, the standard streams and the
 * change counter. The helpers take 1-based absolute coordinates.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// Characters of row `row` (absolute, 1-based) from column `from` to `to`.
std::string Row(int row, int from = 1, int to = kConsoleColumns) {
    std::string text;
    // Worked index: row 2, column 3 gives (2-1)*80 + 3-1 = 82. Masking with 0xFF keeps only the
    // character byte.
    for (int c = from; c <= to; ++c) text += static_cast<char>(ConsoleCells()[(row - 1) * kConsoleColumns + c - 1] & 0xFF);
    return text;
}

int AttributeAt(int column, int row) {
    // Shifting right by 8 drops the character and leaves the attribute byte.
    return ConsoleCells()[(row - 1) * kConsoleColumns + column - 1] >> 8;
}

std::pair<int, int> Cursor() {
    int c = 0, r = 0;
    // Gives absolute screen coordinates, while WhereX and WhereY count from the window's corner.
    CursorPosition(c, r);
    return {c, r};
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { SetTextMode(); }
};

TEST_F(ConsoleTest, TextModeStartsClearedWithGreyOnBlackAndUnderlineCursor) {
    ConsoleWrite("junk");
    SetTextColour(14);
    // A start line of 20h hides the cursor, so this changes both the shape and its visibility
    // before the reset.
    SetCursorShape(0x20, 0);
    SetTextMode();
    EXPECT_EQ(Row(1), std::string(80, ' '));
    EXPECT_EQ(AttributeAt(1, 1), 0x07);
    EXPECT_EQ(TextAttribute(), 0x07);
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    int start = 0, end = 0;
    GetCursorShape(start, end);
    EXPECT_EQ(start, 14);
    EXPECT_EQ(end, 15);
    EXPECT_TRUE(CursorShown());
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursorAsConioDoes) {
    struct Case {
        const char* text;
        int column, row;    // cursor afterwards (absolute)
        const char* row1;   // first 6 cells of row 1
        const char* row2;   // first 6 cells of row 2
    };
    // Trace of "ab\ncd": after "ab" the cursor is at column 3, \n moves it to row 2 and keeps
    // column 3, and "cd" fills columns 3 and 4, which leaves the cursor at 5.
    const Case cases[] = {
        {"abc", 4, 1, "abc   ", "      "},
        {"ab\ncd", 5, 2, "ab    ", "  cd  "},     // \n keeps the column
        {"ab\r\ncd", 3, 2, "ab    ", "cd    "},
        {"abc\rX", 2, 1, "Xbc   ", "      "},
        {"abc\b\bX", 3, 1, "aXc   ", "      "},
        {"\b\bX", 2, 1, "X     ", "      "},      // \b stops at column 1
        {"a\ab", 3, 1, "ab    ", "      "},       // \a writes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetTextMode();
        ConsoleWrite(c.text);
        EXPECT_EQ(Cursor(), std::make_pair(c.column, c.row));
        EXPECT_EQ(Row(1, 1, 6), c.row1);
        EXPECT_EQ(Row(2, 1, 6), c.row2);
    }
}

TEST_F(ConsoleTest, OutputStaysInsideTheWindowWrapsAndScrolls) {
    // The 1999 dots fill every cell but the last, so the full-screen window never scrolls. They
    // also frame the small window, so any write that spills outside it shows up.
    ConsoleWrite(std::string(80 * 25 - 1, '.').c_str());  // fill all but the last cell
    SetWindow(10, 5, 13, 6);                                // 4 columns, 2 rows
    SetTextAttribute(0x1E);
    ClearWindow();
    // Trace: "abcd" fills window row 1 and the cursor wraps. "efgh" fills row 2, and 'h' in the
    // window's last cell scrolls it up one row. "ij" then lands on the fresh row 2, leaving the
    // cursor at window (3, 2), which is absolute (12, 6).
    ConsoleWrite("abcdefghij");  // wraps twice: the window scrolls once
    EXPECT_EQ(Row(5, 9, 14), ".efgh.");
    EXPECT_EQ(Row(6, 9, 14), ".ij  .");
    EXPECT_EQ(Row(4, 9, 14), "......");
    EXPECT_EQ(Row(7, 9, 14), "......");
    EXPECT_EQ(AttributeAt(13, 6), 0x1E);  // the scrolled-in row takes the current attribute
    // Column 14 lies outside the window, so it keeps the attribute it had before.
    EXPECT_EQ(AttributeAt(14, 6), 0x07);
    EXPECT_EQ(WhereX(), 3);
    EXPECT_EQ(WhereY(), 2);
    EXPECT_EQ(Cursor(), std::make_pair(12, 6));
}

TEST_F(ConsoleTest, WritingTheLastCellOfTheWindowScrollsIt) {
    SetWindow(1, 1, 80, 2);
    ConsoleWrite("top");
    GotoXY(80, 2);
    ConsoleWrite("Z");
    // Writing the last cell moved the old row 2 (with Z) up to row 1, which pushed "top" off the
    // window.
    EXPECT_EQ(Row(1, 1, 3), "   ");
    EXPECT_EQ(Row(1, 80, 80), "Z");
    EXPECT_EQ(Row(2), std::string(80, ' '));
    EXPECT_EQ(Cursor(), std::make_pair(1, 2));
}

TEST_F(ConsoleTest, GotoIsWindowRelativeAndIgnoresPlacesOutsideIt) {
    SetWindow(11, 6, 20, 8);
    GotoXY(3, 2);
    // Window-relative (3, 2) with the corner at (11, 6) gives (11+3-1, 6+2-1) = (13, 7).
    EXPECT_EQ(Cursor(), std::make_pair(13, 7));
    GotoXY(11, 1);  // past the right edge
    GotoXY(1, 4);   // below the bottom
    // Coordinates are 1-based, so column 0 is rejected as well.
    GotoXY(0, 1);
    EXPECT_EQ(Cursor(), std::make_pair(13, 7));
    int l = 0, t = 0, r = 0, b = 0;
    SetWindow(0, 1, 10, 10);  // not on the screen: ignored
    // A left edge greater than the right one is rejected, just like an edge off the screen.
    SetWindow(5, 5, 4, 6);
    GetWindow(l, t, r, b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({11, 6, 20, 8}));
}

TEST_F(ConsoleTest, ClearToLineEndStopsAtTheWindowEdge) {
    ConsoleWrite(std::string(80, 'x').c_str());
    SetWindow(5, 1, 10, 3);
    GotoXY(3, 1);
    ClearToLineEnd();
    // The window spans columns 5 to 10, so GotoXY(3, 1) is absolute column 7. Columns 7 to 10 are
    // cleared, while 1 to 6 and 11 to 12 keep their 'x'.
    EXPECT_EQ(Row(1, 1, 12), "xxxxxx    xx");
    EXPECT_EQ(WhereX(), 3);
}

TEST_F(ConsoleTest, CellsCopiedOutComeBackUnchanged) {
    SetTextAttribute(0x4F);
    ConsoleWrite("hello\r\nworld");
    std::vector<Cell> saved(3 * 2);
    // The rectangle is columns 2 to 4 of rows 1 and 2, copied row by row: saved[0] is (2, 1) = 'e'
    // and saved[5] is (4, 2) = 'l' from "world".
    ASSERT_TRUE(CopyCellsOut(2, 1, 4, 2, saved.data()));
    EXPECT_EQ(saved[0], Cell('e' | 0x4F00));
    EXPECT_EQ(saved[5], Cell('l' | 0x4F00));
    SetTextAttribute(0x07);
    ClearWindow();
    ASSERT_TRUE(CopyCellsIn(2, 1, 4, 2, saved.data()));
    EXPECT_EQ(Row(1, 1, 6), " ell  ");
    EXPECT_EQ(Row(2, 1, 6), " orl  ");
    // Copying back restores the attributes too. Column 5 is outside the rectangle, so it keeps
    // ClearWindow's 0x07.
    EXPECT_EQ(AttributeAt(3, 2), 0x4F);
    EXPECT_EQ(AttributeAt(5, 2), 0x07);
}

TEST_F(ConsoleTest, CopiesOfRectanglesOffTheScreenFail) {
    std::vector<Cell> buffer(81 * 26);
    EXPECT_FALSE(CopyCellsOut(0, 1, 5, 5, buffer.data()));
    EXPECT_FALSE(CopyCellsOut(1, 1, 81, 1, buffer.data()));
    EXPECT_FALSE(CopyCellsIn(1, 20, 5, 26, buffer.data()));
    EXPECT_FALSE(CopyCellsIn(5, 1, 4, 1, buffer.data()));
    // Only the full 1..80 by 1..25 rectangle is accepted. Any 0, column 81, row 26 or reversed
    // edges fail.
    EXPECT_TRUE(CopyCellsOut(1, 1, 80, 25, buffer.data()));
}

TEST_F(ConsoleTest, ColoursMapOntoTheAttributeByte) {
    struct Case {
        int foreground, background, attribute;
    };
    // The attribute is background << 4 | foreground, with 0x80 as blink. For {143, 4}: 143 = 128 +
    // 15 gives 0x8F, and background 4 adds 0x40, so the result is 0xCF.
    const Case cases[] = {
        {15, 1, 0x1F}, {12, 0, 0x0C},
        {140, 0, 0x8C},  // 128 + 12: light red, blinking
        {143, 4, 0xCF},
        {20, 0, 0x84},   // above 15: 16..31 blink 0..15
        {14, 15, 0x7E},  // background 15 gives 7
        {7, 9, 0x17},    // background modulo 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foreground * 100 + c.background);
        // Clearing the attribute first keeps each case from inheriting the blink or background
        // bits of the previous one.
        SetTextAttribute(0);
        SetTextBackground(c.background);
        SetTextColour(c.foreground);
        EXPECT_EQ(TextAttribute(), c.attribute);
        ConsoleWrite("A");
        // The cursor has already moved past the 'A', so its cell is one column to the left.
        // Because the window is the whole screen, WhereX and WhereY are absolute here.
        EXPECT_EQ(AttributeAt(WhereX() - 1, WhereY()), c.attribute);
    }
    // Changing the background keeps the foreground and the blink bit.
    SetTextColour(140);
    SetTextBackground(2);
    // 140 gives 0x8C, and background 2 replaces only bits 4 to 6, which gives 0xAC.
    EXPECT_EQ(TextAttribute(), 0xAC);
}

TEST_F(ConsoleTest, CursorShapeStartLine20hHidesTheCursor) {
    SetCursorShape(0x20, 15);
    EXPECT_FALSE(CursorShown());
    SetCursorShape(6, 7);
    EXPECT_TRUE(CursorShown());
    int start = 0, end = 0;
    GetCursorShape(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 7);
}

TEST_F(ConsoleTest, StandardStreamsInTextModeLandOnTheConsoleWithNewLines) {
    SetWindow(3, 3, 40, 10);
    ConsoleWrite("ab");
    // "42\nok" is 5 characters. The count is what the format produced, not cells written.
    int written = StdoutPrintf("%d\n%s", 42, "ok");
    EXPECT_EQ(written, 5);
    // "ab" began at the window's left column 3, so the 42 follows at columns 5 and 6.
    EXPECT_EQ(Row(3, 3, 7), "ab42 ");
    EXPECT_EQ(Row(4, 3, 5), "ok ");  // '\n' begins the next row at column 1 of the window
    // Standard error gets the same newline handling as standard output.
    StderrWrite("\nerr");
    EXPECT_EQ(Row(5, 3, 5), "err");
}

TEST_F(ConsoleTest, TabsOnTheStandardStreamsGoToTheNextEightColumnStop) {
    SetWindow(3, 3, 20, 10);
    // Tab stops are every 8 columns counted from the window's left edge (window columns 9, 17,
    // ...). "12345678" leaves the cursor on stop 9, so its tab goes on to 17 rather than staying
    // put.
    StdoutWrite("a\tb\n\tc\n1234567\td\n12345678\te\n12345678901234567\tf");
    EXPECT_EQ(Row(3, 3, 12), "a       b ");
    EXPECT_EQ(Row(4, 3, 12), "        c ");
    EXPECT_EQ(Row(5, 3, 12), "1234567 d ");
    EXPECT_EQ(Row(6, 3, 20), "12345678        e ");
    // A stop beyond the window's right edge wraps to its next row.
    EXPECT_EQ(Row(7, 3, 20), "12345678901234567 ");
    EXPECT_EQ(Row(8, 3, 4), "f ");
}

TEST_F(ConsoleTest, LongFormattedTextIsWrittenWhole) {
    std::string longText(1500, 'q');
    // 1500 'q' plus the two angle brackets gives 1502 characters, all of them counted and written.
    EXPECT_EQ(ConsolePrintf("<%s>", longText.c_str()), 1502);
    EXPECT_EQ(Row(1, 1, 2), "<q");
    // 1502 = 18*80 + 62, so the cursor ends at column 63 of row 19.
    EXPECT_EQ(Cursor(), std::make_pair(1502 % 80 + 1, 1502 / 80 + 1));
}

TEST_F(ConsoleTest, GenerationChangesWithEveryVisibleChange) {
    std::uint64_t before = ConsoleGeneration();
    ConsolePutChar('x');
    EXPECT_GT(ConsoleGeneration(), before);
    before = ConsoleGeneration();
    SetCursorShape(0x20, 0);
    EXPECT_GT(ConsoleGeneration(), before);
    before = ConsoleGeneration();
    TextAttribute();
    // Reading the attribute changes nothing visible, so the counter stays the same.
    EXPECT_EQ(ConsoleGeneration(), before);
}

TEST(StandardColours, PcPaletteIncludingBrown) {
    std::uint8_t r, g, b;
    StandardColourRgb(6, r, g, b);
    // Index 6 has its green component at half strength (0x55) rather than 0xAA.
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0xAA, 0x55, 0x00}));
    StandardColourRgb(9, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x55, 0x55, 0xFF}));
}

}  // namespace
