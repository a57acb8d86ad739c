/*
 * Finds the displayed object nearest a picked point by scanning the bodies, the star list or the
 * comet list and scoring each candidate with a weighted sum of coordinate differences. Every
 * search resets best, keeps a candidate only when Takes accepts it, and copies the winner's
 * coordinates into the PickResult. The sky searches take each candidate's place from PlaceOfBody
 * or PlaceOfComet while scanning. The orbit searches score heliocentric longitude and radius, and
 * fetch a sky place only for the winner.
 */
#include "astro/pick_search.h"

#include <cmath>

#include "astro/body_place.h"
#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/comet_record.h"
#include "astro/star_record.h"
#include "astro/transforms.h"

namespace {

// Right ascension differences, in hours, are multiplied by this before being added to declination
// differences in degrees.
constexpr double kRaWeight = 7.5;
constexpr double kPolarDeclination = 85.0;

// A candidate is taken when it is below the bound and strictly below the best
// so far, so the first of equally close candidates stays.
bool Takes(double measure, double best) { return measure < kPickBound && measure < best; }

void TakeSkyPlace(const BodyPlace& place, PickResult& result) {
    result.rightAscension = place.rightAscension;
    result.declination = place.declination;
    result.phaseAngle = place.phase;
}

}  // namespace

double SkyPickMeasure(double ra, double dec, double pickRa, double pickDec) {
    const double dRa = std::fabs(ra - pickRa);
    const double dDec = std::fabs(dec - pickDec);
    // Above this declination both differences count equally and the sum is divided by 3. For
    // example, dRa 0.2 h and dDec 1.0 give 7.5 x 0.2 + 1.0 = 2.5 normally, but (0.2 + 1.0) / 3 =
    // 0.4 when pickDec exceeds 85.
    if (pickDec > kPolarDeclination) return (dRa + dDec) / 3.0;
    return kRaWeight * dRa + dDec;
}

double OrbitPickMeasure(double l, double r, double pickL, double pickR, double scale) {
    // With scale 36 the radius factor is 10, so |dl| of 3 degrees and |dr| of 0.3 AU give (3 + 3)
    // / 3 = 2, which is below kPickBound.
    return (std::fabs(l - pickL) + (360.0 / scale) * std::fabs(r - pickR)) / 3.0;
}

BodyId NearestBodyInSky(const int* showBody, const SkyInstant& when, const Observer& observer,
                        double ra, double dec, double& best, PickResult& result) {
    best = kNoPickDistance;
    BodyId found = -1;
    // The range runs from the Sun to the Moon in BodyId order, and the Earth is never a candidate.
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (body == kEarth || showBody[body] == 0) continue;
        const BodyPlace place = PlaceOfBody(body, when, observer);
        const double measure = SkyPickMeasure(place.rightAscension, place.declination, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = body;
            TakeSkyPlace(place, result);
        }
    }
    return found;
}

StarRecord* NearestStarInSky(const Catalogues& catalogues, double ra, double dec, double& best) {
    best = kNoPickDistance;
    StarRecord* found = nullptr;
    if (catalogues.stars == nullptr) return nullptr;
    // The scan starts at the record after catalogues.stars, so that first record is never a
    // candidate.
    for (StarRecord* star = catalogues.stars->next; star != nullptr; star = star->next) {
        if (star->displayClass == kStarHidden) continue;
        const double measure = SkyPickMeasure(star->rightAscension, star->declination, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = star;
        }
    }
    return found;
}

CometRecord* NearestCometInSky(const Catalogues& catalogues, const SkyInstant& when,
                               const Observer& observer, double ra, double dec, double& best,
                               PickResult& result) {
    best = kNoPickDistance;
    CometRecord* found = nullptr;
    for (CometRecord* comet = catalogues.comets; comet != nullptr; comet = comet->next) {
        const BodyPlace place = PlaceOfComet(*comet, when, observer);
        const double measure = SkyPickMeasure(place.rightAscension, place.declination, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = comet;
            TakeSkyPlace(place, result);
        }
    }
    return found;
}

BodyId NearestPlanetInOrbit(const int* showBody, int scale, const SkyInstant& when,
                            const Observer& observer, double l, double r, double& best,
                            PickResult& result) {
    best = kNoPickDistance;
    BodyId found = -1;
    for (BodyId body = kSun; body <= kPluto; ++body) {
        if (showBody[body] == 0) continue;
        double longitude = 0.0, radius = 0.0;
        // The Sun keeps longitude and radius 0, so it is scored as a point at the centre of the
        // view.
        if (body != kSun) HeliocentricOfBody(body, when, longitude, radius);
        const double measure = OrbitPickMeasure(longitude, radius, l, r, scale);
        if (Takes(measure, best)) {
            best = measure;
            found = body;
            result.helioLongitude = longitude;
            result.helioDistance = radius;
        }
    }
    // Sky coordinates are filled only once the winner is known. The Earth gets zeros, and for the
    // Sun phaseAngle keeps its previous value.
    if (found == kEarth) {
        result.rightAscension = 0.0;
        result.declination = 0.0;
        result.phaseAngle = 0.0;
    } else if (found == kSun) {
        // The orbit view's Sun is the centre of the picture: its sky place is
        // that of ecliptic longitude and latitude 0.
        EclipticToEquatorial(0.0, 0.0, result.rightAscension, result.declination);
    } else if (found > 0) {
        // This branch is reached for any found planet other than the Earth; -1, meaning nothing
        // was found, fails found > 0.
        TakeSkyPlace(PlaceOfBody(found, when, observer), result);
    }
    return found;
}

CometRecord* NearestCometInOrbit(const Catalogues& catalogues, double scale,
                                 const SkyInstant& when, const Observer& observer, double l,
                                 double r, double& best, PickResult& result) {
    best = kNoPickDistance;
    CometRecord* found = nullptr;
    double foundL = 0.0, foundR = 0.0;
    for (CometRecord* comet = catalogues.comets; comet != nullptr; comet = comet->next) {
        double cometL = 0.0, cometR = 0.0, height = 0.0;
        HeliocentricOfComet(*comet, when, cometL, cometR, height);
        const double measure = OrbitPickMeasure(cometL, cometR, l, r, scale);
        if (Takes(measure, best)) {
            best = measure;
            found = comet;
            foundL = cometL;
            foundR = cometR;
        }
    }
    // Only the winning comet's sky place is computed, after the scan; with no winner, result is
    // left as it was.
    if (found != nullptr) {
        result.helioLongitude = foundL;
        result.helioDistance = foundR;
        TakeSkyPlace(PlaceOfComet(*found, when, observer), result);
    }
    return found;
}
