// Body symbols and colours: the small pixel symbol and the colour of every
// object the graphics displays plot, the drawing step of the sky projections
// and the replot that erases (exclusive-or) or keeps (trails) a symbol.
//
// body is a BodyId: 0 Sun, 1..9 Mercury..Pluto, 10 Moon, 11..15 catalogue
// objects by display class, 16 periodic and 17 parabolic comet. The phase
// value (whole degrees, the Sun's longitude minus the Moon's) only shapes the
// Moon. enlarge is the enlarged-stars flag (0 or 1).
#pragma once

constexpr int kBodyColourCount = 18;
// The colour of each BodyId; class 14 is black, so it never shows.
extern const int BodyColours[kBodyColourCount];

// The colour of a body, 0 for a number outside the table.
int BodyColourOf(int body);

// Draws the body's symbol centred on (x, y) with PlotPixel; every pixel is
// plotted once, so a second drawing in exclusive-or mode restores the screen.
void DrawSymbol(int body, int x, int y, int colour, int phase, int enlarge);
// The Moon as a 5x5 pattern: an outline when new, a disc when full, the lit
// part growing from the left and shrinking to the right as phase runs 0..360.
void DrawMoonSymbol(int x, int y, int colour, int phase);
// A comet: a 9-pixel cross when enlarged, else one pixel.
void DrawCometSymbol(int x, int y, int colour, int enlarge);

// The drawing step of PlotHorizon, PlotZenith and PlotSkyMap once the point
// is on the display. Without trails a catalogue object (11..14) is never
// drawn on a lit pixel: x and y then become -1 and nothing is drawn. Without
// trails the symbol is drawn in exclusive-or mode, with trails normally.
void DrawPlottedBody(int body, int& x, int& y, int trails, int phase, int enlarge);
// Draws the body's symbol again at a stored position in its colour: without
// trails in exclusive-or mode (erasing the earlier drawing), with trails
// normally (leaving it).
void ReplotBody(int x, int y, int body, int trails, int phase, int enlarge);
// Whether erasing a catalogue object's symbol at (x, y) (ReplotBody, phase 0)
// and drawing it there again (DrawPlottedBody) would leave the screen and the
// point as they are: a one-pixel symbol without trails, on a pixel that shows
// it alone.
bool RedrawChangesNothing(int x, int y, int body, int trails, int enlarge);
