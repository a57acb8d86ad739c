// Body identifiers, shared by the settings flags, the report rows, the colour
// and name tables and the object kinds of the information panel.
#pragma once

#include <cstdint>

using BodyId = std::int16_t;

enum : BodyId {
    kSun = 0,
    kMercury = 1,
    kVenus = 2,
    kEarth = 3,  // the observer's planet: never a body in the sky
    kMars = 4,
    kJupiter = 5,
    kSaturn = 6,
    kUranus = 7,
    kNeptune = 8,
    kPluto = 9,
    kMoon = 10,
    kStarBright = 11,  // 11..14: display classes of catalogue objects
    kStarMedium = 12,
    kStarDim = 13,
    kStarHidden = 14,
    kStarOther = 15,   // also a catalogue object
    kPeriodicCometBody = 16,
    kParabolicCometBody = 17,
};

constexpr int kBodyIdCount = 18;
