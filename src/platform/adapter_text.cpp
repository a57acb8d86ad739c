// The graphics adapter: text in the 8x8 bitmap font and the stroked triplex
// font, and the list of texts still shown.
//
// A text occupies a box of TextWidth x TextHeight pixels (turned on its side
// for vertical text) that the justification places against (x, y): left,
// centre or right, and top, centre or bottom; a right- or bottom-aligned box
// ends on the pixel at x or y. Vertical text reads upward: its first
// character is at the bottom of the box, the glyphs' tops facing left.
#include <algorithm>
#include <cstring>

#include "platform/adapter.h"
#include "platform/adapter_state.h"
#include "platform/font_bitmap.h"
#include "platform/font_triplex.h"
#include "platform/system.h"

namespace platform {

using adapter_detail::Rect;
using adapter_detail::state;

namespace adapter_detail {

namespace {

// Oldest entries go first when the list is full.
constexpr std::size_t kMaxShownTexts = 1024;

// Scale of the current style along the text (x) and across it (y).
struct Scale {
    int multX, divX, multY, divY;
};

// The bitmap font ignores the user size, and its charSize 0 counts as 1. The triplex font uses
// charSize uniformly when it is 1 or more, and the user factors when it is 0.
Scale CurrentScale() {
    const TextState& t = state.text;
    if (t.font == kBitmapFont) {
        int s = t.charSize >= 1 ? t.charSize : 1;
        return Scale{s, 1, s, 1};
    }
    if (t.charSize >= 1) return Scale{t.charSize, 1, t.charSize, 1};
    return Scale{t.multX, t.divX, t.multY, t.divY};
}

// Rounds toward minus infinity. Example: FloorDiv(-7, 2) is -4, where / gives -3. Glyph points
// above the box top produce negative values that must round downward consistently.
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Codes outside the glyph table give nullptr; callers treat them as drawing nothing and taking no
// room.
const fonts::StrokeGlyph* TriplexGlyph(unsigned char code) {
    int index = code - fonts::kTriplexFirstCode;
    if (index < 0 || index >= fonts::kTriplexGlyphCount) return nullptr;
    return &fonts::kTriplexGlyphs[index];
}

// Advance of a text in font units (characters without a glyph take none).
long long TriplexAdvance(const char* text) {
    long long units = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (const fonts::StrokeGlyph* g = TriplexGlyph(*p)) units += g->right - g->left;
    }
    return units;
}

// Sizes are kept within int range whatever the scale.
int Clamped(long long pixels) { return static_cast<int>(std::min<long long>(pixels, 1 << 30)); }

int Width(const char* text) {
    const Scale s = CurrentScale();
    if (state.text.font == kBitmapFont) {
        // The length is capped at 2^26, so 8 · multX · length (multX at most 10) stays well within
        // long long before Clamped limits it to 2^30.
        const auto length = static_cast<long long>(std::min<std::size_t>(std::strlen(text), 1 << 26));
        return Clamped(8LL * s.multX * length);
    }
    // The triplex advance is scaled and then truncated toward zero.
    return Clamped(TriplexAdvance(text) * s.multX / s.divX);
}

int Height() {
    const Scale s = CurrentScale();
    if (state.text.font == kBitmapFont) return 8 * s.multY;
    return Clamped(static_cast<long long>(fonts::kTriplexBoxHeight) * s.multY / s.divY);
}

// Maps text-box coordinates (u along the text, v across it, from the box's
// top-left corner as it reads) to the screen.
struct Placement {
    long long left, top, bottom;
    bool vertical;
    // Vertical text runs up from the box's bottom edge, and v runs right from its left edge.
    // Example: with left 100 and bottom 50, u = 8 maps to (100, 42).
    void Map(long long u, long long v, long long& x, long long& y) const {
        if (vertical) {
            x = left + v;
            y = bottom - u;
        } else {
            x = left + u;
            y = top + v;
        }
    }
};

// Each lit bit becomes a scale × scale square. Bit 0x80 is the leftmost column of a glyph row.
void DrawBitmapText(const char* text, const Placement& at, int scale, std::uint8_t colour) {
    long long u0 = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p, u0 += 8) {
        const std::uint8_t* rows = fonts::kCp437Font8x8[*p];
        for (int cy = 0; cy < 8; ++cy) {
            for (int cx = 0; cx < 8; ++cx) {
                if (!(rows[cy] & (0x80 >> cx))) continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        long long x = 0, y = 0;
                        at.Map((u0 + cx) * scale + dx, static_cast<long long>(cy) * scale + dy, x, y);
                        PlotAbsolute(x, y, colour);
                    }
                }
            }
        }
    }
}

