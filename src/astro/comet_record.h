// One comet of the comet file, as held in memory, and the list of them.
// The loader (catalog/) fills the records; the astronomy engine (astro/comets.h)
// turns them into positions; the displays write screenX and screenY.
#pragma once

#include <cstdint>

struct CometRecord {
    std::int8_t kind = 16;            // BodyId: 16 periodic (ellipse), 17 parabolic
    double perihelionTime = 0.0;      // decimal year of perihelion passage
    double perihelionLongitude = 0.0; // degrees; parabolic: argument of perihelion + node
    double ascendingNode = 0.0;       // longitude of the ascending node, degrees
    double period = 0.0;              // years; 0 for a parabolic comet
    double semiMajorAxis = 0.0;       // AU; 0 for a parabolic comet
    double eccentricity = 0.0;        // below 1.0 for a periodic comet; 0 for a parabolic one
    double inclination = 0.0;         // degrees
    double perihelionDistance = 0.0;  // AU; 0 for a periodic comet
    char name[22] = {};               // at most 21 characters, NUL-terminated
    std::int16_t screenX = -1;        // x of the last plot on the current display; -1 = none
    std::int16_t screenY = -1;        // y of the last plot; -1 at load
    CometRecord* next = nullptr;      // next comet in file order
};

constexpr std::int8_t kPeriodicComet = 16;
constexpr std::int8_t kParabolicComet = 17;
