/*
 * Turns comet orbital elements from a JSON record into one line of the comet file.
 * ElementsFromJson fills a CometElements. CometFileLine rotates its angles to the 1980 ecliptic
 * through ToEcliptic1980, converts the perihelion date with DecimalYear and builds a name with
 * CometFileName. It then formats either a periodic "P" line or a "C" line. ERFA supplies the
 * vector, matrix and ecliptic-frame routines.
 */
#include "comet_elements.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cometfile_tool {

namespace {

// A value counts only when strtod consumes all of it, so "1.5x" and "" fail, as does an absent
// key.
bool Number(const JsonRecord& r, const char* key, double& out) {
    auto it = r.find(key);
    if (it == r.end()) return false;
    char* end = nullptr;
    out = std::strtod(it->second.c_str(), &end);
    return end != it->second.c_str() && *end == '\0';
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

double Degrees360(double radians) {
    double d = eraAnp(radians) * ERFA_DR2D;
    return d >= 360.0 ? d - 360.0 : d;
}

// Days in a year of 365.2422 days per period unit, one revolution per a^1.5
// Gaussian years (2 pi / k days).
constexpr double kGaussianYearDays = 365.2568983263281;
constexpr double kTropicalYearDays = 365.2422;

}  // namespace

bool ElementsFromJson(const JsonRecord& record, CometElements& out) {
    // Resetting first makes optional members that are not given keep their defaults, number 0 and
    // magnitude 99, on every path.
    out = CometElements{};
    auto name = record.find("Designation_and_name");
    auto type = record.find("Orbit_type");
    if (name == record.end() || type == record.end() || type->second.empty()) return false;
    out.designation = name->second;
    out.orbitType = type->second[0];
    double year, month, number, h;
    if (!Number(record, "Year_of_perihelion", year) || !Number(record, "Month_of_perihelion", month) ||
        !Number(record, "Day_of_perihelion", out.day) || !Number(record, "Perihelion_dist", out.q) ||
        !Number(record, "e", out.e) || !Number(record, "Peri", out.argPerihelion) ||
        !Number(record, "Node", out.node) || !Number(record, "i", out.inclination))
        return false;
    // Any fraction in the year or month is truncated by the int conversion.
    out.year = int(year);
    out.month = int(month);
    // The day may carry a fraction, so it is only bounded to 0 up to but not including 32, not
    // checked against the month's length.
    if (out.month < 1 || out.month > 12 || out.day < 0 || out.day >= 32) return false;
    if (Number(record, "Comet_num", number)) out.number = int(number);
    if (Number(record, "H", h)) out.absoluteMagnitude = h;
    return true;
}

double DecimalYear(int year, int month, double day) {
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Worked: 2000 March 1.0 gives 59 + 1 = 60 days before, elapsed 60.0, so 2000 + 60/366 ≈
    // 2000.1639.
    double daysBefore = before[month - 1] + (month > 2 && IsLeap(year) ? 1 : 0);
    double elapsed = daysBefore + day - 1.0;  // day 1.0 is January 1, 0:00
    return year + elapsed / (IsLeap(year) ? 366.0 : 365.0);
}

Orientation ToEcliptic1980(double argPerihelion, double node, double inclination,
                           double equinoxJd) {
    const double w = argPerihelion * ERFA_DD2R, o = node * ERFA_DD2R, i = inclination * ERFA_DD2R;
    // Orbit pole and perihelion direction in the J2000 ecliptic frame.
    double pole[3] = {std::sin(o) * std::sin(i), -std::cos(o) * std::sin(i), std::cos(i)};
    double nodeDir[3] = {std::cos(o), std::sin(o), 0.0};
    double ahead[3];  // in the orbit plane, 90 degrees past the node
    // The cross product of pole and node direction lies in the orbit plane a quarter turn past the
    // node, so perihelion is cos w along the node plus sin w along this vector.
    eraPxp(pole, nodeDir, ahead);
    double peri[3];
    for (int k = 0; k < 3; ++k) peri[k] = std::cos(w) * nodeDir[k] + std::sin(w) * ahead[k];

    // Ecliptic of the elements -> ICRS -> ecliptic of 1980 January 0.0.
    double toSource[3][3], to1980[3][3], fromSource[3][3], rot[3][3];
    eraEcm06(equinoxJd, 0.0, toSource);
    eraEcm06(2444238.5, 0.0, to1980);
    eraTr(toSource, fromSource);
    // The transpose of an orthogonal rotation is its inverse, so rot takes a vector from the
    // elements' ecliptic to ICRS and then on to the 1980 ecliptic.
    eraRxr(to1980, fromSource, rot);
    double pole80[3], peri80[3];
    eraRxp(rot, pole, pole80);
    eraRxp(rot, peri, peri80);

    Orientation out;
    // Clamping keeps acos defined when rounding pushes the z component just past plus or minus 1.
    out.inclination = std::acos(std::fmax(-1.0, std::fmin(1.0, pole80[2]))) * ERFA_DR2D;
    // This inverts the pole formula above: with x = sin o sin i and y = -cos o sin i, atan2(x, -y)
    // gives back o whenever sin i is positive.
    double o80 = std::atan2(pole80[0], -pole80[1]);
    out.node = Degrees360(o80);
    double node80[3] = {std::cos(o80), std::sin(o80), 0.0};
    double ahead80[3];
    eraPxp(pole80, node80, ahead80);
    // The rotated perihelion is measured from the new node towards the new in-plane axis, which
    // gives the argument of perihelion.
    out.argPerihelion = Degrees360(std::atan2(eraPdp(peri80, ahead80), eraPdp(peri80, node80)));
    return out;
}

std::string CometFileName(const CometElements& c) {
    std::string name;
    // Numbered periodic comets keep their whole designation, with blanks turned to '-', cut to 21
    // characters.
    if (c.orbitType == 'P' && c.number > 0) {
        for (char ch : c.designation) name += ch == ' ' ? '-' : ch;
        return name.substr(0, 21);
    }
    std::string designation = c.designation, bracketed;
    std::size_t open = designation.find('(');
    if (open != std::string::npos) {
        bracketed = designation.substr(open);
        designation.erase(open);
    }
    for (char ch : designation)
        if (ch != ' ') name += ch;
    std::string withName = name;
    for (char ch : bracketed) withName += ch == ' ' ? '-' : ch;
    // Worked: "C/2020 F3 (NEOWISE)" gives "C/2020F3" plus "(NEOWISE)", 17 characters, so the
    // bracketed form is kept; past 21 characters the bare designation is used.
    return (withName.size() <= 21 ? withName : name).substr(0, 21);
}

std::string CometFileLine(const CometElements& c) {
    Orientation o = ToEcliptic1980(c.argPerihelion, c.node, c.inclination, c.equinoxJd);
    double t = DecimalYear(c.year, c.month, c.day);
    std::string name = CometFileName(c);
    char line[160];
    // A periodic comet with e of 1 or more has no semimajor axis, so it takes the C form.
    if (c.orbitType == 'P' && c.e < 1.0) {
        double a = c.q / (1.0 - c.e);
        // Worked: a = 4 AU gives 8 Gaussian years, and 8 × 365.2569 / 365.2422 ≈ 8.0003 years of
        // 365.2422 days.
        double period = std::pow(a, 1.5) * kGaussianYearDays / kTropicalYearDays;
        // The longitude of perihelion; fmod keeps the sum of two 0..360 angles below 360.
        double varpi = std::fmod(o.argPerihelion + o.node, 360.0);
        std::snprintf(line, sizeof line, "P %.6f %.4f %.4f %.4f %.6f %.6f %.4f %s", t, varpi, o.node,
                      period, a, c.e, o.inclination, name.c_str());
    } else {
        std::snprintf(line, sizeof line, "C %.6f %.6f %.4f %.4f %.4f %s", t, c.q, o.argPerihelion,
                      o.node, o.inclination, name.c_str());
    }
    // The line is bounded by the 160-byte buffer, and snprintf cuts off anything longer.
    return line;
}

}  // namespace cometfile_tool
