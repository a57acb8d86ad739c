// Rising and setting in the precise model: the instants the body's centre
// crosses the standard altitude, found by search and bisection on the
// apparent topocentric places (no refraction in the places; the standard
// altitudes carry it).
#pragma once

#include "astro/bodies.h"
#include "astro/precise_series.h"
#include "time/calendar.h"
#include "time/context.h"

struct CometRecord;

// Standard altitudes of the centre (degrees): refraction at the horizon (34')
// and, for the Sun and the Moon, their semidiameter.
constexpr double kStandardAltitude = -0.5667;

struct PreciseRiseSet {
    double rise = 0.0;      // UT hours in [0, 24) when hasRise
    double set = 0.0;       // UT hours in [0, 24) when hasSet
    bool hasRise = false;   // a rising in the day
    bool hasSet = false;    // a setting in the day
    bool alwaysUp = false;  // above the standard altitude all day
};

// What crosses the horizon: a body of the solar system, or a fixed object.
struct RiseSetTarget {
    BodyId body = kSun;                  // used when fixed is false and comet is null
    const CometRecord* comet = nullptr;  // a comet, when not null
    bool fixed = false;                  // a catalogue object at ra1980, dec1980
    double ra1980 = 0.0;                 // hours
    double dec1980 = 0.0;                // degrees
};

// Rising and setting during one UT day.
//   given:    series     the loaded series
//             target     what rises
//             day        DayNumber of 0h UT of the day
//             observer   its latitude and longitude
//   returned: the first rising and the first setting of the day
PreciseRiseSet PreciseRiseSetTimes(const PreciseSeries& series, const RiseSetTarget& target,
                                   DayNumber day, const Observer& observer);
