// Comet orbital elements from the JSON element file, and their conversion to
// the lines of the program's comet file (angles referred to the ecliptic and
// equinox of 1980 January 0.0, times as decimal years).
#pragma once

#include "json_records.h"

#include <string>

namespace cometfile_tool {

struct CometElements {
    std::string designation;  // "1P/Halley", "C/2020 F3 (NEOWISE)"
    char orbitType = 'C';     // 'P' periodic, 'C' long-period, ...
    int number = 0;           // periodic comet number, 0 when unnumbered
    int year = 0, month = 0;  // perihelion date (TT)
    double day = 0;           // day of the month with its fraction
    double q = 0;             // perihelion distance, AU
    double e = 0;             // eccentricity
    double argPerihelion = 0; // degrees, ecliptic of equinoxJd
    double node = 0;          // degrees, ecliptic of equinoxJd
    double inclination = 0;   // degrees, ecliptic of equinoxJd
    double absoluteMagnitude = 99;  // H; 99 when not given
    double equinoxJd = 2451545.0;   // the ecliptic and equinox of the angles (J2000)
};

// False when a needed member is missing or not a number.
bool ElementsFromJson(const JsonRecord& record, CometElements& out);

// Year plus the part of that year elapsed since January 1, 0:00, counted in
// days of that year (365 or 366).
double DecimalYear(int year, int month, double day);

// The mean equinox of B1950.0 as a Julian date, for elements referred to it.
constexpr double kB1950Jd = 2433282.4235;

// Argument of perihelion, node and inclination (degrees) rotated from the
// mean ecliptic and equinox of a date (J2000 unless given) to those of
// 1980.0 (ERFA eraEcm06).
struct Orientation {
    double argPerihelion = 0, node = 0, inclination = 0;
};
Orientation ToEcliptic1980(double argPerihelion, double node, double inclination,
                           double equinoxJd = 2451545.0);

// One word of at most 21 characters: blanks in the name become '-'; a
// long-period comet's designation loses its blanks and keeps its name in
// brackets while it fits ("C/2020F3(NEOWISE)", else "C/2014UN271").
std::string CometFileName(const CometElements& c);

// "P T varpi node period a e i name" for a periodic comet (period in years of
// 365.2422 days from a by Kepler's third law), "C T q omega node i name"
// otherwise; no line end.
std::string CometFileLine(const CometElements& c);

}  // namespace cometfile_tool
