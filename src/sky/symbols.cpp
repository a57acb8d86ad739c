// Body symbols, colours and the exclusive-or drawing of moving objects.
#include "sky/symbols.h"

#include "devices/devices.h"
#include "platform/adapter.h"

// Indexed by BodyId from 0 (Sun) to 17 (parabolic comet); BodyColourOf is the bounds-checked way
// to read it.
const int BodyColours[kBodyColourCount] = {15, 11, 13, 9, 12, 9, 10, 2, 3,
                                           8,  14, 15, 7, 8, 0,  11, 12, 13};

namespace {

// The Moon's eight 5x5 patterns, rows from the top, '#' = plotted.
const char* const kMoonPatterns[8][5] = {
    {".#.#.", "#...#", "#...#", "#...#", ".#.#."},  // new: outline
    {".##..", "##...", "##...", "##...", ".##.."},
    {".##..", "###..", "###..", "###..", ".##.."},
    {".##..", "####.", "####.", "####.", ".##.."},
    {".###.", "#####", "#####", "#####", ".###."},  // full: disc
    {"..##.", ".####", ".####", ".####", "..##."},
    {"..##.", "..###", "..###", "..###", "..##."},
    {"..##.", "...##", "...##", "...##", "..##."},
};

// Pattern index by phase: 45-degree bands starting at 22, 67, 112, ...
int MoonPatternIndex(int phase) {
    // Phase 20 or 340 gives the new-moon outline and 180 the full disc; 22 already falls in band 1
    // and 337 still in band 7. Negative phases and phases over 360 give pattern 0.
    if (phase < 22 || phase > 337) return 0;
    if (phase <= 66) return 1;
    if (phase <= 111) return 2;
    if (phase <= 156) return 3;
    if (phase <= 201) return 4;
    if (phase <= 246) return 5;
    if (phase <= 291) return 6;
    return 7;
}

// Whether DrawSymbol draws the body as its centre pixel alone.
bool SinglePixelSymbol(int body, int enlarge) {
    // Comets are one pixel only without enlarge. Classes 11 and 12 grow only when enlarge is
    // exactly 1. Classes 13 to 15 and numbers outside the table are always one pixel, matching
    // what DrawSymbol plots for them.
    if (body >= 0 && body <= 10) return false;  // Sun, planets, Moon
    if (body == 16 || body == 17) return enlarge == 0;
    return enlarge != 1 || (body != 11 && body != 12);
}

}  // namespace

int BodyColourOf(int body) {
    return body >= 0 && body < kBodyColourCount ? BodyColours[body] : 0;
}

void DrawMoonSymbol(int x, int y, int colour, int phase) {
    // The -2 offsets centre the 5x5 pattern on (x, y).
    const char* const* rows = kMoonPatterns[MoonPatternIndex(phase)];
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            if (rows[j][i] == '#') PlotPixel(x + i - 2, y + j - 2, colour);
        }
    }
}

void DrawCometSymbol(int x, int y, int colour, int enlarge) {
    if (enlarge == 0) {
        PlotPixel(x, y, colour);
        return;
    }
    // The vertical stroke plots the centre, so the horizontal stroke skips x. A pixel plotted
    // twice would cancel itself in exclusive-or mode.
    for (int d = 2; d >= -2; --d) PlotPixel(x, y + d, colour);
    PlotPixel(x + 2, y, colour);
    PlotPixel(x + 1, y, colour);
    PlotPixel(x - 1, y, colour);
    PlotPixel(x - 2, y, colour);
}

// The symbol is built in layers that never overlap: the centre, then the plus, then a ring of
// diagonals and distance-2 points, then eight more pixels for the Sun. Each pixel is therefore
// plotted once. The Sun ends up as a 5x5 block without its corners.
void DrawSymbol(int body, int x, int y, int colour, int phase, int enlarge) {
    if (body == 10) {
        DrawMoonSymbol(x, y, colour, phase);
        return;
    }
    if (body == 16 || body == 17) {
        DrawCometSymbol(x, y, colour, enlarge);
        return;
    }
    PlotPixel(x, y, colour);
    // The range starts at 0, so the Sun also takes the plus layer.
    const bool planet = body >= 0 && body <= 9;
    if (planet || (enlarge == 1 && (body == 11 || body == 12))) {
        PlotPixel(x + 1, y, colour);
        PlotPixel(x - 1, y, colour);
        PlotPixel(x, y + 1, colour);
        PlotPixel(x, y - 1, colour);
    }
    if (body == 0 || body == 5 || body == 6 || (enlarge == 1 && body == 11)) {
        PlotPixel(x + 1, y + 1, colour);
        PlotPixel(x + 1, y - 1, colour);
        PlotPixel(x - 1, y + 1, colour);
        PlotPixel(x - 1, y - 1, colour);
        PlotPixel(x + 2, y, colour);
        PlotPixel(x - 2, y, colour);
        PlotPixel(x, y + 2, colour);
        PlotPixel(x, y - 2, colour);
    }
    if (body == 0) {
        PlotPixel(x + 1, y + 2, colour);
        PlotPixel(x + 1, y - 2, colour);
        PlotPixel(x - 1, y + 2, colour);
        PlotPixel(x - 1, y - 2, colour);
        PlotPixel(x + 2, y + 1, colour);
        PlotPixel(x + 2, y - 1, colour);
        PlotPixel(x - 2, y + 1, colour);
        PlotPixel(x - 2, y - 1, colour);
    }
}

void ReplotBody(int x, int y, int body, int trails, int phase, int enlarge) {
    // Most catalogue objects are one pixel: drawn without the mode switches.
    if (SinglePixelSymbol(body, enlarge)) {
        if (trails == 0) {
            XorPlotPixel(x, y, BodyColourOf(body));
        } else {
            PlotPixel(x, y, BodyColourOf(body));
        }
        return;
    }
    // SetXorPlot and ClearXorPlot come in a pair around the drawing, so drawing after this call is
    // back in normal mode.
    if (trails == 0) SetXorPlot();
    DrawSymbol(body, x, y, BodyColourOf(body), phase, enlarge);
    if (trails == 0) ClearXorPlot();
}

bool RedrawChangesNothing(int x, int y, int body, int trails, int enlarge) {
    // All conditions must hold; XorPlotPixelShown is consulted last, only for a one-pixel
    // catalogue object without trails.
    return trails == 0 && body >= 11 && body <= 14 && SinglePixelSymbol(body, enlarge) &&
           XorPlotPixelShown(x, y, BodyColourOf(body));
}

void DrawPlottedBody(int body, int& x, int& y, int trails, int phase, int enlarge) {
    // Only the centre pixel is tested, before anything is drawn. With trails the test is skipped,
    // and catalogue objects are drawn over whatever is lit.
    if (trails == 0 && body >= 11 && body <= 14 && platform::GetPixel(x, y) != 0) {
        x = -1;
        y = -1;
        return;
    }
    ReplotBody(x, y, body, trails, phase, enlarge);
}
