/*
 * Emulates the PC text console as one global Console: an 80x25 cell array, the current attribute,
 * a window, a cursor and a cursor shape. All text output ends in PutByte, which writes at the
 * cursor, wraps at the window's right edge and scrolls the window when a line feed passes its
 * bottom row. conio calls send bytes raw, while the standard streams go through WriteStream, which
 * adds a carriage return before each '\n' and expands tabs; with graphics open, standard output
 * goes to the real stdout and the graphics teletype instead. The program-facing calls test for a
 * pending break first; the backend read accessors do not.
 */
#include "platform/console.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/adapter.h"
#include "platform/backend_access.h"
#include "platform/break_state.h"

namespace platform {

namespace {

// Foreground 7 on background 0 with no blink, by the cell layout in console.h.
constexpr std::uint8_t kNormalAttribute = 0x07;
constexpr int kDefaultCursorStart = 14, kDefaultCursorEnd = 15;
// Bit 5 of the start scan line hides the cursor; CursorShown tests it.
constexpr int kHiddenCursorBit = 0x20;

struct Console {
    std::array<Cell, kConsoleColumns * kConsoleRows> cells{};
    std::uint8_t attribute = kNormalAttribute;
    // Window edges are absolute, 1-based and inclusive.
    int left = 1, top = 1, right = kConsoleColumns, bottom = kConsoleRows;  // window, absolute
    int column = 1, row = 1;                                              // cursor, absolute
    // The cursor of standard output over graphics: set with the text cursor,
    // advanced over the graphics screen's own rows and columns.
    int graphicsColumn = 1, graphicsRow = 1;
    int cursorStart = kDefaultCursorStart, cursorEnd = kDefaultCursorEnd;
    // Starts at 1 and only increases, so a reader can compare it with a value it saw earlier to
    // tell whether anything changed.
    std::uint64_t generation = 1;

    Console() { cells.fill(Blank(kNormalAttribute)); }

    // Character in the low byte, attribute in the high byte: Blank(0x07) is 0x0720.
    static Cell Blank(std::uint8_t attr) { return static_cast<Cell>(' ' | (attr << 8)); }
    // Maps absolute 1-based column and row to a row-major index: (1,1) is 0 and (80,25) is 1999.
    // There is no bounds check, so callers must keep coordinates on the screen.
    Cell& At(int col, int r) { return cells[(r - 1) * kConsoleColumns + (col - 1)]; }
};

Console console;

bool OnScreen(int left, int top, int right, int bottom) {
    // Also rejects inverted rectangles, so every accepted rectangle holds at least one cell.
    return left >= 1 && top >= 1 && right <= kConsoleColumns && bottom <= kConsoleRows &&
           left <= right && top <= bottom;
}

void FillRect(int left, int top, int right, int bottom, Cell value) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) console.At(c, r) = value;
}

// Moves the window's rows up by one and blanks its bottom row.
void ScrollWindowUp() {
    // Runs top to bottom so that each row reads the one below before that one is overwritten; a
    // one-row window is only blanked.
    for (int r = console.top; r < console.bottom; ++r)
        for (int c = console.left; c <= console.right; ++c) console.At(c, r) = console.At(c, r + 1);
    // The new bottom row takes the current attribute, not the normal one.
    FillRect(console.left, console.bottom, console.right, console.bottom,
             Console::Blank(console.attribute));
}

void LineFeed() {
    // On the window's bottom row the cursor stays put and the contents scroll instead.
    if (console.row < console.bottom) {
        ++console.row;
    } else {
        ScrollWindowUp();
    }
}

// conio output of one byte at the cursor (no break check).
void PutByte(unsigned char c) {
    // '\n' keeps the column; only '\r' returns to the window's left edge.
    switch (c) {
    case '\n': LineFeed(); break;
    case '\r': console.column = console.left; break;
    case '\b':
        if (console.column > console.left) --console.column;
        break;
    case '\a': break;
    default:
        console.At(console.column, console.row) = static_cast<Cell>(c | (console.attribute << 8));
        // Writing in the rightmost column wraps: with the full-screen window, column 80 becomes 81
        // > 80, so the cursor goes to column 1 and LineFeed moves down or scrolls.
        if (++console.column > console.right) {
            console.column = console.left;
            LineFeed();
        }
        break;
    }
}

void WriteBytes(const char* text) {
    for (const char* p = text; *p; ++p) PutByte(static_cast<unsigned char>(*p));
    // Bumped once per string, not per byte.
    ++console.generation;
}

