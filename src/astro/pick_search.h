// Nearest-object searches of pick mode: which body, catalogue object or comet
// lies nearest to a picked point. On the sky displays the point is a right
// ascension and declination, on the orbit top view a heliocentric longitude
// and a distance from the Sun.
//
// Each search uses a cheap weighted sum of coordinate differences, takes only
// candidates below kPickBound, and keeps the first of equally close ones. A
// search that finds nothing leaves best at kNoPickDistance.
//
// The catalogue objects and comets are those of the Catalogues given; the
// caller leaves the comet searches out while comets are not shown. Places come
// from the model of the SkyInstant (astro/body_place.h).
#pragma once

#include "astro/bodies.h"
#include "time/context.h"

struct StarRecord;
struct CometRecord;

// What the searches leave for the object-information panel.
struct PickResult {
    double rightAscension = 0.0;  // hours
    double declination = 0.0;     // degrees
    double helioLongitude = 0.0;  // heliocentric longitude, degrees (orbit view)
    double helioDistance = 0.0;   // distance from the Sun, AU (orbit view)
    double phaseAngle = 0.0;      // phase angle q, or the Moon's Sun-minus-Moon longitude, degrees
};

constexpr double kNoPickDistance = 999999.99;  // best distance before any candidate
constexpr double kPickBound = 3.0;             // a candidate must measure below this

// Sky measure: 7.5 x |ra - pickRa| + |dec - pickDec|, or (|ra - pickRa| +
// |dec - pickDec|) / 3 when pickDec is above 85. Hours and degrees are mixed
// as they stand; right ascension does not wrap at 0 h.
//   given:    ra, pickRa (hours), dec, pickDec (degrees)
double SkyPickMeasure(double ra, double dec, double pickRa, double pickDec);

// Orbit measure: (|l - pickL| + (360 / scale) x |r - pickR|) / 3.
//   given:    l, pickL (degrees), r, pickR (AU), scale (the view's zoom)
double OrbitPickMeasure(double l, double r, double pickL, double pickR, double scale);

// Sun, Moon and planets (Earth excepted) whose showBody flag is non-zero.
//   given:    showBody   the 11 body flags
//             when, observer   the instant and the observer
//             ra, dec    picked point (hours, degrees)
//   returned: best       measure of the body found, else kNoPickDistance
//             result     rightAscension, declination and phaseAngle of the body
//                        found (the Sun's phase is 180, the Moon's its
//                        Sun-minus-Moon longitude); untouched when none
//             BodyId, or -1
BodyId NearestBodyInSky(const int* showBody, const SkyInstant& when, const Observer& observer,
                        double ra, double dec, double& best, PickResult& result);

// Loaded catalogue objects whose displayClass is not 14.
//   given:    catalogues   the star list searched
//             ra, dec      picked point (hours, degrees)
//   returned: best         as above
//             the object, or null
StarRecord* NearestStarInSky(const Catalogues& catalogues, double ra, double dec, double& best);

// Comets of the catalogues.
//   given:    catalogues, when, observer, ra, dec   as above
//   returned: best       as above
//             result     rightAscension, declination and phaseAngle of the
//                        comet found; untouched when none
//             the comet (its kind is 16 or 17), or null
CometRecord* NearestCometInSky(const Catalogues& catalogues, const SkyInstant& when,
                               const Observer& observer, double ra, double dec, double& best,
                               PickResult& result);

// Sun and planets (Earth included) whose showBody flag is non-zero, on the
// orbit top view.
//   given:    showBody   the 11 body flags
//             scale      the view's zoom (AU spanned by the screen height)
//             when, observer   as above
//             l, r       picked point (degrees, AU)
//   returned: best       as above
//             result     helioLongitude, helioDistance of the body found; its
//                        rightAscension, declination and (planets) phaseAngle;
//                        the Earth gets 0 for all three
//             BodyId, or -1
BodyId NearestPlanetInOrbit(const int* showBody, int scale, const SkyInstant& when,
                            const Observer& observer, double l, double r, double& best,
                            PickResult& result);

// Comets of the catalogues on the orbit top view.
//   given:    catalogues, scale, when, observer, l, r   as above
//   returned: best       as above
//             result     helioLongitude and projected distance r' (AU) of the
//                        comet found, its rightAscension, declination and
//                        phaseAngle; untouched when none
//             the comet, or null
CometRecord* NearestCometInOrbit(const Catalogues& catalogues, double scale,
                                 const SkyInstant& when, const Observer& observer, double l,
                                 double r, double& best, PickResult& result);
