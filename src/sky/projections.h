// Screen geometry of the sky displays and the orbit views: forward
// projections (sky position -> screen point) and their inverses (screen
// point -> sky position, for pick mode).
//
// Two layers:
// - Project* / Unproject* with an explicit ViewGeometry are pure functions;
// - Plot* and the Unproject* overloads without it read the current screen
//   facts (screenInfo) and, for Plot*, draw the body's symbol on the display
//   (see symbols.h).
//
// Angles: altitude, azimuth (from north through east), declination, ecliptic
// longitude in degrees; right ascension in hours. Screen points are pixels
// from the top-left corner, truncated toward zero, in 16-bit range.
#pragma once

#include "time/context.h"  // MapEdges

// The screen facts a projection depends on.
struct ViewGeometry {
    int maxX = 639;            // largest x (width - 1)
    int maxY = 479;            // largest y (height - 1)
    double aspectRatio = 1.0;  // pixel height / pixel width
};

// The empty band left and right of the Sky Map rectangle: maxX * 0.12, truncated.
int MapMargin(const ViewGeometry& g);

// Horizon display: the quarter sphere in front of an observer facing
// viewDirection (degrees), orthographic, horizon on row maxY - 30.
//   given:    alt, az (degrees), viewDirection (degrees)
//   returned: true and (x, y) when on the display (window edges included),
//             else false and (-1, -1)
bool ProjectHorizon(const ViewGeometry& g, double alt, double az, double viewDirection,
                    int& x, int& y);

// Zenith display: the sky above viewAngle as a disc, north up, east left.
//   given:    alt, az (degrees), viewAngle (degrees, the rim altitude)
//   returned: true and (x, y) when alt >= viewAngle, else false and (-1, -1)
bool ProjectZenith(const ViewGeometry& g, double alt, double az, double viewAngle,
                   int& x, int& y);

// Sky Map: a linear rectangle of right ascension and declination, east
// (larger right ascension) on the left; it spans 0 h when leftRa < rightRa.
//   given:    ra (hours), dec (degrees), edges
//   returned: true and (x, y) strictly inside the edges, else false and (-1, -1)
bool ProjectSkyMap(const ViewGeometry& g, double ra, double dec, const MapEdges& edges,
                   int& x, int& y);

// The terms of the Sky Map projection that depend only on the screen and the
// edges, worked out once for the many objects of a frame. The projection
// through them gives the very same points as the one above.
struct SkyMapProjection {
    double leftRa = 0.0;     // hours; 24 h more than the edge when the map spans 0 h
    double rightRa = 0.0;    // hours
    double raSpan = 1.0;     // leftRa - rightRa
    bool spansZero = false;  // the map spans 0 h
    double topDec = 0.0, bottomDec = 0.0;  // degrees
    double decSpan = 1.0;    // topDec - bottomDec
    int margin = 0;          // MapMargin
    double width = 0.0;      // maxX - 2 * margin (pixels)
    double height = 0.0;     // maxY - 40 (pixels)
};

SkyMapProjection MakeSkyMapProjection(const ViewGeometry& g, const MapEdges& edges);

//   given:    ra (hours), dec (degrees)
//   returned: as ProjectSkyMap
inline bool ProjectSkyMap(const SkyMapProjection& p, double ra, double dec, int& x, int& y) {
    if (p.spansZero && ra < p.rightRa) ra += 24.0;
    if (!(p.rightRa < ra && ra < p.leftRa && p.bottomDec < dec && dec < p.topDec)) {
        x = -1;
        y = -1;
        return false;
    }
    // Both fractions lie in (0, 1) here, so the plain truncations are safe.
    x = static_cast<int>((p.leftRa - ra) / p.raSpan * p.width) + p.margin;
    y = static_cast<int>((p.topDec - dec) / p.decSpan * p.height) + 10;
    return true;
}

// Orbit top view: the ecliptic seen from its north side, the Sun in the
// centre, maxY / zoom pixels per AU. No visibility test.
//   given:    longitude (degrees, heliocentric ecliptic), distance (AU),
//             zoom (AU spanned by the screen height)
void ProjectOrbitTop(const ViewGeometry& g, double longitude, double distance, int zoom,
                     int& x, int& y);

// Orbit edge view: the ecliptic seen edge-on, maxX / zoom pixels per AU.
//   given:    longitude (degrees), distance (AU), height above the ecliptic
//             (AU), zoom (AU spanned by the screen width)
void ProjectOrbitEdge(const ViewGeometry& g, double longitude, double distance,
                      double height, int zoom, int& x, int& y);

// Inverses: 0 and the sky position, or -1 when the point is outside the
// display's sky area.

// Horizon: the azimuth is viewDirection + 90 - acos(...), not reduced into
// 0..360 (facing north, the left end of the horizon gives -90).
int UnprojectHorizon(const ViewGeometry& g, int x, int y, double& alt, double& az,
                     double viewDirection);
// Zenith: azimuth in [0, 360).
int UnprojectZenith(const ViewGeometry& g, int x, int y, double& alt, double& az,
                    double viewAngle);
// Sky Map: uses the exact margin maxX * 0.12 where the forward projection
// truncates it, so a round trip can differ by a fraction of a pixel.
int UnprojectSkyMap(const ViewGeometry& g, int x, int y, double& ra, double& dec,
                    const MapEdges& edges);
// Orbit top view: angle (degrees, 0..360) and radius (AU); never fails. At
// the Sun itself the angle is 0.
int UnprojectOrbitTop(const ViewGeometry& g, int x, int y, double& angle, double& radius,
                      int zoom);

// ------------------------------------------------ on the current screen --
// The same projections on the screen in use (screenInfo). With a body, a
// point on the display is drawn by DrawPlottedBody (symbols.h), which may
// still reject it (-1, -1).

ViewGeometry CurrentViewGeometry();

// What Plot* draws at the point.
struct PlotMark {
    int body = -1;    // BodyId or catalogue class 11..14; -1: compute the point only
    int trails = 0;   // 1: drawn and left; 0: drawn in exclusive-or mode
    int phase = 0;    // phase angle for the Moon's and planets' symbols (degrees)
    int enlarge = 0;  // 1: stars one size larger
};

void PlotHorizon(double alt, double az, double viewDirection, const PlotMark& mark, int& x,
                 int& y);
// viewAngle: the Zenith display's rim altitude (degrees)
void PlotZenith(double alt, double az, double viewAngle, const PlotMark& mark, int& x, int& y);
void PlotSkyMap(double ra, double dec, const MapEdges& edges, const PlotMark& mark, int& x,
                int& y);
// Orbit views: no visibility test; the body is always drawn, in exclusive-or
// mode unless trails are on, with phase 0 and no enlargement.
void PlotOrbitTop(double longitude, double distance, int body, int zoom, int trails,
                  int& x, int& y);
void PlotOrbitEdge(double longitude, double distance, double height, int body, int zoom,
                   int trails, int& x, int& y);

int UnprojectHorizon(int x, int y, double& alt, double& az, double viewDirection);
int UnprojectZenith(int x, int y, double& alt, double& az, double viewAngle);
int UnprojectSkyMap(int x, int y, double& ra, double& dec, const MapEdges& edges);
int UnprojectOrbitTop(int x, int y, double& angle, double& radius, int zoom);
