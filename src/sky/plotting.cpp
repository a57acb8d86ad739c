// The projections on the screen in use, with the drawing of the body.
#include "devices/devices.h"
#include "frame/records.h"
#include "sky/projections.h"
#include "sky/symbols.h"

ViewGeometry CurrentViewGeometry() {
    return ViewGeometry{screenInfo.maxX, screenInfo.maxY, screenInfo.aspectRatio};
}

namespace {

void DrawIfShown(bool shown, int body, int trails, int& x, int& y, int phase,
                 int enlarge) {
    if (shown && body != -1) DrawPlottedBody(body, x, y, trails, phase, enlarge);
}

void DrawOrbitBody(int body, int trails, int x, int y) {
    if (trails == 0) SetXorPlot();
    DrawSymbol(body, x, y, BodyColourOf(body), 0, 0);
    if (trails == 0) ClearXorPlot();
}

}  // namespace

void PlotHorizon(double alt, double az, double viewDirection, int body, int trails,
                 int& x, int& y, int phase, int enlarge) {
    const bool shown = ProjectHorizon(CurrentViewGeometry(), alt, az, viewDirection, x, y);
    DrawIfShown(shown, body, trails, x, y, phase, enlarge);
}

void PlotZenith(double alt, double az, int body, int trails, int& x, int& y, int phase,
                int enlarge) {
    const bool shown = ProjectZenith(CurrentViewGeometry(), alt, az,
                                     menuParameters.zenithViewAngle, x, y);
    DrawIfShown(shown, body, trails, x, y, phase, enlarge);
}

void PlotSkyMap(double ra, double dec, int body, int trails, int& x, int& y, int phase,
                double leftRa, double rightRa, double topDec, double bottomDec,
                int enlarge) {
    const MapEdges edges{leftRa, rightRa, topDec, bottomDec};
    const bool shown = ProjectSkyMap(CurrentViewGeometry(), ra, dec, edges, x, y);
    DrawIfShown(shown, body, trails, x, y, phase, enlarge);
}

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

int UnprojectHorizon(int x, int y, double& alt, double& az, double viewDirection) {
    return UnprojectHorizon(CurrentViewGeometry(), x, y, alt, az, viewDirection);
}

int UnprojectZenith(int x, int y, double& alt, double& az) {
    return UnprojectZenith(CurrentViewGeometry(), x, y, alt, az,
                           menuParameters.zenithViewAngle);
}

int UnprojectSkyMap(int x, int y, double& ra, double& dec, double leftRa, double rightRa,
                    double topDec, double bottomDec) {
    return UnprojectSkyMap(CurrentViewGeometry(), x, y, ra, dec,
                           MapEdges{leftRa, rightRa, topDec, bottomDec});
}

int UnprojectOrbitTop(int x, int y, double& angle, double& radius, int zoom) {
    return UnprojectOrbitTop(CurrentViewGeometry(), x, y, angle, radius, zoom);
}
