// Pan, zoom and the full-map toggle of the Sky Map, on its edge values
// (right ascension in hours, declination in degrees).
#pragma once

#include "sky/projections.h"

// Width in right ascension (hours): left - right, or left + 24 - right when
// the map spans 0 h.
double MapWidth(const MapEdges& edges);

// Pan by a fifth of the width or height. Left and right keep both edges in
// 0..24; up and down may leave an edge less than a degree beyond the pole.
void PanMapLeft(MapEdges& edges);
void PanMapRight(MapEdges& edges);
void PanMapUp(MapEdges& edges);
void PanMapDown(MapEdges& edges);

// Zoom by a tenth of the width and height on each side. Each returns true
// when it changed the edges (and the map is to be redrawn): zooming in needs
// a height above 0.5 degrees; zooming out a height below 180 and both
// declination edges staying within the poles.
bool ZoomMapIn(MapEdges& edges);
bool ZoomMapOut(MapEdges& edges);

// The full map (23.99 h to 0 h, +-180 / aspectRatio degrees) and back. The
// toggle and the edges it saved last for the whole run, across views: the
// first toggle saves the edges and shows the full map, the second puts the
// saved edges back exactly.
void ToggleFullMap(MapEdges& edges, double aspectRatio);
