// Forward and inverse projections of the sky displays and the orbit views.
#include "sky/projections.h"

#include <cmath>

#include "sky/screen_point.h"

namespace {

constexpr double kRadians = 0.017453292519943295;  // degrees -> radians
constexpr double kDegrees = 57.29577951308232;     // radians -> degrees

// (-1, -1) is the off-display marker that callers store and later test to know that no symbol is
// there to erase.
void OffDisplay(int& x, int& y) {
    x = -1;
    y = -1;
}

// Azimuth window of the Horizon display: d - 90 .. d + 90, both ends included,
// possibly across north.
bool InHorizonWindow(double az, double d) {
    // The lo < 0 case wraps the window across north. Example: d = 30 gives lo = -60, so az >= 300
    // or az <= 120. With d = 300, hi = 390 becomes 30 and lo = 210 > hi, so the last line takes az
    // >= 210 or az <= 30. With d = 180 the window is 90..270. It assumes az already lies in
    // 0..360.
    double lo = d - 90.0;
    double hi = d + 90.0;
    if (hi > 360.0) hi -= 360.0;
    if (lo < 0.0) return az >= lo + 360.0 || az <= hi;
    if (lo <= hi) return lo <= az && az <= hi;
    return az >= lo || az <= hi;
}

}  // namespace

int MapMargin(const ViewGeometry& g) { return static_cast<int>(g.maxX * 0.12); }

bool ProjectHorizon(const ViewGeometry& g, double alt, double az, double viewDirection,
                    int& x, int& y) {
    if (alt < 0.0 || !InHorizonWindow(az, viewDirection)) {
        OffDisplay(x, y);
        return false;
    }
    const double a = alt * kRadians;
    // The horizontal offset is cos(alt) * cos(d + 90 - az): 0 at az = d (the centre) and -1 at az
    // = d - 90. With maxX = 639 and alt 0, that left end is 319 - 309.5, truncated to 9. Note that
    // maxX / 2 is integer division.
    x = ToScreenPoint(g.maxX / 2 +
                      (g.maxX - 20) * std::cos(a) *
                          std::cos((viewDirection + 90.0 - az) * kRadians) / 2.0);
    // Altitude 0 lands on row maxY - 30 and altitude 90 on row 10.
    y = ToScreenPoint(g.maxY - ((g.maxY - 40) * std::sin(a) + 30.0));
    return true;
}

bool ProjectZenith(const ViewGeometry& g, double alt, double az, double viewAngle,
                   int& x, int& y) {
    if (!(alt >= viewAngle)) {  // NaN is off the display too
        OffDisplay(x, y);
        return false;
    }
    // r runs from 0 at the zenith to 1 at the rim altitude viewAngle.
    const double r = std::cos(alt * kRadians) / std::cos(viewAngle * kRadians);
    // Rotates the azimuth by 90 degrees. North (az 0) gives a = 270, so px = 0 and py = -r, which
    // is above the centre. East (az 90) gives a = 0 and px = -r, which is to the left.
    double a = az - 90.0;
    if (a < 0.0) a += 360.0;
    const double px = -(r * std::cos(a * kRadians));
    const double py = r * std::sin(a * kRadians);
    // The horizontal radius uses aspectRatio * maxY instead of maxX, so the disc stays round on
    // pixels that are not square.
    x = ToScreenPoint((g.aspectRatio * g.maxY - 10 - 30) * px / 2.0 + g.maxX / 2.0);
    y = ToScreenPoint((g.maxY - 10 - 30) * py / 2.0 + g.maxY / 2.0);
    return true;
}

SkyMapProjection MakeSkyMapProjection(const ViewGeometry& g, const MapEdges& edges) {
    SkyMapProjection p;
    p.leftRa = edges.leftRa;
    p.rightRa = edges.rightRa;
    // When the map spans 0 h, 24 is added to the left edge so that raSpan stays positive. Example:
    // left 2 h and right 22 h give leftRa 26 and raSpan 4.
    p.spansZero = p.leftRa < p.rightRa;
    if (p.spansZero) p.leftRa += 24.0;
    p.raSpan = p.leftRa - p.rightRa;
    p.topDec = edges.topDec;
    p.bottomDec = edges.bottomDec;
    p.decSpan = edges.topDec - edges.bottomDec;
    p.margin = MapMargin(g);
    p.width = g.maxX - 2 * p.margin;
    p.height = g.maxY - 40;
    return p;
}

bool ProjectSkyMap(const ViewGeometry& g, double ra, double dec, const MapEdges& edges,
                   int& x, int& y) {
    return ProjectSkyMap(MakeSkyMapProjection(g, edges), ra, dec, x, y);
}

void ProjectOrbitTop(const ViewGeometry& g, double longitude, double distance, int zoom,
                     int& x, int& y) {
    // The screen height spans zoom AU, so with maxY = 479 and zoom 4 the scale is about 119.75
    // pixels per AU.
    const double scale = static_cast<double>(g.maxY) / zoom;
    const double px = distance * std::cos(longitude * kRadians);
    const double py = distance * std::sin(longitude * kRadians);
    x = ToScreenPoint(scale * px + g.maxX / 2.0);
    // The y axis is flipped so that positive py, toward longitude 90, goes up the screen.
    y = ToScreenPoint(g.maxY - (scale * py + g.maxY / 2.0));
}

