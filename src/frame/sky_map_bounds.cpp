// Conversions between the Sky Map settings and the edges of the map.
#include "frame/sky_map_bounds.h"

#include <cmath>

#include "astro/angles.h"

namespace {

// Splits hours (or degrees) into whole units and minutes, both truncated.
// The value is taken to the nearest micro-minute first, so that a value that
// went through the edge arithmetic (6h20m as 6.3333333333333321) splits into
// the minutes it was made from, not one less.
void SplitUnitsMinutes(double value, int& units, int& minutes) {
    double totalMinutes = std::trunc(value * 60.0 + 1e-6);
    units = static_cast<int>(totalMinutes / 60.0);
    minutes = static_cast<int>(totalMinutes - units * 60.0);
}

}  // namespace

MapEdges SkyMapEdgesFromSettings(const MenuParameters& settings, double aspectRatio) {
    double centerRa = settings.mapCenterRaHours + settings.mapCenterRaMinutes / 60.0;
    double centerDec = settings.mapCenterDecDegrees + settings.mapCenterDecMinutes / 60.0;
    if (settings.mapCenterDecSign == '-') centerDec = -centerDec;
    double width = settings.mapWidthRaHours + settings.mapWidthRaMinutes / 60.0;
    double height = 15.0 * width / aspectRatio;

    MapEdges edges;
    edges.leftRa = ReduceModulo(centerRa + width / 2, 24);
    edges.rightRa = ReduceModulo(centerRa - width / 2 + 24, 24);
    edges.topDec = centerDec + height / 2;
    edges.bottomDec = centerDec - height / 2;
    return edges;
}

void StoreSkyMapEdges(const MapEdges& edges, MenuParameters& settings) {
    double centerRa, width;
    if (edges.leftRa > edges.rightRa) {
        centerRa = (edges.leftRa + edges.rightRa) / 2;
        width = edges.leftRa - edges.rightRa;
    } else {
        centerRa = (edges.leftRa + 24 + edges.rightRa) / 2;
        width = edges.leftRa + 24 - edges.rightRa;
    }
    centerRa = ReduceModulo(centerRa, 24);
    width = ReduceModulo(width, 24);

    double centerDec = (edges.topDec + edges.bottomDec) / 2;
    if (centerDec < 0) {
        settings.mapCenterDecSign = '-';
        centerDec = -centerDec;
    } else {
        settings.mapCenterDecSign = '+';
    }

    SplitUnitsMinutes(centerRa, settings.mapCenterRaHours, settings.mapCenterRaMinutes);
    // A map centred on 0h comes back from the wrap case as 24h: that is 0h.
    if (settings.mapCenterRaHours >= 24) settings.mapCenterRaHours -= 24;
    SplitUnitsMinutes(centerDec, settings.mapCenterDecDegrees, settings.mapCenterDecMinutes);
    SplitUnitsMinutes(width, settings.mapWidthRaHours, settings.mapWidthRaMinutes);
}
