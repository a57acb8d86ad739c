// The precise model's loaded series and its per-instant context, kept for the
// program: loaded once at start-up when the model is chosen, then read by the
// body-place functions. The context is cached for the last instant and
// observer asked, so a frame computes precession-nutation once.
#pragma once

#include <string>

#include "astro/precise_places.h"
#include "astro/precise_rise_set.h"
#include "astro/precise_series.h"

// Loads the series file for the program.
//   given:    path   the file `ephemeris` in the data directory
//   returned: a PreciseSeriesStatus; on failure the model stays unloaded
int LoadPreciseModel(const std::string& path);

// The loaded series, or null when none is loaded.
const PreciseSeries* PreciseModelSeries();

// The context of an instant for an observer, from a one-entry cache.
//   given:    day (DayNumber UT), observer (its latitude and longitude)
//   returned: the context; valid until the next call; needs loaded series
const PreciseSky& PreciseSkyFor(DayNumber day, const Observer& observer);

// The context of an instant seen from the Earth's centre (for distances and
// magnitudes, which the classic model gives geocentric), cached likewise.
const PreciseSky& PreciseGeocentricSkyFor(DayNumber day);

// What the displays and reports read of a body, in the precise model, in the
// shape the classic model gives it.
struct PreciseBodyFacts {
    double rightAscension = 0.0;  // hours, [0, 24), apparent topocentric of date
    double declination = 0.0;     // degrees
    double longitude = 0.0;       // ecliptic longitude of date (degrees)
    double latitude = 0.0;        // ecliptic latitude of date (degrees)
    double phase = 0.0;           // phase angle q (degrees); the Moon: Sun minus Moon
                                  // longitude (0..360, 180 full); the Sun: 180
    double height = 0.0;          // heliocentric height above the ecliptic of date (AU)
};
struct PreciseBodyFigures {
    double fromSun = 0.0;    // AU (0 for the Sun; the Moon: 0, as in the classic model)
    double fromEarth = 0.0;  // AU, from the Earth's centre
    double magnitude = 0.0;  // the classic magnitude laws on these distances and phases
};

// Place of the Sun, the Moon or a planet (BodyId 0..10 but 3) for an observer.
//   returned: false when no series is loaded or the body has no place
bool PreciseFactsOfBody(BodyId body, DayNumber day, const Observer& observer,
                        PreciseBodyFacts& facts);
// Place of a comet for an observer (its height is 0, as in the classic model).
bool PreciseFactsOfComet(const CometRecord& comet, DayNumber day, const Observer& observer,
                         PreciseBodyFacts& facts);
// Distances and magnitude of a body (BodyId 0..10) or a comet.
bool PreciseFiguresOfBody(BodyId body, DayNumber day, PreciseBodyFigures& figures);
bool PreciseFiguresOfComet(const CometRecord& comet, DayNumber day, PreciseBodyFigures& figures);

// Heliocentric longitude of date (degrees, [0, 360)), distance from the Sun
// and height above the ecliptic of date (AU) of a planet (BodyId 1..9) or,
// when comet is not null, of a comet.
//   returned: false when no series is loaded or there is no place
bool PreciseHeliocentric(BodyId body, const CometRecord* comet, DayNumber day, double& longitude,
                         double& radius, double& height);

// Rising and setting of a body in the 24 hours from a UT instant.
//   given:    body (BodyId 0..10 but 3), start (DayNumber UT), observer
//   returned: false when no series is loaded
bool PreciseRiseSetOfBody(BodyId body, DayNumber start, const Observer& observer,
                          PreciseRiseSet& times);

// A one-line text for a status, for the start-up message.
const char* PreciseSeriesStatusText(int status);
