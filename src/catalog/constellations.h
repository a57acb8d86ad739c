// The built-in constellation tables: the Latin names of 40 constellations
// with their meanings in English, and 43 stick figures joining the bright
// stars of constellations, drawn over the Horizon, Zenith and Sky Map
// displays from pick mode. Nothing here is read from a file or changes.
#pragma once

#include <cstdint>

#include "time/calendar.h"
#include "time/context.h"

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

// Draws (colourFlag 1, colour 10) or erases (any other value, colour 0) the
// figure of that name on a sky display; a name not in the table draws nothing.
// The colour is set on the adapter directly, past the colour folding of
// two- and four-colour modes. A stroke is drawn only between two consecutive
// points that are both on the display (and, on the Sky Map, less than half
// the screen apart, so no stroke jumps across the 0 h wrap); the pixels at
// both ends keep their colours, so the stars at the corners stay.
//   given: kind                 0 Horizon, 1 Zenith, 2 Sky Map
//          longitude, latitude  observer (degrees, positive west and north)
//          viewDirection        Horizon view direction (degrees)
//          day, hours           DayNumber and UT hours of the displayed instant
//          leftRa .. bottomDec  Sky Map edges (hours, degrees; kind 2 only)
//          enlarge              the enlarged-stars flag of the display
//          model                the sky's model (the precise one draws the
//                               figures at their places of date)
void DrawConstellation(int kind, const char* figureName, int colourFlag, double longitude,
                       double latitude, double viewDirection, DayNumber day, double hours,
                       double leftRa, double rightRa, double topDec, double bottomDec,
                       int enlarge, EphemerisModel model = EphemerisModel::Classic);

// DrawConstellation for each of the 43 figures in table order.
void DrawAllConstellations(int kind, int colourFlag, double longitude, double latitude,
                           double viewDirection, DayNumber day, double hours, double leftRa,
                           double rightRa, double topDec, double bottomDec, int enlarge,
                           EphemerisModel model = EphemerisModel::Classic);
