// Pan, zoom and full-map toggle of the Sky Map.
#include "sky/map_moves.h"

namespace {

// Saved by the full-map toggle; initially the full-map edges.
struct FullMapSaved {
    // 0 while the map shows the user's edges; 1 while it shows the full map.
    int shown = 0;
    MapEdges edges{23.99, 0.0, 180.0, -180.0};
};
FullMapSaved fullMapSaved;

// Each function wraps by one turn only, which covers inputs up to 24 h outside the range.
double WrapAbove(double ra) { return ra >= 24.0 ? ra - 24.0 : ra; }
double WrapBelow(double ra) { return ra < 0.0 ? ra + 24.0 : ra; }

}  // namespace

// Left 2 h and right 22 h span 0 h, giving 2 + 24 - 22 = 4 hours.
double MapWidth(const MapEdges& e) {
    return e.leftRa > e.rightRa ? e.leftRa - e.rightRa : e.leftRa + 24.0 - e.rightRa;
}

// Panning left raises both right ascensions by a fifth of the width: with a width of 5 h, edges 10
// and 5 become 11 and 6.
void PanMapLeft(MapEdges& e) {
    const double step = MapWidth(e) / 5.0;
    e.leftRa = WrapAbove(e.leftRa + step);
    e.rightRa = WrapAbove(e.rightRa + step);
}

void PanMapRight(MapEdges& e) {
    const double step = MapWidth(e) / 5.0;
    e.leftRa = WrapBelow(e.leftRa - step);
    e.rightRa = WrapBelow(e.rightRa - step);
}

void PanMapUp(MapEdges& e) {
    const double step = (e.topDec - e.bottomDec) / 5.0;
    e.topDec += step;
    e.bottomDec += step;
    if (e.topDec >= 90.0) {
        // The shift back is truncated to whole degrees: a top edge of 92.5 moves back by 2 to
        // 90.5, while 90.7 stays where it is.
        const int k = static_cast<int>(e.topDec - 90.0);
        e.topDec -= k;
        e.bottomDec -= k;
    }
}

void PanMapDown(MapEdges& e) {
    const double step = (e.topDec - e.bottomDec) / 5.0;
    e.topDec -= step;
    e.bottomDec -= step;
    if (e.bottomDec <= -90.0) {
        // Here k is zero or negative, so subtracting it raises both edges: a bottom of -91.3 gives
        // k = -1 and becomes -90.3.
        const int k = static_cast<int>(e.bottomDec + 90.0);
        e.topDec -= k;
        e.bottomDec -= k;
    }
}

bool ZoomMapIn(MapEdges& e) {
    const double h = e.topDec - e.bottomDec;
    // Heights between -0.5 and 0.5 are not zoomed into any further.
    if (!(h > 0.5 || h < -0.5)) return false;
    const double w = MapWidth(e);
    e.topDec -= 0.1 * h;
    e.bottomDec += 0.1 * h;
    // Left edges are the larger right ascensions, so zooming in lowers the left and raises the
    // right: width 12 with edges 18 and 6 becomes 16.8 and 7.2.
    e.leftRa = WrapBelow(e.leftRa - 0.1 * w);
    e.rightRa = WrapAbove(e.rightRa + 0.1 * w);
    return true;
}

bool ZoomMapOut(MapEdges& e) {
    const double h = e.topDec - e.bottomDec;
    const double d = 0.1 * h;
    if (!(h < 180.0 && h > -180.0 && e.topDec + d <= 90.0 && e.bottomDec - d >= -90.0)) {
        return false;
    }
    const double w = MapWidth(e);
    e.topDec += d;
    e.bottomDec -= d;
    e.leftRa = WrapAbove(e.leftRa + 0.1 * w);
    e.rightRa = WrapBelow(e.rightRa - 0.1 * w);
    return true;
}

void ToggleFullMap(MapEdges& e, double aspectRatio) {
    if (fullMapSaved.shown == 0) {
        fullMapSaved.edges = e;
        // Declination is scaled by the aspect ratio; an aspect of 2 gives plus and minus 90.
        e = MapEdges{23.99, 0.0, 180.0 / aspectRatio, -180.0 / aspectRatio};
    } else {
        e = fullMapSaved.edges;
        // After the saved edges are restored, the saved value goes back to the initial full-map
        // edges.
        fullMapSaved.edges = MapEdges{23.99, 0.0, 180.0, -180.0};
    }
    fullMapSaved.shown = !fullMapSaved.shown;
}
