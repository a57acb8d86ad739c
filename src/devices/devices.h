// Graphics and devices as the program sees them: graphics start-up and the
// screen facts, colour folding for two- and four-colour modes, pixel and text
// helpers, the 8x8 arrow pointer, text-console helpers, the mouse and the beep.
//
// Callers always use the 16 standard PC colour numbers; the helpers fold them
// onto the mode in use.
#pragma once

#include <cstdint>

#include "devices/graphics_mode.h"

// ---------------------------------------------------------------- start-up --

// Screen facts, refreshed by every successful StartGraphics.
struct ScreenInfo {
    std::int16_t driver = 0;       // driver in use (classic driver number)
    std::int16_t mode = 0;         // mode in use
    std::int16_t maxX = 0;         // largest x (width - 1)
    std::int16_t maxY = 0;         // largest y (height - 1)
    std::int16_t xAspect = 0;      // aspect factors of the mode
    std::int16_t yAspect = 0;
    double aspectRatio = 1.0;      // yAspect / xAspect: pixel height over width
    std::int16_t colourCount = 0;  // larger of palette size and highest colour + 1
    char modeName[20] = {};        // at most 19 characters
};

extern ScreenInfo screenInfo;

// Registers the drivers and the stroked font that are part of the program.
// Returns 0, or -1 after writing its message on the standard output.
int RegisterGraphicsDrivers();
// Chooses the driver and mode (the forced one, else the detected one), starts
// graphics and refreshes screenInfo. Returns 0, or -1 when the mode cannot be
// started (screenInfo is then left as it was).
int StartGraphics(ForcedMode forced);
// Ends graphics: back to the text mode.
void CloseGraphics();

// How a mode shows the 16 standard colours.
enum class ColourClass { TwoColour, FourColour, FullColour };

ColourClass ColourClassOf(int driver, int mode);
// The colour rule of PlotPixel, SetDrawColour, SetFillStyle and FloodFill.
int FoldColour(ColourClass colourClass, int colour);
// DrawText's variant: in four-colour modes 7, 8 and 15 fold like the others.
int FoldTextColour(ColourClass colourClass, int colour);
// The class of the mode started last (full colour before any start).
ColourClass CurrentColourClass();

// ----------------------------------------------------------------- drawing --

// Sets a pixel in the folded colour; with the exclusive-or plot mode on it
// combines the colour with the pixel already there, so a second plot restores
// the screen. Allocates nothing.
void PlotPixel(int x, int y, int colour);
// PlotPixel in the exclusive-or plot mode, whether or not that mode is on.
void XorPlotPixel(int x, int y, int colour);
// Whether XorPlotPixel(x, y, colour) would blank the pixel and a second one
// would bring back what it shows now (platform::PixelHoldsXorPlot).
bool XorPlotPixelShown(int x, int y, int colour);
void SetXorPlot();
void ClearXorPlot();

// How DrawText places and draws a text.
struct TextStyle {
    int horizontal = 0;  // justification: 0 left, 1 centre, 2 right
    int vertical = 2;    // justification: 0 bottom, 1 centre, 2 top
    int font = 0;        // 0 bitmap (normal size), 1 stroked (scaled by multiplier/divisor)
    int direction = 0;   // 0 horizontal, 1 vertical
    int multiplier = 1;  // stroked font scale numerator
    int divisor = 1;     // stroked font scale denominator (doubled on the CGA driver)
    int colour = 15;     // one of the 16 standard colours, folded as for the mode
};

// Draws text at (x, y) in a style.
void DrawText(int x, int y, const char* text, const TextStyle& style);
// Height and width in pixels of a text in a style (no CGA doubling). Leaves
// that style current.
void MeasureText(const char* text, int font, int direction, int multiplier, int divisor,
                 int& height, int& width);

void SetDrawColour(int colour);
void SetFillStyle(int pattern, int colour);
void FloodFill(int x, int y, int borderColour);
// Clears the whole graphics screen.
void ClearScreen();

// ----------------------------------------------------------------- pointer --

// Builds the 8x8 arrow (pointing to the upper left) at (0, 0), hidden. Call
// once after the first start of graphics, on a blank screen. Returns 0, or -1
// when the pointer cannot be had (every pointer operation then does nothing).
int InitPointer();
// The pointer saves the 8x8 area under it when shown and puts it back when
// hidden or moved: hide it before drawing under it.
void ShowPointer();
void HidePointer();
void GetPointer(int& x, int& y);
// Clamps to 0..maxX-7 and 0..maxY-7.
void MovePointerTo(int x, int y);
// Relative moves by n pixels (n may be negative) that wrap at the edges.
void MovePointerLeft(int n);
void MovePointerRight(int n);
void MovePointerUp(int n);
void MovePointerDown(int n);
// Puts the pointer at (maxX - 10, 150).
void ParkPointer();
// With the host's pointer as the mouse (the window): the steps right and up
// that take the arrow to the mouse position, kept inside the screen, and
// non-zero. 0 for a PC mouse, whose motion counters move the arrow.
int PointerStepsToMouse(int& right, int& up);
// With the host's pointer as the mouse: puts the mouse where the arrow is,
// so that the two move on together. Nothing for a PC mouse.
void PlaceMouseAtPointer();

// ------------------------------------------------------------ text console --

void ClearTextScreen();
void GotoTextXY(int column, int row);  // 1-based, window-relative
int KeyWaiting();                      // non-zero when a key press is waiting
void FlushKeys();                      // reads and discards waiting key presses
// Shows (non-zero) or hides the text cursor, keeping the shape found at the
// first call.
void SetTextCursor(int show);

// ------------------------------------------------------------------- mouse --

// Button combinations: 1 left, 2 right, 4 centre, added.
constexpr int kLeftButton = 1, kRightButton = 2, kCentreButton = 4;

// Driver reset with the absence check: the number of buttons, or -1 when no
// mouse answers.
int DetectMouse();
// Whether the program found a mouse at start-up (set once by the caller of
// DetectMouse); the displays use the mouse only when it is.
bool MousePresent();
void SetMousePresent(bool present);
int ResetMouse();
void ShowMouseCursor();
void HideMouseCursor();
void SetMouseRangeX(int minimum, int maximum);
void SetMouseRangeY(int minimum, int maximum);
// Motion since the last read, in the driver's motion units; clears it.
void ReadMouseMotion(int& dx, int& dy);
// Bits of every button held down now (button: 0 left, 1 right, 2 centre).
int MouseButtonState(int button);
// The combination of buttons pressed together, returned once all are
// released; 0 at once when none is held.
int MouseButtons();
// Driver position where MouseButtons last saw the left button held.
void MousePressPosition(int& x, int& y);
// 1 when the button (0, 1, 2) was held, after waiting for its release; else 0.
int MouseButtonWasDown(int button);
// Waits for a key or (with a mouse present) a button combination; returns the
// combination, or the key code (an extended key gives 0, then its scan code).
int WaitKeyOrMouse();

// -------------------------------------------------------------------- exit --

// Ends the process with the code, after five beeps when it is not 0.
// The system sees the low 8 bits: -1 gives 255.
[[noreturn]] void ExitProgram(int code);

// -------------------------------------------------------------------- beep --

// count times the rising notes 1046, 1318 and 1568 Hz of 25 ms each, after a
// 1 ms wait; returns with the speaker off. Nothing plays for count <= 0.
void Beep(int count);
