// Where a body stands for an instant: the one dispatch from a body (Sun,
// Moon, planet) or a comet to its place, for every display, report, pick
// search and benchmark.
//
// How another ephemeris plugs in: give it a value of EphemerisModel
// (time/context.h), write its PlaceOf.../FiguresOf... behind that value in
// body_place.cpp (its own code in its own files), and let start-up put the
// chosen value in each SkyInstant. Callers never name a model; everything
// they read comes back in BodyPlace and BodyFigures. A model may use the
// observer (a topocentric place); the classic model reads only the day number.
#pragma once

#include "astro/bodies.h"
#include "astro/transforms.h"
#include "time/context.h"

struct CometRecord;

// A body's place as seen from the Earth.
struct BodyPlace {
    double rightAscension = 0.0;  // hours, [0, 24)
    double declination = 0.0;     // degrees
    double longitude = 0.0;       // ecliptic longitude lambda (degrees, not reduced)
    double latitude = 0.0;        // ecliptic latitude beta (degrees)
    double phase = 0.0;           // degrees: a planet's or comet's phase angle q; the
                                  // Moon's Sun-minus-Moon longitude (180 full); 180 for the Sun
    double height = 0.0;          // planet's height above the ecliptic z (AU, signed); else 0
};

// Distances and brightness of a body.
struct BodyFigures {
    double fromSun = 0.0;    // AU, in the plane of the ecliptic (0 for the Sun)
    double fromEarth = 0.0;  // AU, in the plane of the ecliptic
    double magnitude = 0.0;  // visual; 999.0 for the Earth
};

// The instant of a UT calendar time for an observer, under a model.
SkyInstant MakeSkyInstant(const UtInstant& at, const Observer& observer, EphemerisModel model);
// The same from a day number and UT hours already worked out.
SkyInstant MakeSkyInstant(DayNumber day, double utHours, const Observer& observer,
                          EphemerisModel model);

// Place of the Sun, the Moon or a planet.
//   given:    body       BodyId 0..10 except 3 (the Earth)
//             when       the instant and the model
//             observer   where the observer stands
BodyPlace PlaceOfBody(BodyId body, const SkyInstant& when, const Observer& observer);

// Place of a comet (its phase is q, its height 0).
BodyPlace PlaceOfComet(const CometRecord& comet, const SkyInstant& when, const Observer& observer);

// Place of a catalogue object kept at its 1980.0 place: that place in the
// classic model; its apparent place of date in the precise model.
//   given:    ra1980 (hours), dec1980 (degrees), when, observer
//   returned: ra (hours), dec (degrees)
void PlaceOfFixedObject(double ra1980, double dec1980, const SkyInstant& when,
                        const Observer& observer, double& ra, double& dec);
// Heliocentric place of a planet (BodyId 1..9) for the orbit views: the
// classic model's longitude in the orbit and distance (PlanetHeliocentric);
// the precise model's ecliptic longitude of date and distance.
//   returned: longitude (degrees), radius (AU)
void HeliocentricOfBody(BodyId body, const SkyInstant& when, double& longitude, double& radius);
// Heliocentric place of a comet: longitude (degrees), distance projected on
// the ecliptic and height above it (AU), as CometHeliocentric gives them.
void HeliocentricOfComet(const CometRecord& comet, const SkyInstant& when, double& longitude,
                         double& radius, double& height);

// Altitude and azimuth of a place for the observer at the instant, turned by
// the instant's sidereal time (the classic one, or the precise model's
// apparent one): the classic numbers of EquatorialToHorizontal in the
// classic model.
//   given:    ra (hours), dec (degrees), when, observer
//   returned: altitude (degrees), azimuth (degrees from north through east)
void HorizontalOfPlace(double ra, double dec, const SkyInstant& when, const Observer& observer,
                       double& altitude, double& azimuth);
// The inverse, for a point picked on a horizon display.
void PlaceOfHorizontal(double altitude, double azimuth, const SkyInstant& when,
                       const Observer& observer, double& ra, double& dec);

// Altitude and azimuth of a catalogue object straight from its 1980.0 place,
// for the precise model's many objects of a frame (one matrix product each).
//   given:    aboveOnly  an object below the horizon gets altitude -90 and
//             azimuth 0 instead of its angles (a display that shows only the
//             sky above the horizon)
//   returned: false in the classic model (nothing computed: the caller turns
//             the 1980.0 place to the horizon itself)
bool HorizontalOfFixedObject(double ra1980, double dec1980, const SkyInstant& when,
                             const Observer& observer, double& altitude, double& azimuth,
                             bool aboveOnly = false);
// The same with the declination's sine and cosine worked out at load.
bool HorizontalOfFixedObject(double ra1980, const DeclinationTerms& dec1980, const SkyInstant& when,
                             const Observer& observer, double& altitude, double& azimuth,
                             bool aboveOnly = false);

// The inverse: the 1980.0 place whose place under the model is (ra, dec).
void FixedObjectPlace1980(double ra, double dec, const SkyInstant& when,
                          const Observer& observer, double& ra1980, double& dec1980);

// Distances and magnitude of the Sun, the Earth or a planet (BodyId 0..9),
// or the Moon's magnitude (its distances are left 0).
BodyFigures FiguresOfBody(BodyId body, const SkyInstant& when);
// The distances alone (magnitude left 0), and the magnitude alone.
BodyFigures DistancesOfBody(BodyId body, const SkyInstant& when);
double MagnitudeOfBody(BodyId body, const SkyInstant& when);
// Distances and magnitude of a comet.
BodyFigures FiguresOfComet(const CometRecord& comet, const SkyInstant& when);
