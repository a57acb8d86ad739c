// The projections on the screen in use, with the drawing of the body.
#include "devices/devices.h"
#include "sky/projections.h"
#include "sky/symbols.h"

// Reads screenInfo afresh on each call, so each wrapper below projects with the screen facts in
// force at that moment.
ViewGeometry CurrentViewGeometry() {
    return ViewGeometry{screenInfo.maxX, screenInfo.maxY, screenInfo.aspectRatio};
}

namespace {

// Draws only when the projection put the point on the display and a body was asked for; body -1
// leaves just the computed point in x and y. DrawPlottedBody takes x and y by reference and may
// still reject the point.
void DrawIfShown(bool shown, const PlotMark& mark, int& x, int& y) {
    if (shown && mark.body != -1)
        DrawPlottedBody(mark.body, x, y, mark.trails, mark.phase, mark.enlarge);
}

// With trails off, the symbol is drawn between SetXorPlot and ClearXorPlot, so drawing it again at
// the same point erases it; with trails on it is drawn plainly and stays.
void DrawOrbitBody(int body, int trails, int x, int y) {
    if (trails == 0) SetXorPlot();
    DrawSymbol(body, x, y, BodyColourOf(body), 0, 0);
    if (trails == 0) ClearXorPlot();
}

}  // namespace

void PlotHorizon(double alt, double az, double viewDirection, const PlotMark& mark, int& x,
                 int& y) {
    const bool shown = ProjectHorizon(CurrentViewGeometry(), alt, az, viewDirection, x, y);
    DrawIfShown(shown, mark, x, y);
}

void PlotZenith(double alt, double az, double viewAngle, const PlotMark& mark, int& x, int& y) {
    const bool shown = ProjectZenith(CurrentViewGeometry(), alt, az, viewAngle, x, y);
    DrawIfShown(shown, mark, x, y);
}

void PlotSkyMap(double ra, double dec, const MapEdges& edges, const PlotMark& mark, int& x,
                int& y) {
    const bool shown = ProjectSkyMap(CurrentViewGeometry(), ra, dec, edges, x, y);
    DrawIfShown(shown, mark, x, y);
}

// There is no visibility test here, so x and y can lie far off the screen, pinned to the 16-bit
// ends by ToScreenPoint.
void PlotOrbitTop(double longitude, double distance, int body, int zoom, int trails,
                  int& x, int& y) {
    ProjectOrbitTop(CurrentViewGeometry(), longitude, distance, zoom, x, y);
    DrawOrbitBody(body, trails, x, y);
}

void PlotOrbitEdge(double longitude, double distance, double height, int body, int zoom,
                   int trails, int& x, int& y) {
    ProjectOrbitEdge(CurrentViewGeometry(), longitude, distance, height, zoom, x, y);
    DrawOrbitBody(body, trails, x, y);
}

// These overloads only supply the current geometry; they return 0 with the sky position, or -1
// outside the display's sky area.
int UnprojectHorizon(int x, int y, double& alt, double& az, double viewDirection) {
    return UnprojectHorizon(CurrentViewGeometry(), x, y, alt, az, viewDirection);
}

int UnprojectZenith(int x, int y, double& alt, double& az, double viewAngle) {
    return UnprojectZenith(CurrentViewGeometry(), x, y, alt, az, viewAngle);
}

int UnprojectSkyMap(int x, int y, double& ra, double& dec, const MapEdges& edges) {
    return UnprojectSkyMap(CurrentViewGeometry(), x, y, ra, dec, edges);
}

int UnprojectOrbitTop(int x, int y, double& angle, double& radius, int zoom) {
    return UnprojectOrbitTop(CurrentViewGeometry(), x, y, angle, radius, zoom);
}
