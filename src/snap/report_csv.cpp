#include "snap/report_csv.h"

#include <charconv>

#include "astro/planets.h"
#include "astro/transforms.h"
#include "reports/report_header.h"
#include "reports/reports.h"
#include "time/body_names.h"
#include "time/calendar.h"

namespace {

// The shortest text that reads back as the same double.
void AppendNumber(std::string& line, double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    line.append(text, result.ptr);
}

void AppendField(std::string& line, double value) {
    line += ',';
    AppendNumber(line, value);
}

std::string PositionRow(BodyId body, const MenuParameters& m) {
    const ReportClock clock{m.utMonth, m.utDay, m.utYear, m.utHour, m.minute, m.second};
    const DayNumber day = ReportDayNumber(clock);
    double ra, dec, phase, altitude, azimuth;
    ReportBodyPosition(body, day, ra, dec, phase);
    EquatorialToHorizontal(ra, dec, m.latitude, m.longitude, day, DecimalHours(m.utHour, m.minute, m.second),
                           altitude, azimuth);
    std::string line = BodyLongNames[body];
    AppendField(line, ra);
    AppendField(line, dec);
    AppendField(line, altitude);
    AppendField(line, azimuth);
    return line;
}

std::string DistanceRow(BodyId body, const MenuParameters& m) {
    double fromSun, fromEarth;
    BodyDistances(body, ToDayNumber(m.utMonth, m.utDay, m.utYear, m.utHour, m.minute, m.second), fromSun,
                  fromEarth);
    std::string line = BodyLongNames[body];
    AppendField(line, fromSun);
    AppendField(line, fromEarth);
    AppendField(line, fromSun * kMillionMilesPerAu);
    AppendField(line, fromEarth * kMillionMilesPerAu);
    return line;
}

// Rising and setting are left empty for a body that never rises or never sets.
std::string RiseSetLine(BodyId body, const MenuParameters& m) {
    const RiseSetRow row = RiseSetRowValues(body, m.utMonth, m.utDay, m.utYear, m.utHour, m.minute,
                                            m.second, m.timeZone, m.latitude, m.longitude);
    std::string line = BodyLongNames[body];
    AppendField(line, row.phase);
    AppendField(line, row.magnitude);
    line += ',';
    if (row.always == 0) AppendNumber(line, row.rise);
    line += ',';
    if (row.always == 0) AppendNumber(line, row.set);
    line += row.up ? ",1" : ",0";
    AppendField(line, row.total);
    return line;
}

}  // namespace

std::string ReportCsv(SnapView view, const MenuParameters& settings) {
    std::string csv;
    BodyId skipped = kEarth;
    std::string (*row)(BodyId, const MenuParameters&) = PositionRow;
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
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (settings.showBody[body] != 1 || body == skipped) continue;
        csv += row(body, settings) + "\n";
    }
    return csv;
}
