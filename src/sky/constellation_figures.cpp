// The drawing of the constellations' stick figures.
#include "sky/constellation_figures.h"

#include <cstdlib>
#include <cstring>

#include "astro/body_place.h"
#include "astro/transforms.h"
#include "catalog/constellations.h"
#include "devices/devices.h"
#include "platform/adapter.h"
#include "sky/projections.h"

namespace {

// Colour index used when colourFlag is 1; any other flag draws in colour 0, which erases the
// figure.
constexpr int kFigureColour = 10;

// Linear search with exact strcmp comparison; the first figure whose name matches is returned, and
// null is returned when none does.
const ConstellationFigure* FindFigure(const char* name) {
    for (const ConstellationFigure& figure : ConstellationFigures)
        if (std::strcmp(figure.name, name) == 0) return &figure;
    return nullptr;
}

// The screen point of a sky position on the display, (-1, -1) when it is not
// on it; nothing is drawn.
void ProjectPoint(int kind, double ra, double dec, const Observer& observer,
                  const SkyInstant& when, const ViewSettings& view, int& x, int& y) {
    // Both coordinates start at -1, so a projection that leaves them unset reads as off the
    // display.
    x = y = -1;
    // The figures' points are 1980.0 places: the precise model brings them to
    // the date as it does the stars.
    const bool classic = when.model == EphemerisModel::Classic;
    const PlotMark point{-1, 0, 0, view.enlarged};
    // Kind 2 is the Sky Map, which plots right ascension and declination directly, after the
    // precise model has moved the point to its place of date.
    if (kind == 2) {
        if (!classic) PlaceOfFixedObject(ra, dec, when, observer, ra, dec);
        PlotSkyMap(ra, dec, view.map, point, x, y);
        return;
    }
    double alt = 0.0, az = 0.0;
    // The Horizon and Zenith displays need altitude and azimuth. The classic model uses the plain
    // conversion, and so does a failed HorizontalOfFixedObject under the precise model.
    if (classic || !HorizontalOfFixedObject(ra, dec, when, observer, alt, az))
        EquatorialToHorizontal(ra, dec, observer, when.day, when.utHours, alt, az);
    // Kind 0 is the Horizon display and anything else here is the Zenith; DrawConstellation has
    // already rejected kinds outside 0..2.
    if (kind == 0) PlotHorizon(alt, az, view.viewAzimuth, point, x, y);
    else PlotZenith(alt, az, view.zenithViewAngle, point, x, y);
}

// A stroke in the current colour that leaves the colours of its end points.
void Stroke(int x1, int y1, int x2, int y2) {
    // The end pixels are read before the line is drawn and written back after it, so stars at the
    // figure's corners keep their colour.
    const int c1 = platform::GetPixel(x1, y1);
    const int c2 = platform::GetPixel(x2, y2);
    platform::Line(x1, y1, x2, y2);
    platform::PutPixel(x1, y1, c1);
    platform::PutPixel(x2, y2, c2);
}

}  // namespace

void DrawConstellation(int kind, const char* figureName, int colourFlag, const Observer& observer,
                       const SkyInstant& when, const ViewSettings& view) {
    const ConstellationFigure* figure = FindFigure(figureName);
    // An unknown name or a bad kind returns before the colour is set.
    if (figure == nullptr || kind < 0 || kind > 2) return;
    platform::SetColour(colourFlag == 1 ? kFigureColour : 0);
    int prevX = -1, prevY = -1;
    bool penUp = false;
    for (int i = 0; i < figure->count && i < kMaxFigurePoints; ++i) {
        const double ra = figure->points[i][0];
        const double dec = figure->points[i][1];
        // A negative right ascension is a break marker: the next shown point starts a new run of
        // strokes instead of joining the one before.
        if (ra < 0.0) {
            penUp = true;
            continue;
        }
        int x = -1, y = -1;
        ProjectPoint(kind, ra, dec, observer, when, view, x, y);
        // Coordinates must be positive, so a point on the zero row or column counts as off the
        // display, just like the (-1, -1) result.
        const bool bothShown = prevX != -1 && prevY != -1 && x > 0 && y > 0 && prevX > 0 &&
                               prevY > 0;
        // For example, with maxX 640, Sky Map points at x 630 and x 10 differ by 620, which is not
        // below 320, so they are not joined across the wrap.
        const bool noWrap = kind != 2 || std::abs(x - prevX) < screenInfo.maxX / 2;
        if (!penUp && bothShown && noWrap) Stroke(prevX, prevY, x, y);
        // The previous point is kept even when it is off the display, so a stroke never bridges
        // over a hidden point.
        prevX = x;
        prevY = y;
        penUp = false;
    }
}

void DrawAllConstellations(int kind, int colourFlag, const Observer& observer,
                           const SkyInstant& when, const ViewSettings& view) {
    // Each figure is looked up again by name, so two figures sharing a name would both draw the
    // first.
    for (const ConstellationFigure& figure : ConstellationFigures)
        DrawConstellation(kind, figure.name, colourFlag, observer, when, view);
}
