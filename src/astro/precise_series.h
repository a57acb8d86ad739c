// The series of the precise model, as loaded from the bundled file
// `ephemeris`: VSOP87 terms of the eight planets (the Earth included), the
// Moon's ELP-2000/82 terms and a Chebyshev fit of Pluto's orbit.
//
// File layout (little-endian): the 8 bytes "VLEPHEM1"; for each planet
// Mercury..Neptune, each coordinate L, B, R and each power of time 0..5 a
// 16-bit term count and that many terms of three doubles (amplitude, phase in
// radians, frequency in radians per Julian millennium); a 16-bit count of the
// Moon's longitude-and-distance terms, each four 8-bit multiples (D, M, M', F)
// and two 32-bit sums (longitude in 1e-6 degree, distance in metres); a 16-bit
// count of latitude terms, each four multiples and a 32-bit sum; then Pluto:
// two doubles (first Julian date TT, segment length in days), two 16-bit
// counts (segments, coefficients) and the coefficients, segment by segment,
// x, y, z in turn (AU, ecliptic and equinox J2000).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kVsopPlanets = 8;  // Mercury, Venus, Earth, Mars .. Neptune
constexpr int kVsopCoordinates = 3;
constexpr int kVsopPowers = 6;

struct VsopTerm {
    double amplitude;  // radians, or AU for the radius
    double phase;      // radians
    double frequency;  // radians per Julian millennium
};

struct MoonTerm {
    std::int8_t d, m, mp, f;  // multiples of the arguments D, M, M', F
    std::int32_t longitude;   // sine amplitude (1e-6 degree); latitude terms: latitude
    std::int32_t distance;    // cosine amplitude (metres); 0 for latitude terms
};

struct PreciseSeries {
    std::vector<VsopTerm> terms;  // every VSOP87 term, series after series
    // First term and count of each series: [planet][coordinate L B R][power].
    std::uint32_t first[kVsopPlanets][kVsopCoordinates][kVsopPowers] = {};
    std::uint16_t count[kVsopPlanets][kVsopCoordinates][kVsopPowers] = {};
    std::vector<MoonTerm> moonLongitude;
    std::vector<MoonTerm> moonLatitude;
    double plutoStart = 0.0;        // Julian date TT of the first segment's start
    double plutoSegmentDays = 0.0;  // days
    int plutoSegments = 0;
    int plutoCoefficients = 0;      // per coordinate
    std::vector<double> pluto;      // segments x 3 x coefficients
};

// Outcomes of decoding and loading.
enum PreciseSeriesStatus {
    kSeriesOk = 0,
    kSeriesUnreadable = 1,  // the file cannot be opened or read
    kSeriesBadHeader = 2,   // not an ephemeris file
    kSeriesTruncated = 3,   // ends inside a count or a term
    kSeriesBadValue = 4,    // a number that is not finite, or a count out of range
    kSeriesTrailing = 5,    // bytes after the last section
};

// Decodes the whole file from memory.
//   given:    bytes, size   the file's contents
//   returned: kSeriesOk and out filled, or another status and out cleared
int DecodePreciseSeries(const unsigned char* bytes, std::size_t size, PreciseSeries& out);

// Reads and decodes a file.
//   given:    path   file name
//   returned: as DecodePreciseSeries; kSeriesUnreadable when the file cannot be read
int LoadPreciseSeries(const char* path, PreciseSeries& out);

// Sum of one planet's VSOP87 coordinate.
//   given:    series, planet 0..7 (Mercury..Neptune), coordinate 0 L, 1 B, 2 R
//             t   Julian millennia of TT from J2000
//   returned: radians, or AU for the radius
double EvaluateVsop(const PreciseSeries& series, int planet, int coordinate, double t);

// Heliocentric place of a planet in the ecliptic and equinox J2000.
//   given:    series, planet 0..7 as above, or 8 for Pluto
//             jdTt   Julian date TT
//   returned: xyz    rectangular coordinates (AU)
//             false for Pluto outside the fitted span (then xyz holds the
//             nearest end's place)
bool PlanetEclipticJ2000(const PreciseSeries& series, int planet, double jdTt, double xyz[3]);

// Geocentric place of the Moon in the mean ecliptic and equinox of date.
//   given:    series, jdTt   Julian date TT
//   returned: xyz   rectangular coordinates (AU)
void MoonEclipticOfDate(const PreciseSeries& series, double jdTt, double xyz[3]);