void ProjectOrbitEdge(const ViewGeometry& g, double longitude, double distance,
                      double height, int zoom, int& x, int& y) {
    const double scale = static_cast<double>(g.maxX) / zoom;
    const double px = distance * std::cos(longitude * kRadians);
    x = ToScreenPoint(scale * px + g.maxX / 2.0);
    y = ToScreenPoint(g.maxY / 2.0 - scale * height);
}

int UnprojectHorizon(const ViewGeometry& g, int x, int y, double& alt, double& az,
                     double viewDirection) {
    // u is the inverse of the forward x term. The integer division (maxX - 20) / 2 gives 309 for
    // maxX 639, where the forward projection uses 309.5.
    const double u = static_cast<double>(x - g.maxX / 2) / ((g.maxX - 20) / 2);
    const double s = static_cast<double>(g.maxY - y - 30) / (g.maxY - 40);
    // A point whose s is outside [-1, 1], or which lies below the horizon row (negative altitude),
    // is not on the display.
    if (s < -1.0 || s > 1.0) return -1;
    const double a = std::asin(s) * kDegrees;
    if (a < 0.0) return -1;
    // w stands for cos(viewDirection + 90 - az). Because acos returns 0..180, the azimuth always
    // lands in the window viewDirection - 90 .. viewDirection + 90.
    const double w = u / std::cos(a * kRadians);
    if (w < -1.0 || w > 1.0) return -1;
    alt = a;
    az = viewDirection + 90.0 - std::acos(w) * kDegrees;
    return 0;
}

int UnprojectZenith(const ViewGeometry& g, int x, int y, double& alt, double& az,
                    double viewAngle) {
    // Undoes the forward scaling. p equals r * cos(a) and q equals r * sin(a) with a = az - 90, so
    // atan2(q, p) + 90 restores the azimuth.
    const double p = -(2.0 * (x - g.maxX / 2.0) / (g.aspectRatio * g.maxY - 40));
    const double q = 2.0 * (y - g.maxY / 2.0) / (g.maxY - 40);
    const double r = std::sqrt(p * p + q * q);
    if (r > 1.0) return -1;
    double a = std::atan2(q, p) * kDegrees + 90.0;
    if (a < 0.0) a += 360.0;
    if (a >= 360.0) a -= 360.0;
    az = a;
    // Inverts r = cos(alt) / cos(viewAngle). At the centre r = 0 gives altitude 90; on the rim r =
    // 1 gives viewAngle.
    alt = std::acos(std::cos(viewAngle * kRadians) * r) * kDegrees;
    return 0;
}

int UnprojectSkyMap(const ViewGeometry& g, int x, int y, double& ra, double& dec,
                    const MapEdges& edges) {
    const double m = g.maxX * 0.12;
    // Accepts only points strictly inside the map rectangle: between the two margins horizontally,
    // and between row 10 and row maxY - 30 vertically.
    if (!(m < x && x < g.maxX - m && 10 < y && y < g.maxY - 30)) return -1;
    // k is truncated to a whole pixel offset from the margin; the division on the next line is
    // done in floating point.
    const int k = static_cast<int>(x - m);
    double left = edges.leftRa;
    if (left < edges.rightRa) left += 24.0;
    // Example: left 2 h and right 22 h give left 26. A point in the middle of the map gives 26 -
    // 0.5 * 4 = 24, which the next line reduces to 0 h.
    double r = left - k / (g.maxX - 2.0 * m) * (left - edges.rightRa);
    if (r >= 24.0) r -= 24.0;
    ra = r;
    // Declination falls linearly from topDec at row 10 to bottomDec at row maxY - 30.
    dec = edges.topDec -
          static_cast<double>(y - 10) / (g.maxY - 40) * (edges.topDec - edges.bottomDec);
    return 0;
}

int UnprojectOrbitTop(const ViewGeometry& g, int x, int y, double& angle, double& radius,
                      int zoom) {
    const double scale = static_cast<double>(g.maxY) / zoom;
    const double px = (x - g.maxX / 2.0) / scale;
    // Uses the same scale and y flip as ProjectOrbitTop, so px and py are AU from the Sun.
    const double py = ((g.maxY - y) - g.maxY / 2.0) / scale;
    radius = std::sqrt(px * px + py * py);
    // At the centre px / radius would be 0 / 0, so the angle is set to 0 here instead.
    if (radius == 0.0) {
        angle = 0.0;
        return 0;
    }
    double c = px / radius;
    // The clamp keeps rounding error from pushing c outside acos's domain. acos covers 0..180, and
    // points below the centre (py < 0) are mirrored into 180..360.
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    angle = std::acos(c) * kDegrees;
    if (py < 0.0) angle = 360.0 - angle;
    return 0;
}