// The program's standard streams land on the console with '\n' as a new line
// and a tab as blanks up to the next 8-column stop, as the PC's console
// device wrote them.
void WriteStream(const char* text) {
    constexpr int kTabStop = 8;
    for (const char* p = text; *p; ++p) {
        if (*p == '\t') {
            // The do-while always writes at least one blank: at window-relative offset 0 a tab
            // writes 8 blanks, and from offset 3 it writes 5 to reach offset 8. A wrap at the
            // right edge resets the offset to 0 and ends it.
            do {
                PutByte(' ');
            } while ((console.column - console.left) % kTabStop != 0);
            continue;
        }
        // The standard streams turn '\n' into "\r\n", so each line starts at the window's left
        // edge, unlike conio output.
        if (*p == '\n') PutByte('\r');
        PutByte(static_cast<unsigned char>(*p));
    }
    ++console.generation;
}

// Formats into a stack buffer, or a string when the text is longer.
template <typename Sink>
int FormatAndSend(const char* format, va_list args, Sink sink) {
    // Results up to 511 bytes fit here after one formatting pass; longer ones are formatted again
    // from copy, because the first vsnprintf consumes args.
    char small[512];
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(small, sizeof small, format, args);
    // A formatting error returns the negative value and sends nothing.
    if (length < 0) {
        va_end(copy);
        return length;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        sink(small);
    } else {
        // length + 1 leaves room for the terminator: a 600-byte result gets a 601-byte buffer.
        std::string large(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(large.data(), large.size(), format, copy);
        sink(large.c_str());
    }
    va_end(copy);
    return length;
}

}  // namespace

void SetTextMode() {
    detail::TestBreak();
    // The adapter's EndGraphics returns to text mode through here; the
    // guard keeps the two from calling each other for ever.
    static bool closingGraphics = false;
    if (!closingGraphics && GraphicsOpen()) {
        closingGraphics = true;
        EndGraphics();
        closingGraphics = false;
    }
    // Resets the attribute, window, cells, cursor and cursor shape; the graphics text cursor keeps
    // its position.
    console.attribute = kNormalAttribute;
    console.left = 1;
    console.top = 1;
    console.right = kConsoleColumns;
    console.bottom = kConsoleRows;
    console.cells.fill(Console::Blank(kNormalAttribute));
    console.column = 1;
    console.row = 1;
    console.cursorStart = kDefaultCursorStart;
    console.cursorEnd = kDefaultCursorEnd;
    ++console.generation;
    // The backend is told only after the console state is reset.
    detail::ActiveBackend().ModeChanged();
}

void SetWindow(int left, int top, int right, int bottom) {
    detail::TestBreak();
    // A rejected rectangle leaves the window and the cursor as they were.
    if (!OnScreen(left, top, right, bottom)) return;
    console.left = left;
    console.top = top;
    console.right = right;
    console.bottom = bottom;
    // An accepted window moves the cursor to its top-left corner.
    console.column = left;
    console.row = top;
    ++console.generation;
}

void GetWindow(int& left, int& top, int& right, int& bottom) {
    detail::TestBreak();
    left = console.left;
    top = console.top;
    right = console.right;
    bottom = console.bottom;
}

void SetTextColour(int colour) {
    detail::TestBreak();
    // The low nibble is the foreground, and any of bits 4-7 turns blink on: 20 (0x14) gives
    // foreground 4 with blink. The old background bits 0x70 are kept, and the old blink bit is
    // replaced.
    const int foreground = colour & 0x0F;
    const bool blink = (colour & 0xF0) != 0;  // 16..31 and 128 | c both blink
    console.attribute =
        static_cast<std::uint8_t>((console.attribute & 0x70) | foreground | (blink ? 0x80 : 0));
}

void SetTextBackground(int colour) {
    detail::TestBreak();
    // Keeps the foreground and blink bits (0x8F) and puts colour mod 8 into bits 4-6, so 15 gives
    // background 7.
    console.attribute = static_cast<std::uint8_t>((console.attribute & 0x8F) | ((colour & 0x07) << 4));
}

void SetTextAttribute(int attribute) {
    detail::TestBreak();
    // Sets all eight bits at once, blink included; only the low byte of the argument counts.
    console.attribute = static_cast<std::uint8_t>(attribute);
}

int TextAttribute() {
    detail::TestBreak();
    return console.attribute;
}

void ClearWindow() {
    detail::TestBreak();
    // Fills in the current attribute, so a coloured background fills the whole window; the cursor
    // then goes to the window's top-left corner.
    FillRect(console.left, console.top, console.right, console.bottom, Console::Blank(console.attribute));
    console.column = console.left;
    console.row = console.top;
    ++console.generation;
}

void ClearToLineEnd() {
    detail::TestBreak();
    // Only the cursor's row is cleared, from the cursor to the window's right edge; the cursor
    // does not move.
    FillRect(console.column, console.row, console.right, console.row, Console::Blank(console.attribute));
    ++console.generation;
}

void GotoXY(int column, int row) {
    detail::TestBreak();
    // Converts window-relative to absolute: with window left 11, column 5 becomes absolute column
    // 15.
    const int c = console.left + column - 1;
    const int r = console.top + row - 1;
    // A rejected position changes nothing; an accepted one also places the graphics text cursor.
    if (column < 1 || row < 1 || c > console.right || r > console.bottom) return;
    console.column = c;
    console.row = r;
    console.graphicsColumn = c;
    console.graphicsRow = r;
    ++console.generation;
}

