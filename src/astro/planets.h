// The nine planets: Keplerian ellipses of fixed mean elements of the epoch
// 1980 January 0.0, solved by the equation of centre; geocentric positions,
// distances in the plane of the ecliptic, and visual magnitudes.
#pragma once

#include "astro/bodies.h"
#include "time/calendar.h"

struct PlanetElementRow {
    double period;        // tropical years
    double epochLongitude;  // longitude at the epoch (degrees)
    double perihelion;    // longitude of perihelion (degrees)
    double eccentricity;
    double semiMajorAxis;  // AU
    double inclination;    // degrees
    double ascendingNode;  // longitude of the ascending node (degrees)
};

// Indexed by BodyId 1..9; row 0 (the Sun's place) holds zeros.
extern const PlanetElementRow PlanetElements[10];
// Magnitude factors A by BodyId 0..9 (0 for the Sun and the Earth).
extern const double PlanetMagnitudeFactors[10];

// The Earth's heliocentric longitude and radius for the last day number seen
// by PlanetGeocentric.
struct EarthCache {
    DayNumber day = -987.123456789;  // no caller passes this
    double longitude = 0.0;          // degrees
    double radius = 0.0;             // AU
    long computations = 0;           // how often it was computed (for tests)
};
const EarthCache& CurrentEarthCache();

// Heliocentric position in the planet's orbit.
//   given:    day         DayNumber
//             planet      BodyId 1..9
//   returned: longitude   longitude in the orbit (degrees), (0, 360]
//             radius      distance from the Sun (AU)
void PlanetHeliocentric(DayNumber day, BodyId planet, double& longitude, double& radius);

// Geocentric position of a planet.
//   given:    day          DayNumber
//             planet       BodyId 1, 2 or 4..9
//   returned: lambda       geocentric ecliptic longitude (degrees, not reduced)
//             beta         geocentric ecliptic latitude (degrees)
//             phaseAngle   q (degrees, 0..360); illuminated fraction (1 + cos q) / 2
//             height       height above the ecliptic z (AU, signed)
//   notes:    the Earth's position comes from a one-entry cache by day number.
void PlanetGeocentric(DayNumber day, BodyId planet, double& lambda, double& beta,
                      double& phaseAngle, double& height);

// Distances in the plane of the ecliptic (inclinations ignored).
//   given:    body        BodyId 0..9
//             day         DayNumber
//   returned: fromSun     AU
//             fromEarth   AU
void BodyDistances(BodyId body, DayNumber day, double& fromSun, double& fromEarth);

// Visual magnitude of a body.
//   given:    body   BodyId 0..10
//             day    DayNumber
//   returned: magnitude; 999.0 for the Earth (none); 99.9 for a planet whose
//             illuminated fraction is exactly 0
double VisualMagnitude(BodyId body, DayNumber day);
