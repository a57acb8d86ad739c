// The precise model's loaded series and its per-instant context, kept for the
// program: loaded once at start-up when the model is chosen, then read by the
// body-place functions. The context is cached for the last instant and
// observer asked, so a frame computes precession-nutation once.
#pragma once

#include <string>

#include "astro/precise_places.h"
#include "astro/precise_series.h"

// Loads the series file for the program.
//   given:    path   the file `ephemeris` in the data directory
//   returned: a PreciseSeriesStatus; on failure the model stays unloaded
int LoadPreciseModel(const std::string& path);

// The loaded series, or null when none is loaded.
const PreciseSeries* PreciseModelSeries();

// The context of an instant for an observer, from a one-entry cache.
//   given:    day (DayNumber UT), latitude (degrees north), longitude (degrees west)
//   returned: the context; valid until the next call; needs loaded series
const PreciseSky& PreciseSkyFor(DayNumber day, double latitude, double longitude);

// A one-line text for a status, for the start-up message.
const char* PreciseSeriesStatusText(int status);
