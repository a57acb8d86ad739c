// The solar-system views: the orbits seen from above the ecliptic (top view)
// and edge-on (edge view), each animated on its own copy of the simulated
// clock, and the size comparison of two of 29 bodies.
//
// Graphics must be open when a view is called; the caller closes them.
#pragma once

#include "time/context.h"

// ------------------------------------------------------------ orbit views --

constexpr int kDefaultTopZoom = 21;
constexpr int kDefaultEdgeZoom = 4;

// Zoom factors, kept for the whole run: the AU spanned by the screen height
// in the top view and by the screen width in the edge view. A later visit
// starts with the last zoom used.
struct OrbitZooms {
    int top = kDefaultTopZoom;    // AU over the screen height, top view
    int edge = kDefaultEdgeZoom;  // AU over the screen width, edge view
};
OrbitZooms& KeptOrbitZooms();
// Zooming out (- and *) works only below this factor; * can thus reach 1509.
constexpr int kZoomOutLimit = 1500;

// Run a view until Esc or the left and right buttons together; return 0.
//   catalogues   the comets drawn (the stars are not)
//   observer     time zone and DST rule of the time line
//   clock        the view's own copy of the simulated clock
//   view         bodies and comets shown (the Moon's flag unused here);
//                trails: the view's own copy, t toggles it for this visit only
// Keys and buttons: Esc / L-R leave; t / C trails; + / L-C zoom in; - / C-R
// zoom out; * zoom out by 10; r / L-C-R default zoom; l print; p pick mode
// (top view; L as well), p pauses until a key (edge view).
int RunOrbitTopView(const Catalogues& catalogues, Observer observer, SimClock clock,
                    const ViewSettings& view);
int RunOrbitEdgeView(const Catalogues& catalogues, Observer observer, SimClock clock,
                     const ViewSettings& view);

// Clears the screen and forgets where the Sun, the planets and every comet of
// the catalogues were last drawn.
void ClearOrbitView(const Catalogues& catalogues);

// "%3d AU" with the zoom in the top-left corner, small bitmap text, colour 8.
void DrawZoomLabel(int zoom);

// -------------------------------------------------------- size comparison --

// Objects 0..28 of the size comparison, numbered as in the object selection
// (names in SizeObjectNames, astro/body_names.h).
constexpr int kSizeObjects = 29;
// Diameters in kilometres.
extern const double SizeObjectDiameters[kSizeObjects];
// The colour an object is drawn in: its body colour for the Sun, the planets
// and the Moon (0..10), white for the others; 0 outside the table.
int SizeObjectColour(int object);

// Draws objects a and b (0..28) side by side as filled discs to one scale,
// with their diameters in miles, their names and the ratio of the diameters
// (in red when one of them is too small to be drawn to scale), then waits for
// a key or mouse button and returns it (WaitKeyOrMouse). An object number
// outside the table draws nothing and returns -1.
int RunSizeView(int a, int b);
