/*
 * Builds the text of one snapshot table as CSV from the menu settings. ContextOf works out the
 * observer, the clock and the sky instant once. ReportCsv then picks a header line and one of
 * three row builders (positions, distances, rising and setting), and calls that builder for each
 * shown body in BodyId order. Every row starts with the body's long name, is followed by its
 * numbers and ends in a newline.
 */
#include "snap/report_csv.h"

#include <charconv>

#include "astro/body_place.h"
#include "astro/transforms.h"
#include "frame/display_context.h"
#include "reports/reports.h"
#include "astro/body_names.h"
#include "time/calendar.h"

namespace {

// The shortest text that reads back as the same double.
void AppendNumber(std::string& line, double value) {
    // Thirty-two characters hold any double's shortest round-trip form, so to_chars always has
    // room here.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    line.append(text, result.ptr);
}

void AppendField(std::string& line, double value) {
    line += ',';
    AppendNumber(line, value);
}

// The observer and the instant of the settings.
struct RowContext {
    Observer observer;
    SimClock clock;
    SkyInstant when;
};

RowContext ContextOf(const MenuParameters& m) {
    // The instant is left empty at first and set on the next line, because it needs the clock and
    // the observer already built.
    RowContext c{ObserverOf(m, startOptions), SimClockOf(m, startOptions), {}};
    c.when = MakeSkyInstant(c.clock.at, c.observer, c.clock.model);
    return c;
}

std::string PositionRow(BodyId body, const RowContext& c) {
    // Right ascension is in hours and declination in degrees, as the header names them; altitude
    // and azimuth come from those two at the same instant and observer.
    const BodyPlace place = PlaceOfBody(body, c.when, c.observer);
    const double ra = place.rightAscension, dec = place.declination;
    double altitude, azimuth;
    HorizontalOfPlace(ra, dec, c.when, c.observer, altitude, azimuth);
    std::string line = BodyLongNames[body];
    AppendField(line, ra);
    AppendField(line, dec);
    AppendField(line, altitude);
    AppendField(line, azimuth);
    return line;
}

std::string DistanceRow(BodyId body, const RowContext& c) {
    const BodyFigures figures = DistancesOfBody(body, c.when);
    const double fromSun = figures.fromSun, fromEarth = figures.fromEarth;
    std::string line = BodyLongNames[body];
    AppendField(line, fromSun);
    AppendField(line, fromEarth);
    // The miles columns are the AU figures multiplied by one constant, so they never disagree with
    // the first two.
    AppendField(line, fromSun * kMillionMilesPerAu);
    AppendField(line, fromEarth * kMillionMilesPerAu);
    return line;
}

// Rising and setting are left empty for a body that never rises or never sets.
std::string RiseSetLine(BodyId body, const RowContext& c) {
    // When row.always is nonzero, the rise and set fields are empty, but both commas are still
    // written. This keeps seven columns under the header, for example "name,phase,mag,,,0,total".
    const RiseSetRow row = RiseSetRowValues(body, c.observer, c.clock.at, c.clock.model);
    std::string line = BodyLongNames[body];
    AppendField(line, row.phase);
    AppendField(line, row.magnitude);
    line += ',';
    if (row.always == 0) AppendNumber(line, row.rise);
    line += ',';
    if (row.always == 0) AppendNumber(line, row.set);
    // Whether the body is up is written as 1 or 0, not as a number from AppendNumber.
    line += row.up ? ",1" : ",0";
    AppendField(line, row.total);
    return line;
}

}  // namespace

std::string ReportCsv(SnapView view, const MenuParameters& settings) {
    const RowContext context = ContextOf(settings);
    std::string csv;
    // The Earth is left out by default, which also holds for the rise/set table; only the distance
    // table swaps it for the Moon.
    BodyId skipped = kEarth;
    std::string (*row)(BodyId, const RowContext&) = PositionRow;
    switch (view) {
    case SnapView::Distances:
        csv = "body,from_sun_au,from_earth_au,from_sun_million_miles,from_earth_million_miles\n";
        skipped = kMoon;
        row = DistanceRow;
        break;
    case SnapView::RiseSet:
        csv = "body,phase_degrees,magnitude,rise_hours,set_hours,up,total_hours\n";
        row = RiseSetLine;
        break;
    default:
        csv = "body,right_ascension_hours,declination_degrees,altitude_degrees,azimuth_degrees\n";
        break;
    }
    // All ids from kSun to kMoon are walked in order. A body is listed only when its showBody
    // entry is exactly 1, so any other value also drops it.
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (settings.showBody[body] != 1 || body == skipped) continue;
        csv += row(body, context) + "\n";
    }
    return csv;
}
