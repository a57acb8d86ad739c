// The precise model's places: apparent topocentric places of date of the
// Sun, the Moon, the planets, the comets and the catalogue's fixed objects.
//
// Planets and the Earth come from the VSOP87 series, the Moon from its
// ELP-2000/82 terms, Pluto from its fitted orbit (astro/precise_series.h).
// ERFA gives precession-nutation (IAU 2006/2000A), sidereal time, the frame
// rotations and the Earth's velocity for the annual aberration. Planets and
// comets are corrected for light time. Altitudes are geometric (no refraction).
#pragma once

#include "astro/bodies.h"
#include "astro/precise_series.h"
#include "astro/precise_time.h"
#include "astro/transforms.h"
#include "time/calendar.h"
#include "time/context.h"

struct CometRecord;

// Everything that depends on the instant and the observer alone, worked out
// once per frame.
struct PreciseSky {
    PreciseTime time;
    double npb[3][3] = {};         // GCRS to the true equator and equinox of date
    double fromEpoch1980[3][3] = {};  // mean equator of 1980 January 0.0 to GCRS
    double starMatrix[3][3] = {};  // 1980.0 mean equator to the true equator of date
    double horizonMatrix[3][3] = {};  // 1980.0 mean equator to the horizon (north, east, up)
    double earth[3] = {};          // heliocentric place of the Earth, GCRS axes (AU)
    double observer[3] = {};       // geocentric place of the observer, GCRS axes (AU)
    double velocity[3] = {};       // barycentric velocity of the Earth / c, GCRS axes
    double velocity1980[3] = {};   // the same on the 1980.0 axes
    double sunDistance = 1.0;      // Sun to the Earth (AU)
    double inverseLorentz = 1.0;   // sqrt(1 - |velocity|^2)
    double trueObliquity = 0.0;    // radians
    double cosObliquity = 1.0, sinObliquity = 0.0;  // of trueObliquity
    double apparentSidereal = 0.0; // local apparent sidereal time (hours)
    double latitude = 0.0;         // observer's geodetic latitude (degrees)
    double longitude = 0.0;        // observer's longitude (degrees, positive west)
};

// The observer's context for an instant.
//   given:    series      the loaded series (the Earth's place)
//             day         DayNumber (UT)
//             observer    its latitude and longitude
//   returned: the context
PreciseSky MakePreciseSky(const PreciseSeries& series, DayNumber day, const Observer& observer);

// The context of another instant within a day or so of `near`, for the same
// observer, keeping near's precession-nutation (it moves by well under 0.1"
// in half a day): for searches that need many instants.
PreciseSky MakePreciseSkyNear(const PreciseSeries& series, const PreciseSky& near,
                              DayNumber day);

// A body's apparent topocentric place of date and its figures.
struct PrecisePlace {
    double rightAscension = 0.0;  // hours, [0, 24), true equator and equinox of date
    double declination = 0.0;     // degrees
    double longitude = 0.0;       // ecliptic longitude of date (degrees, [0, 360))
    double latitude = 0.0;        // ecliptic latitude of date (degrees)
    double fromEarth = 0.0;       // observer to the body (AU)
    double fromSun = 0.0;         // Sun to the body (AU); 1 AU-ish for the Moon
    double phaseAngle = 0.0;      // Sun-body-observer angle (degrees, 0..180)
    double height = 0.0;          // heliocentric height above the ecliptic of date (AU)
    double semiDiameter = 0.0;    // Sun and Moon (degrees); else 0
};

// Place of the Sun, the Moon or a planet.
//   given:    series, sky
//             body   BodyId 0..10 except 3
//   returned: false for the Earth or an unknown body (place left zero)
bool PrecisePlaceOfBody(const PreciseSeries& series, const PreciseSky& sky, BodyId body,
                        PrecisePlace& place);

// Place of a comet on its two-body orbit (elements referred to the ecliptic
// and equinox of 1980.0).
//   returned: false when the orbit cannot be solved (place left zero)
bool PrecisePlaceOfComet(const PreciseSeries& series, const PreciseSky& sky,
                         const CometRecord& comet, PrecisePlace& place);

// Heliocentric place in the mean ecliptic and equinox of date (geometric, no
// light time), for the orbit views.
//   given:    series, jdTt (Julian date TT)
//             body   BodyId 1..9 (the Earth included), or comet when not null
//   returned: xyz (AU); false for another body or an orbit that cannot be solved
bool PreciseHeliocentricOfDate(const PreciseSeries& series, double jdTt, BodyId body,
                               const CometRecord* comet, double xyz[3]);

// A catalogue object's apparent place of date from its 1980.0 place: annual
// aberration and one matrix product; no trigonometry but the final angles.
//   given:    sky, ra (hours), dec (degrees), equator and equinox 1980.0
//   returned: ra (hours, [0, 24)), dec (degrees) of date
void PreciseStarPlace(const PreciseSky& sky, double ra1980, double dec1980, double& ra,
                      double& dec);

// Unit vector of a 1980.0 place, for callers that keep them per object.
void StarVector1980(double ra1980, double dec1980, double p[3]);
// The same as PreciseStarPlace from a kept unit vector.
void PreciseStarPlaceOfVector(const PreciseSky& sky, const double p[3], double& ra, double& dec);

// The inverse of PreciseStarPlace: the 1980.0 place whose apparent place of
// date is (ra, dec), to a few milliarcseconds.
void PreciseStarPlaceTo1980(const PreciseSky& sky, double ra, double dec, double& ra1980,
                            double& dec1980);

// A catalogue object's altitude and azimuth straight from its 1980.0 place:
// aberration and one matrix product to the horizon, for the many objects of
// a frame.
//   given:    aboveOnly  an object below the horizon gets no angles (altitude
//             -90, azimuth 0), which spares their arctangents
//   returned: true when the object is above the horizon; altitude (degrees),
//             azimuth (degrees from north through east)
bool PreciseStarHorizontal(const PreciseSky& sky, double ra1980, double dec1980, bool aboveOnly,
                           double& altitude, double& azimuth);
// The same with the declination's sine and cosine worked out at load.
bool PreciseStarHorizontal(const PreciseSky& sky, double ra1980, const DeclinationTerms& dec1980,
                           bool aboveOnly, double& altitude, double& azimuth);

// Altitude and azimuth of a place of date for the sky's observer.
//   returned: altitude (degrees), azimuth (degrees from north through east)
void PreciseHorizontal(const PreciseSky& sky, double ra, double dec, double& altitude,
                       double& azimuth);