int WhereX() {
    detail::TestBreak();
    // The inverse of GotoXY's conversion: the absolute column minus the window's left edge, plus
    // 1.
    return console.column - console.left + 1;
}

int WhereY() {
    detail::TestBreak();
    return console.row - console.top + 1;
}

void ConsoleWrite(const char* text) {
    detail::TestBreak();
    WriteBytes(text);
}

void ConsolePutChar(int c) {
    detail::TestBreak();
    PutByte(static_cast<unsigned char>(c));
    // PutByte does not bump the generation, so single-character output does it here.
    ++console.generation;
}

int ConsolePrintf(const char* format, ...) {
    detail::TestBreak();
    va_list args;
    va_start(args, format);
    // Raw conio output through WriteBytes, with no '\r' insertion or tab expansion; returns the
    // full formatted length even when the text is longer than the stack buffer.
    int length = FormatAndSend(format, args, [](const char* text) { WriteBytes(text); });
    va_end(args);
    return length;
}

// cells must have room for (right-left+1)*(bottom-top+1) entries, filled row by row: corners (1,1)
// and (80,2) copy 160 cells. On false, cells is not touched.
bool CopyCellsOut(int left, int top, int right, int bottom, Cell* cells) {
    detail::TestBreak();
    if (!OnScreen(left, top, right, bottom)) return false;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) *cells++ = console.At(c, r);
    return true;
}

bool CopyCellsIn(int left, int top, int right, int bottom, const Cell* cells) {
    detail::TestBreak();
    if (!OnScreen(left, top, right, bottom)) return false;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) console.At(c, r) = *cells++;
    // Only the inward copy bumps the generation, since the outward copy changes nothing.
    ++console.generation;
    return true;
}

void SetCursorShape(int startLine, int endLine) {
    detail::TestBreak();
    // Only the low byte of each line number is kept.
    console.cursorStart = startLine & 0xFF;
    console.cursorEnd = endLine & 0xFF;
    ++console.generation;
}

void GetCursorShape(int& startLine, int& endLine) {
    detail::TestBreak();
    startLine = console.cursorStart;
    endLine = console.cursorEnd;
}

namespace {

// While graphics are up, standard output is drawn on the graphics screen at
// the text cursor, as on the PC, and also reaches the real standard output
// (the window may close before anyone reads the screen).
void WriteOverGraphics(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
    GraphicsTeletype(text, console.graphicsColumn, console.graphicsRow);
}

}  // namespace

void StdoutWrite(const char* text) {
    detail::TestBreak();
    // GraphicsOpen is checked on every call, so the output follows whichever mode is current at
    // each write.
    if (GraphicsOpen()) {
        WriteOverGraphics(text);
    } else {
        WriteStream(text);
    }
}

int StdoutPrintf(const char* format, ...) {
    detail::TestBreak();
    va_list args;
    va_start(args, format);
    // The mode is chosen once per formatted text, after formatting.
    int length = FormatAndSend(format, args, [](const char* text) {
        if (GraphicsOpen()) {
            WriteOverGraphics(text);
        } else {
            WriteStream(text);
        }
    });
    va_end(args);
    return length;
}

void StderrWrite(const char* text) {
    detail::TestBreak();
    // The real stderr gets the text in every mode, and the text cells get it too, even while
    // graphics are open.
    std::fputs(text, stderr);
    WriteStream(text);
}

int StderrPrintf(const char* format, ...) {
    detail::TestBreak();
    va_list args;
    va_start(args, format);
    int length = FormatAndSend(format, args, [](const char* text) {
        std::fputs(text, stderr);
        WriteStream(text);
    });
    va_end(args);
    return length;
}

// Read access for backends: no break check, so a backend never runs the
// program's handler from inside its own work.
const Cell* ConsoleCells() { return console.cells.data(); }

void CursorPosition(int& column, int& row) {
    column = console.column;
    row = console.row;
}

// Shown unless bit 5 of the start line is set: a start of 14 shows the cursor, and 0x20 | 14 = 46
// hides it.
bool CursorShown() { return (console.cursorStart & kHiddenCursorBit) == 0; }

void CursorScanLines(int& startLine, int& endLine) {
    startLine = console.cursorStart;
    endLine = console.cursorEnd;
}

std::uint64_t ConsoleGeneration() { return console.generation; }

void StandardColourRgb(int colour, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    static constexpr std::uint8_t kRgb[16][3] = {
        {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
        {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
        {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
        {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};
    // Only the low four bits choose the entry, so colour 16 gives entry 0.
    const auto& rgb = kRgb[colour & 0x0F];
    r = rgb[0];
    g = rgb[1];
    b = rgb[2];
}

}  // namespace platform