// Glyph points are in font units. Each x is shifted by the glyph's left edge and by the advance of
// the glyphs before it, and y is measured from kTriplexBoxTop. Both are then scaled with floor
// division. Consecutive points are joined by lines until a kPenUp entry lifts the pen.
void DrawTriplexText(const char* text, const Placement& at, const Scale& s, std::uint8_t colour) {
    long long advance = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const fonts::StrokeGlyph* g = TriplexGlyph(*p);
        if (g == nullptr) continue;
        bool penDown = false;
        long long px = 0, py = 0;
        for (int i = 0; i < g->count; ++i) {
            const fonts::StrokePoint& pt = fonts::kTriplexPoints[g->first + i];
            if (pt.x == fonts::kPenUp) {
                penDown = false;
                continue;
            }
            const long long u = FloorDiv((advance + pt.x - g->left) * s.multX, s.divX);
            const long long v = FloorDiv((pt.y - static_cast<long long>(fonts::kTriplexBoxTop)) * s.multY, s.divY);
            long long x = 0, y = 0;
            at.Map(u, v, x, y);
            // A point that starts a stroke and also ends it is a stroke of one point, so it is
            // plotted on its own.
            const bool lastOfStroke = i + 1 == g->count || fonts::kTriplexPoints[g->first + i + 1].x == fonts::kPenUp;
            if (penDown) {
                LineAbsolute(px, py, x, y, colour);
            } else if (lastOfStroke) {
                PlotAbsolute(x, y, colour);  // a stroke of one point
            }
            px = x;
            py = y;
            penDown = true;
        }
        advance += g->right - g->left;
    }
}

}  // namespace

// Any entry with the same top-left corner and bytes is removed first. Redrawing a text in colour 0
// therefore unlists it, and redrawing it in another colour moves it to the end as the newest. A
// box wholly outside the clip area is not listed.
void RecordShownText(const Rect& box, const std::string& text, int colour) {
    auto same = [&](const ShownText& e) {
        return e.left == box.left && e.top == box.top && e.text == text;
    };
    state.shown.erase(std::remove_if(state.shown.begin(), state.shown.end(), same), state.shown.end());
    if (colour == 0 || !Overlaps(box, state.clipRect)) return;
    // At the limit the oldest entry is dropped to make room.
    if (state.shown.size() >= kMaxShownTexts) state.shown.erase(state.shown.begin());
    state.shown.push_back(ShownText{box.left, box.top, box.right, box.bottom, colour, text});
}

void ForgetTextsWithin(const Rect& area) {
    auto covered = [&](const ShownText& e) { return Within(Rect{e.left, e.top, e.right, e.bottom}, area); };
    state.shown.erase(std::remove_if(state.shown.begin(), state.shown.end(), covered), state.shown.end());
}

}  // namespace adapter_detail

void SetTextStyle(int font, int direction, int charSize) {
    CheckBreak();
    // Unknown fonts fall back to the bitmap font, and unknown directions to horizontal.
    state.text.font = font == kTriplexFont ? kTriplexFont : kBitmapFont;
    state.text.direction = direction == kVertDir ? kVertDir : kHorizDir;
    // Sizes are held between 0 (user size) and 10.
    state.text.charSize = std::clamp(charSize, 0, 10);
}

void SetUserCharSize(int multX, int divX, int multY, int divY) {
    CheckBreak();
    // A zero or negative factor would draw nothing sensible: such a call is ignored.
    if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
    state.text.multX = multX;
    state.text.divX = divX;
    state.text.multY = multY;
    state.text.divY = divY;
}

void SetTextJustify(int horizontal, int vertical) {
    CheckBreak();
    // An out-of-range value in either argument leaves both settings unchanged. Vertical accepts 0
    // to 2, with 1 meaning centre.
    if (horizontal < kLeftText || horizontal > kRightText) return;
    if (vertical < kBottomText || vertical > kTopText) return;
    state.text.horizontal = horizontal;
    state.text.vertical = vertical;
}

