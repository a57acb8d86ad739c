// The Sky Map's bounds: the settings keep its centre and width in hours,
// degrees and minutes; the display works on the right ascension and
// declination of its four edges and may pan and zoom them.
#pragma once

#include "frame/records.h"

struct SkyMapEdges {
    double leftRa = 0.0;     // right ascension of the left edge (hours)
    double rightRa = 0.0;    // right ascension of the right edge (hours)
    double topDec = 0.0;     // declination of the top edge (degrees)
    double bottomDec = 0.0;  // declination of the bottom edge (degrees)
};

// Edges from the centre and width of the settings; the height follows from
// the width and the screen's pixel aspect (height / width of a pixel).
SkyMapEdges SkyMapEdgesFromSettings(const MenuParameters& settings, double aspectRatio);

// Centre and width back into the settings (the height is not kept). A right
// edge at or east of the left edge means the map spans 0h.
void StoreSkyMapEdges(const SkyMapEdges& edges, MenuParameters& settings);
