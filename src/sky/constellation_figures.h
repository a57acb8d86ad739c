// The constellations' stick figures (catalog/constellations.h) drawn over
// the Horizon, Zenith and Sky Map displays from pick mode.
#pragma once

#include "time/context.h"

// Draws (colourFlag 1, colour 10) or erases (any other value, colour 0) the
// figure of that name on a sky display; a name not in the table draws nothing.
// The colour is set on the adapter directly, past the colour folding of
// two- and four-colour modes. A stroke is drawn only between two consecutive
// points that are both on the display (and, on the Sky Map, less than half
// the screen apart, so no stroke jumps across the 0 h wrap); the pixels at
// both ends keep their colours, so the stars at the corners stay.
//   given: kind       0 Horizon, 1 Zenith, 2 Sky Map
//          observer   where the sky is seen from
//          when       the displayed instant; its model decides whether the
//                     figures are drawn at their places of date (precise)
//          view       view direction, Zenith view angle, map edges, enlarged
void DrawConstellation(int kind, const char* figureName, int colourFlag, const Observer& observer,
                       const SkyInstant& when, const ViewSettings& view);

// DrawConstellation for each of the 43 figures in table order.
void DrawAllConstellations(int kind, int colourFlag, const Observer& observer,
                           const SkyInstant& when, const ViewSettings& view);
