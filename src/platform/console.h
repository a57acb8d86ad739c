// The 80x25 text console of the emulated PC: cells of a code page 437
// character and an attribute (foreground 0..15, background 0..7, blink bit).
//
// Output works at the cursor and is confined to the current window; columns
// and rows are 1-based and relative to that window, as on the PC console.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace platform {

constexpr int kConsoleColumns = 80;
constexpr int kConsoleRows = 25;

// One cell: low byte the character, high byte the attribute
// (bits 0-3 foreground, 4-6 background, 7 blink).
using Cell = std::uint16_t;

// Switches to 80x25 colour text mode: whole-screen window, attribute 0x07,
// cleared screen, cursor at (1,1). Closes graphics if they are open.
void SetTextMode();

// Window: output is confined to columns left..right, rows top..bottom
// (absolute, 1-based). Ignored when the rectangle is not on the screen.
void SetWindow(int left, int top, int right, int bottom);
void GetWindow(int& left, int& top, int& right, int& bottom);

// Colours: foreground 0..15, values above 15 add blinking (16..31 blink
// 0..15; 128 is also taken as the blink bit); background 0..7 (higher values
// are taken modulo 8, so 15 gives 7).
void SetTextColour(int colour);
void SetTextBackground(int colour);
void SetTextAttribute(int attribute);
int TextAttribute();

void ClearWindow();      // clears the window in the current attribute, cursor to (1,1)
void ClearToLineEnd();   // from the cursor to the window's right edge
void GotoXY(int column, int row);  // window-relative; ignored outside the window
int WhereX();
int WhereY();

// Writes at the cursor in the current attribute: '\n' moves down one row in
// the same column, '\r' goes to column 1, '\b' moves left (not past column 1),
// '\a' is ignored; every other byte is a character. Moving past the window's
// right edge wraps to the next row; past the bottom row scrolls the window up.
void ConsoleWrite(const char* text);
void ConsolePutChar(int c);
int ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Rectangle copy (absolute 1-based corners, inclusive): cells row by row.
// Return false when the rectangle is not on the screen.
bool CopyCellsOut(int left, int top, int right, int bottom, Cell* cells);
bool CopyCellsIn(int left, int top, int right, int bottom, const Cell* cells);

// Cursor shape as scan lines of the 16-line cell; start 0x20 hides it.
// The text mode starts with lines 14..15 (a shown underline cursor).
void SetCursorShape(int startLine, int endLine);
void GetCursorShape(int& startLine, int& endLine);

// The program's standard output: in text mode it lands on the console (with
// '\n' as a new line: column 1 of the next row); in graphics mode it goes to
// the real standard output.
int StdoutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void StdoutWrite(const char* text);
// The program's error stream: the real stderr, mirrored on the console.
int StderrPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void StderrWrite(const char* text);

// Read access for backends and captures.
const Cell* ConsoleCells();          // 80 * 25 cells, row by row
void CursorPosition(int& column, int& row);  // absolute, 1-based
bool CursorShown();
void CursorScanLines(int& startLine, int& endLine);  // as GetCursorShape, without the break check
std::uint64_t ConsoleGeneration();   // increases whenever a cell or the cursor changes
// The standard RGB of PC colour 0..15.
void StandardColourRgb(int colour, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);

}  // namespace platform
