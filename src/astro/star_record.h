// One loaded catalogue object (star, cluster, nebula, galaxy), as held in
// memory. The loader (catalog/starfile.h) fills the records; the pick search
// (astro/pick_search.h) and the sky displays read them; the displays write
// screenX and screenY.
#pragma once

#include <cstdint>
#include <limits>

#include "astro/transforms.h"

// The list runs in file order behind a sentinel node that carries no object.
struct StarRecord {
    std::int16_t fileIndex = 0;     // record number in the star file, from 0
    std::int8_t displayClass = 14;  // 11, 12, 13 brightness class; 14 not shown
    float rightAscension = 0.0f;    // hours, equinox 1980.0
    float declination = 0.0f;       // degrees, equinox 1980.0
    float magnitude = 0.0f;         // visual magnitude, smaller is brighter
    std::int16_t screenX = -1;      // x of the last plot on the current display; -1 none
    std::int16_t screenY = -1;      // y of the last plot
    StarRecord* next = nullptr;     // next loaded object; null after the last
    // The declination's terms of the horizontal transform, worked out at load
    // (StarDeclinationTerms), and the declination they belong to.
    DeclinationTerms declinationTerms;
    float termsDeclination = std::numeric_limits<float>::quiet_NaN();
};

// The star's declination terms: those kept in the record, worked out anew
// when the declination is no longer the one they belong to.
inline const DeclinationTerms& StarDeclinationTerms(StarRecord& star) {
    if (!(star.termsDeclination == star.declination)) [[unlikely]] {
        star.declinationTerms = MakeDeclinationTerms(star.declination);
        star.termsDeclination = star.declination;
    }
    return star.declinationTerms;
}
