// The size comparison: two bodies as filled discs to one scale, the larger
// one's radius a quarter of the room available, with their diameters, names
// and the ratio of the diameters.
#include <algorithm>
#include <cstdio>

#include "devices/devices.h"
#include "platform/adapter.h"
#include "sky/symbols.h"
#include "solar/solar.h"
#include "astro/body_names.h"
#include "time/format.h"

const double SizeObjectDiameters[kSizeObjects] = {
    1392000.0,     // Sun
    4878.0,        // Mercury
    12100.0,       // Venus
    12756.0,       // Earth
    6796.0,        // Mars
    143800.0,      // Jupiter
    120000.0,      // Saturn
    50800.0,       // Uranus
    49500.0,       // Neptune
    5800.0,        // Pluto
    3000.0,        // Moon
    2800000000.0,  // Auriga B
    700000000.0,   // Betelgeuse
    3632.0,        // Io
    3126.0,        // Europa
    5276.0,        // Ganymede
    4820.0,        // Callisto
    5150.0,        // Titan
    1530.0,        // Rhea
    160.0,         // Phoebe
    1440.0,        // Iapetus
    500.0,         // Miranda
    1600.0,        // Oberon
    1200.0,        // Ariel
    30.0,          // 1986 U8
    2700.0,        // Triton
    500.0,         // Nereid
    150.0,         // 1989 N1
    1590.0,        // Charon
};

static_assert(kSizeObjects == kSizeObjectCount, "one name per size object");

int SizeObjectColour(int object) {
    if (object < 0 || object >= kSizeObjects) return 0;
    return object <= kMoon ? BodyColourOf(object) : 15;
}

namespace {

constexpr double kMilesPerKm = 0.62;
constexpr int kSolidFill = 1;
constexpr int kLabelColour = 8;
constexpr int kNotToScaleColour = 4;

// Draws one disc of the given radius, or a single pixel when the radius
// truncated to nothing; returns false in that case.
bool DrawBodyOutline(int x, int y, int radius, int colour) {
    SetDrawColour(colour);
    if (radius > 0) {
        platform::Circle(x, y, radius);
        return true;
    }
    PlotPixel(x, y, colour);
    return false;
}

void FillBody(int x, int y, int colour) {
    SetFillStyle(kSolidFill, colour);
    FloodFill(x, y, colour);
}

// Centred, top-aligned bitmap text.
void DrawLabel(int x, int y, const char* text, int colour) {
    DrawText(x, y, text, {.horizontal = 1, .colour = colour});
}

void DrawMiles(int x, double diameterKm) {
    char text[40];
    std::snprintf(text, sizeof text, "%1.0lf Miles", diameterKm * kMilesPerKm);
    GroupThousands(text, sizeof text);
    DrawLabel(x, 5, text, kLabelColour);
}

}  // namespace

int RunSizeView(int a, int b) {
    if (a < 0 || a >= kSizeObjects || b < 0 || b >= kSizeObjects) return -1;
    const int maxX = screenInfo.maxX;
    const int maxY = screenInfo.maxY;
    const int xA = maxX / 4, xB = maxX * 3 / 4, y = maxY / 2;
    const double dA = SizeObjectDiameters[a];
    const double dB = SizeObjectDiameters[b];
    const int colourA = SizeObjectColour(a);
    const int colourB = SizeObjectColour(b);

    const double room = std::min(maxX / 2.0, static_cast<double>(maxY)) - 20.0;
    const double scale = room / std::max(dA, dB) / 2.0;
    bool toScale = DrawBodyOutline(xA, y, static_cast<int>(dA * scale), colourA);
    toScale = DrawBodyOutline(xB, y, static_cast<int>(dB * scale), colourB) && toScale;
    FillBody(xA, y, colourA);
    FillBody(xB, y, colourB);

    DrawLabel(maxX / 2, 5, "Diameter", kLabelColour);
    DrawMiles(xA, dA);
    DrawMiles(xB, dB);

    char number[40];
    std::snprintf(number, sizeof number, "%1.1lf", dA >= dB ? dA / dB : dB / dA);
    GroupThousands(number, sizeof number);
    char ratio[64];
    if (dA >= dB) {
        std::snprintf(ratio, sizeof ratio, "%s : 1.0", number);
    } else {
        std::snprintf(ratio, sizeof ratio, "1.0 : %s", number);
    }
    DrawLabel(maxX / 2, maxY * 7 / 8, ratio, toScale ? kLabelColour : kNotToScaleColour);

    DrawText(xA, maxY - 10, SizeObjectNames[a],
             {.horizontal = 1, .vertical = 0, .font = 1, .colour = colourA});
    DrawText(xB, maxY - 10, SizeObjectNames[b],
             {.horizontal = 1, .vertical = 0, .font = 1, .colour = colourB});

    return WaitKeyOrMouse();
}