void GraphicsTeletype(const char* text, int& column, int& row) {
    CheckBreak();
    if (!state.open || text == nullptr) return;
    constexpr int kCell = 8;
    // Whole 8-pixel cells only. Example: 640 x 480 gives 80 columns and 60 rows.
    const int columns = std::max(1, state.width / kCell);
    const int rows = std::max(1, state.height / kCell);
    // White is 15, or the largest colour in modes with fewer colours, such as 1 in a 2-colour
    // mode.
    const std::uint8_t ink = static_cast<std::uint8_t>(std::min(state.maxColour, 15));
    column = std::clamp(column, 1, columns);
    row = std::clamp(row, 1, rows);
    // Moves the picture up one cell row (8 pixel rows) and blanks the bottom row of cells, leaving
    // the cursor on the last row.
    auto scrollIfPast = [&] {
        if (row <= rows) return;
        const std::size_t rowBytes = static_cast<std::size_t>(state.width) * kCell;
        std::memmove(state.frame.data(), state.frame.data() + rowBytes, state.frame.size() - rowBytes);
        std::fill(state.frame.end() - static_cast<std::ptrdiff_t>(rowBytes), state.frame.end(), std::uint8_t{0});
        row = rows;
    };
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        switch (*p) {
        case '\n':
            column = 1;
            ++row;
            scrollIfPast();
            continue;
        case '\r':
            column = 1;
            continue;
        case '\b':
            if (column > 1) --column;
            continue;
        case '\t':
            // Moves to the next column of the form 8k + 1. Example: column 3 goes to 9 and column
            // 9 goes to 17. The result is held at the last column rather than wrapping.
            column = std::min(columns, (column - 1) / 8 * 8 + 9);
            continue;
        default:
            break;
        }
        const std::uint8_t* glyph = fonts::kCp437Font8x8[*p];
        const int left = (column - 1) * kCell, top = (row - 1) * kCell;
        // The whole cell is written, with unlit bits set to 0, so a character replaces what was
        // there. The bounds tests matter only for sizes that are not multiples of 8.
        for (int cy = 0; cy < kCell && top + cy < state.height; ++cy) {
            for (int cx = 0; cx < kCell && left + cx < state.width; ++cx) {
                const bool on = glyph[cy] & (0x80 >> cx);
                state.frame[static_cast<std::size_t>(top + cy) * state.width + left + cx] = on ? ink : 0;
            }
        }
        // Passing the last column wraps to the next row, scrolling if that row is past the bottom.
        if (++column > columns) {
            column = 1;
            ++row;
            scrollIfPast();
        }
    }
}

int TextWidth(const char* text) {
    CheckBreak();
    return text ? adapter_detail::Width(text) : 0;
}

// The height depends only on the style, not on the text.
int TextHeight(const char* text) {
    CheckBreak();
    return adapter_detail::Height();
}

void OutTextXY(int x, int y, const char* text) {
    CheckBreak();
    // An empty text draws nothing and is not listed.
    if (text == nullptr || *text == '\0') return;
    const int along = adapter_detail::Width(text);
    const int across = adapter_detail::Height();
    const bool vertical = state.text.direction == kVertDir;
    const long long boxW = vertical ? across : along;
    const long long boxH = vertical ? along : across;
    long long left = static_cast<long long>(x) + state.viewport.left;
    long long top = static_cast<long long>(y) + state.viewport.top;
    // Example: a box 40 wide at x = 100 starts at 80 when centred. When right-aligned it starts at
    // 61, so it covers 61 to 100.
    if (state.text.horizontal == kCentreText) left -= boxW / 2;
    if (state.text.horizontal == kRightText) left -= std::max(boxW - 1, 0LL);
    // Vertical justification 1 centres the box on y.
    if (state.text.vertical == 1) top -= boxH / 2;
    if (state.text.vertical == kBottomText) top -= std::max(boxH - 1, 0LL);

    // The bottom edge is the box's last row; vertical text runs upward from it.
    const adapter_detail::Placement at{left, top, top + boxH - 1, vertical};
    const auto colour = static_cast<std::uint8_t>(state.colour);
    if (state.text.font == kBitmapFont) {
        // The bitmap scale is equal on both axes, so multX serves for both.
        adapter_detail::DrawBitmapText(text, at, adapter_detail::CurrentScale().multX, colour);
    } else {
        adapter_detail::DrawTriplexText(text, at, adapter_detail::CurrentScale(), colour);
    }
    const auto clampInt = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
    };
    // The colour is passed unmasked; colour 0 only removes a matching entry.
    adapter_detail::RecordShownText(
        Rect{clampInt(left), clampInt(top), clampInt(left + boxW - 1), clampInt(top + boxH - 1)}, text,
        state.colour);
    adapter_detail::Touch();
}

// The pointers refer to strings held in the shown list, so they change whenever that list changes.
std::vector<const char*> ShownTexts() {
    std::vector<const char*> texts;
    texts.reserve(state.shown.size());
    for (const ShownText& e : state.shown) texts.push_back(e.text.c_str());
    return texts;
}

const std::vector<ShownText>& ShownTextEntries() { return state.shown; }

}  // namespace platform
