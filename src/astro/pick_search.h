// Nearest-object searches of pick mode: which body, catalogue object or comet
// lies nearest to a picked point. On the sky displays the point is a right
// ascension and declination, on the orbit top view a heliocentric longitude
// and a distance from the Sun.
//
// Each search uses a cheap weighted sum of coordinate differences, takes only
// candidates below kPickBound, and keeps the first of equally close ones. A
// search that finds nothing leaves best at kNoPickDistance.
//
// The catalogue objects are those of programState.starList, the comets those
// of cometList; the comet searches find nothing while
// menuParameters.displayComets is off.
#pragma once

#include "astro/bodies.h"
#include "time/calendar.h"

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
//             day        DayNumber
//             ra, dec    picked point (hours, degrees)
//   returned: best       measure of the body found, else kNoPickDistance
//             result     rightAscension, declination and phaseAngle of the body
//                        found (the Sun's phase is 180, the Moon's its
//                        Sun-minus-Moon longitude); untouched when none
//             BodyId, or -1
BodyId NearestBodyInSky(const int* showBody, DayNumber day, double ra, double dec, double& best,
                        PickResult& result);

// Loaded catalogue objects whose displayClass is not 14.
//   given:    ra, dec    picked point (hours, degrees)
//   returned: best       as above
//             the object, or null
StarRecord* NearestStarInSky(double ra, double dec, double& best);

// Comets, while displayComets is on.
//   given:    ra, dec    picked point (hours, degrees)
//             day        DayNumber
//   returned: best       as above
//             cometRa, cometDec, phase   the comet found (hours, degrees,
//                        degrees); without one, those of the last comet tried
//             kind       the found comet's kind (16 or 17); untouched when none
//             the comet, or null
CometRecord* NearestCometInSky(double ra, double dec, DayNumber day, double& best, double& cometRa,
                               double& cometDec, double& phase, int& kind);

// Sun and planets (Earth included) whose showBody flag is non-zero, on the
// orbit top view.
//   given:    showBody   the 11 body flags
//             scale      the view's zoom (AU spanned by the screen height)
//             day        DayNumber
//             l, r       picked point (degrees, AU)
//   returned: best       as above
//             result     helioLongitude, helioDistance of the body found; its
//                        rightAscension, declination and (planets) phaseAngle;
//                        the Earth gets 0 for all three
//             BodyId, or -1
BodyId NearestPlanetInOrbit(const int* showBody, int scale, DayNumber day, double l, double r,
                            double& best, PickResult& result);

// Comets on the orbit top view, while displayComets is on.
//   given:    scale, l, r, day   as above
//   returned: best       as above
//             cometL, cometR     heliocentric longitude (degrees) and projected
//                        distance r' (AU) of the comet found (else of the
//                        last comet tried)
//             cometRa, cometDec, phase, kind   of the comet found (untouched
//                        when none)
//             the comet, or null
CometRecord* NearestCometInOrbit(double scale, double l, double r, DayNumber day, double& best,
                                 double& cometL, double& cometR, double& cometRa,
                                 double& cometDec, int& kind, double& phase);
