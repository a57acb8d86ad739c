// The Sky Map's bounds: the settings keep its centre and width in hours,
// degrees and minutes; the display works on the right ascension and
// declination of its four edges and may pan and zoom them.
#pragma once

#include "frame/records.h"
#include "time/context.h"  // MapEdges

// Edges from the centre and width of the settings; the height follows from
// the width and the screen's pixel aspect (height / width of a pixel).
MapEdges SkyMapEdgesFromSettings(const MenuParameters& settings, double aspectRatio);

// Centre and width back into the settings (the height is not kept). A right
// edge at or east of the left edge means the map spans 0h.
void StoreSkyMapEdges(const MapEdges& edges, MenuParameters& settings);
