// Pixel, colour, fill and text helpers over the adapter.
#include "devices/colour_state.h"
#include "devices/devices.h"
#include "platform/adapter.h"

namespace {

// These flags are set together by SetModeColours each time graphics starts. Before any start, the
// class is full colour.
ColourClass modeColourClass = ColourClass::FullColour;
bool egaMono = false;   // any lit pixel reads as white for the exclusive-or plot
// This flag is switched by SetXorPlot and ClearXorPlot, and only PlotPixel reads it.
bool xorPlot = false;
bool cgaDriver = false;

}  // namespace

namespace devices_detail {

void SetModeColours(int driver, int mode) {
    modeColourClass = ColourClassOf(driver, mode);
    egaMono = driver == platform::kEgaMono && mode == platform::kEgaMonoMode;
    cgaDriver = driver == platform::kCga;
}

}  // namespace devices_detail

ColourClass CurrentColourClass() { return modeColourClass; }

void PlotPixel(int x, int y, int colour) {
    int c = FoldColour(modeColourClass, colour);
    if (xorPlot) {
        // On EGA mono a lit pixel is taken as 15. Plotting 15 over a pixel that reads 1 therefore
        // gives 15 ^ 15 = 0, which blanks it.
        int under = platform::GetPixel(x, y);
        if (egaMono && under != 0) under = 15;
        c ^= under;
    }
    platform::PutPixel(x, y, c);
}

void XorPlotPixel(int x, int y, int colour) {
    // This combines with the pixel whatever the xorPlot flag is set to.
    platform::XorPixel(x, y, FoldColour(modeColourClass, colour), egaMono);
}

bool XorPlotPixelShown(int x, int y, int colour) {
    return platform::PixelHoldsXorPlot(x, y, FoldColour(modeColourClass, colour), egaMono);
}

void SetXorPlot() { xorPlot = true; }
void ClearXorPlot() { xorPlot = false; }

namespace {

// The bitmap font is always drawn at its normal size; the stroked font takes
// the user scale.
void SelectTextStyle(int font, int direction, int multiplier, int divisor) {
    platform::SetUserCharSize(multiplier, divisor, multiplier, divisor);
    // The scale is set even for the bitmap font. Size 1 keeps the bitmap font at its normal size,
    // and size 0 makes the stroked font use the scale set just above.
    platform::SetTextStyle(font, direction, font == platform::kBitmapFont ? 1 : 0);
}

}  // namespace

void DrawText(int x, int y, const char* text, const TextStyle& style) {
    // On CGA a scale of 1/1 becomes 1/2. MeasureText does not double the divisor.
    const int divisor = cgaDriver ? style.divisor * 2 : style.divisor;
    platform::SetColour(FoldTextColour(modeColourClass, style.colour));
    platform::SetTextJustify(style.horizontal, style.vertical);
    SelectTextStyle(style.font, style.direction, style.multiplier, divisor);
    platform::OutTextXY(x, y, text);
}

void MeasureText(const char* text, int font, int direction, int multiplier, int divisor,
                 int& height, int& width) {
    // The style stays current after this call, and the text is measured in it.
    SelectTextStyle(font, direction, multiplier, divisor);
    height = platform::TextHeight(text);
    width = platform::TextWidth(text);
}

void SetDrawColour(int colour) { platform::SetColour(FoldColour(modeColourClass, colour)); }

void SetFillStyle(int pattern, int colour) {
    platform::SetFillPattern(pattern, FoldColour(modeColourClass, colour));
}

void FloodFill(int x, int y, int borderColour) {
    platform::FillRegion(x, y, FoldColour(modeColourClass, borderColour));
}

void ClearScreen() { platform::ClearDevice(); }
