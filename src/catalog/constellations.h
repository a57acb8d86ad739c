// The built-in constellation tables: the Latin names of 40 constellations
// with their meanings in English, and 43 stick figures joining the bright
// stars of constellations (sky/constellation_figures.h draws them). Nothing
// here is read from a file or changes.
#pragma once

#include <cstdint>


struct ConstellationName {
    char latin[17];    // as in the star file's constellation field ("Orion")
    char meaning[17];  // in English ("Hunter")
};

constexpr int kConstellationNameCount = 40;
extern const ConstellationName ConstellationNames[kConstellationNameCount];

// A point whose right ascension is negative (-1.0, declination 0.0) lifts the
// pen: the next point starts a new stroke.
constexpr int kMaxFigurePoints = 17;
struct ConstellationFigure {
    char name[17];       // a figure drawn in parts has one entry per part ("Taurus1")
    std::int8_t count;   // points used, 1..17
    float points[kMaxFigurePoints][2];  // right ascension (hours), declination (degrees)
};

constexpr int kConstellationFigureCount = 43;
extern const ConstellationFigure ConstellationFigures[kConstellationFigureCount];

// The English meaning of a Latin name (exact, case-sensitive, first match in
// table order), or null when the name is not in the table.
const char* ConstellationMeaning(const char* latinName);
