// Private state of the graphics adapter, shared by the adapter_*.cpp files.
// Not part of the platform's public face: only the adapter and the picture
// renderer include it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/adapter.h"

namespace platform::adapter_detail {

// One adapter mode: what OpenGraphics sets up for a driver/mode pair.
struct ModeInfo {
    int driver;
    int mode;
    int width;
    int height;
    int maxColour;
    int paletteSize;
    const char* name;
};

// A rectangle in absolute screen pixels, corners inclusive.
struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;
};

inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

struct TextState {
    int font = kBitmapFont;
    int direction = kHorizDir;
    int charSize = 1;
    int multX = 1, divX = 1, multY = 1, divY = 1;
    int horizontal = kLeftText;
    int vertical = kTopText;
};

struct AdapterState {
    const ModeInfo* mode = nullptr;
    bool open = false;
    std::vector<std::uint8_t> frame;  // width * height colour indices
    int width = 0;
    int height = 0;
    int maxColour = 15;

    int colour = 15;
    int fillPattern = kSolidFill;
    int fillColour = 15;

    Rect viewport;   // as set, absolute
    bool clip = true;
    Rect clipRect;   // where drawing may land: viewport (when clipping) within the screen

    TextState text;
    std::vector<ShownText> shown;

    std::uint64_t generation = 0;

    // Work storage of FillRegion, kept between calls.
    std::vector<std::uint8_t> fillSeen;
    std::vector<std::int32_t> fillStack;
};

extern AdapterState state;

// The mode table entry for a driver/mode pair, or nullptr.
const ModeInfo* FindMode(int driver, int mode);

// Puts a pixel given in absolute coordinates when it lies in the clip area.
inline void PlotAbsolute(long long x, long long y, std::uint8_t colour) {
    if (x < state.clipRect.left || x > state.clipRect.right || y < state.clipRect.top ||
        y > state.clipRect.bottom) {
        return;
    }
    state.frame[static_cast<std::size_t>(y) * state.width + static_cast<std::size_t>(x)] = colour;
}

// Bresenham line between absolute points, both ends included, clipped.
void LineAbsolute(long long x1, long long y1, long long x2, long long y2, std::uint8_t colour);

inline bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Forgets the shown texts whose box lies wholly inside the area.
void ForgetTextsWithin(const Rect& area);
// Lists a shown text (replacing one of the same bytes at the same place);
// colour 0 only removes.
void RecordShownText(const Rect& box, const std::string& text, int colour);

inline void Touch() { ++state.generation; }

}  // namespace platform::adapter_detail
