// Centred text and the frames of the text screens (code page 437 lines).
#include <cstring>

#include "platform/console.h"
#include "textui/textui.h"

namespace {

// Code page 437 box characters.
constexpr int kDoubleTopLeft = 0xC9, kDoubleTopRight = 0xBB;
constexpr int kDoubleBottomLeft = 0xC8, kDoubleBottomRight = 0xBC;
constexpr int kDoubleHorizontal = 0xCD, kDoubleVertical = 0xBA;
constexpr int kDoubleUpSingle = 0xCF;       // bottom-line junction
constexpr int kDoubleRightSingle = 0xC7;    // left end of a bar line
constexpr int kDoubleLeftSingle = 0xB6;     // right end of a bar line
constexpr int kSingleTopLeft = 0xDA, kSingleTopRight = 0xBF;
constexpr int kSingleBottomLeft = 0xC0, kSingleBottomRight = 0xD9;
constexpr int kSingleHorizontal = 0xC4, kSingleVertical = 0xB3;

constexpr int kJunctionSpacing = 16;

void PutAt(int column, int row, int c) {
    platform::GotoXY(column, row);
    platform::ConsolePutChar(c);
}

// A line from x1 to x2: the ends, the fill, and a junction character at every
// 16th cell from x1 (none when junction is 0).
void HorizontalLine(int x1, int x2, int row, int first, int fill, int junction, int last) {
    platform::GotoXY(x1, row);
    platform::ConsolePutChar(first);
    for (int x = x1 + 1; x < x2; ++x) {
        bool atJunction = junction != 0 && (x - x1) % kJunctionSpacing == 0;
        platform::ConsolePutChar(atJunction ? junction : fill);
    }
    platform::ConsolePutChar(last);
}

void Sides(int x1, int y1, int x2, int y2, int side) {
    for (int y = y1 + 1; y < y2; ++y) {
        PutAt(x1, y, side);
        PutAt(x2, y, side);
    }
}

}  // namespace

int CenterTextColumn(int left, int right, const char* text) {
    int length = static_cast<int>(std::strlen(text));
    return static_cast<int>((left + right) / 2 - (length / 2 - 0.5) + 1);
}

void CenterText(int left, int right, const char* text, int row) {
    platform::GotoXY(CenterTextColumn(left, right, text), row);
    platform::ConsoleWrite(text);
}

void DrawDoubleFrame(int x1, int y1, int x2, int y2) {
    HorizontalLine(x1, x2, y1, kDoubleTopLeft, kDoubleHorizontal, 0, kDoubleTopRight);
    Sides(x1, y1, x2, y2, kDoubleVertical);
    HorizontalLine(x1, x2, y2, kDoubleBottomLeft, kDoubleHorizontal, kDoubleUpSingle,
                   kDoubleBottomRight);
}

void DrawSingleFrame(int x1, int y1, int x2, int y2) {
    HorizontalLine(x1, x2, y1, kSingleTopLeft, kSingleHorizontal, 0, kSingleTopRight);
    Sides(x1, y1, x2, y2, kSingleVertical);
    HorizontalLine(x1, x2, y2, kSingleBottomLeft, kSingleHorizontal, 0, kSingleBottomRight);
}

void DrawSetupBar(int row, int x1, int x2, int junction) {
    HorizontalLine(x1, x2, row, kDoubleRightSingle, kDoubleHorizontal, junction,
                   kDoubleLeftSingle);
    HorizontalLine(x1, x2, row + 1, kDoubleVertical, ' ', kSingleVertical, kDoubleVertical);
}
