#include "astro/pick_search.h"

#include <cmath>

#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "catalog/comet_record.h"
#include "catalog/starfile.h"
#include "frame/records.h"

namespace {

constexpr double kRaWeight = 7.5;
constexpr double kPolarDeclination = 85.0;
constexpr double kSunPhase = 180.0;

// A candidate is taken when it is below the bound and strictly below the best
// so far, so the first of equally close candidates stays.
bool Takes(double measure, double best) { return measure < kPickBound && measure < best; }

void CometSkyPosition(DayNumber day, const CometRecord& comet, double& ra, double& dec,
                      double& phase) {
    double longitude = 0.0, latitude = 0.0;
    CometGeocentric(day, comet, longitude, latitude, phase);
    EclipticToEquatorial(longitude, latitude, ra, dec);
}

}  // namespace

double SkyPickMeasure(double ra, double dec, double pickRa, double pickDec) {
    const double dRa = std::fabs(ra - pickRa);
    const double dDec = std::fabs(dec - pickDec);
    if (pickDec > kPolarDeclination) return (dRa + dDec) / 3.0;
    return kRaWeight * dRa + dDec;
}

double OrbitPickMeasure(double l, double r, double pickL, double pickR, double scale) {
    return (std::fabs(l - pickL) + (360.0 / scale) * std::fabs(r - pickR)) / 3.0;
}

BodyId NearestBodyInSky(const int* showBody, DayNumber day, double ra, double dec, double& best,
                        PickResult& result) {
    best = kNoPickDistance;
    BodyId found = -1;
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (body == kEarth || showBody[body] == 0) continue;
        double longitude = 0.0, latitude = 0.0, phase = 0.0;
        if (body == kSun) {
            SunPosition(day, longitude, latitude);
            phase = kSunPhase;
        } else if (body == kMoon) {
            MoonPosition(day, longitude, latitude, phase);
        } else {
            double height = 0.0;
            PlanetGeocentric(day, body, longitude, latitude, phase, height);
        }
        double bodyRa = 0.0, bodyDec = 0.0;
        EclipticToEquatorial(longitude, latitude, bodyRa, bodyDec);
        const double measure = SkyPickMeasure(bodyRa, bodyDec, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = body;
            result.rightAscension = bodyRa;
            result.declination = bodyDec;
            result.phaseAngle = phase;
        }
    }
    return found;
}

StarRecord* NearestStarInSky(double ra, double dec, double& best) {
    best = kNoPickDistance;
    StarRecord* found = nullptr;
    if (programState.starList == nullptr) return nullptr;
    for (StarRecord* star = programState.starList->next; star != nullptr; star = star->next) {
        if (star->displayClass == kStarHidden) continue;
        const double measure = SkyPickMeasure(star->rightAscension, star->declination, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = star;
        }
    }
    return found;
}

CometRecord* NearestCometInSky(double ra, double dec, DayNumber day, double& best, double& cometRa,
                               double& cometDec, double& phase, int& kind) {
    best = kNoPickDistance;
    CometRecord* found = nullptr;
    if (!menuParameters.displayComets) return nullptr;
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        CometSkyPosition(day, *comet, cometRa, cometDec, phase);
        const double measure = SkyPickMeasure(cometRa, cometDec, ra, dec);
        if (Takes(measure, best)) {
            best = measure;
            found = comet;
            kind = comet->kind;
        }
    }
    if (found != nullptr) CometSkyPosition(day, *found, cometRa, cometDec, phase);
    return found;
}

BodyId NearestPlanetInOrbit(const int* showBody, int scale, DayNumber day, double l, double r,
                            double& best, PickResult& result) {
    best = kNoPickDistance;
    BodyId found = -1;
    for (BodyId body = kSun; body <= kPluto; ++body) {
        if (showBody[body] == 0) continue;
        double longitude = 0.0, radius = 0.0;
        if (body != kSun) PlanetHeliocentric(day, body, longitude, radius);
        const double measure = OrbitPickMeasure(longitude, radius, l, r, scale);
        if (Takes(measure, best)) {
            best = measure;
            found = body;
            result.helioLongitude = longitude;
            result.helioDistance = radius;
        }
    }
    if (found == kEarth) {
        result.rightAscension = 0.0;
        result.declination = 0.0;
        result.phaseAngle = 0.0;
    } else if (found == kSun) {
        EclipticToEquatorial(0.0, 0.0, result.rightAscension, result.declination);
    } else if (found > 0) {
        double longitude = 0.0, latitude = 0.0, height = 0.0;
        PlanetGeocentric(day, found, longitude, latitude, result.phaseAngle, height);
        EclipticToEquatorial(longitude, latitude, result.rightAscension, result.declination);
    }
    return found;
}

CometRecord* NearestCometInOrbit(double scale, double l, double r, DayNumber day, double& best,
                                 double& cometL, double& cometR, double& cometRa,
                                 double& cometDec, int& kind, double& phase) {
    best = kNoPickDistance;
    CometRecord* found = nullptr;
    if (!menuParameters.displayComets) return nullptr;
    double height = 0.0;
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        CometHeliocentric(day, *comet, cometL, cometR, height);
        const double measure = OrbitPickMeasure(cometL, cometR, l, r, scale);
        if (Takes(measure, best)) {
            best = measure;
            found = comet;
            kind = comet->kind;
        }
    }
    if (found != nullptr) {
        CometHeliocentric(day, *found, cometL, cometR, height);
        CometSkyPosition(day, *found, cometRa, cometDec, phase);
    }
    return found;
}
