/*
 * Holds one loaded precise series and answers position, distance, magnitude, heliocentric and
 * rise-set queries from it; each query returns false while no series is loaded. Two cached
 * PreciseSky contexts sit between the callers and the series, one for the observer's place and one
 * for the Earth's centre. Each is keyed by day number and rebuilt from its previous matrices when
 * the new instant lies within an hour of the instant those matrices were made for. Sky facts use
 * the observer's context, while distances and magnitudes use the geocentric one.
 */
#include "astro/precise_model.h"

#include <cmath>

#include "astro/planets.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;

PreciseSeries loadedSeries;
// This flag is true only after a load that returned kSeriesOk, and every query checks it before
// touching loadedSeries.
bool loaded = false;

struct SkyCache {
    bool valid = false;
    DayNumber day = 0.0;
    double latitude = 0.0, longitude = 0.0;
    DayNumber rotationDay = 0.0;  // instant of the matrices in sky
    PreciseSky sky;
};
SkyCache skyCache;
SkyCache geocentricCache;

// The Earth's centre as an observer's place.
constexpr Observer kGeocentre{.longitude = 0.0, .latitude = 0.0};

// The classic laws: planets 5 log10(r D / (A sqrt f)) - 26.7, less 0.8 beyond
// the Earth; the Moon 2.0 - 14.73 f; comets 5 + 5 log10 D + 10.55 log10 r.
double PlanetMagnitude(BodyId body, double fromSun, double fromEarth, double phaseAngle) {
    // This is the same law as VisualMagnitude in planets.cpp, but it uses the unchecked library
    // functions and tests f <= 0.
    const double f = (1.0 + std::cos(phaseAngle * kDegToRad)) / 2.0;
    if (f <= 0.0) return 99.9;
    double m = 5.0 * std::log10(fromSun * fromEarth / (PlanetMagnitudeFactors[body] * std::sqrt(f))) -
               26.7;
    if (body > kEarth) m -= 0.8;
    return m;
}

// The Moon's phase as the classic model gives it: Sun minus Moon longitude.
double SunMinusMoon(const PreciseSeries& series, const PreciseSky& sky) {
    PrecisePlace sun, moon;
    PrecisePlaceOfBody(series, sky, kSun, sun);
    PrecisePlaceOfBody(series, sky, kMoon, moon);
    // fmod keeps the sign of its dividend, so a negative difference is lifted: Sun 10 and Moon 350
    // give -340, then 20.
    const double d = std::fmod(sun.longitude - moon.longitude, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

}  // namespace

int LoadPreciseModel(const std::string& path) {
    const int status = LoadPreciseSeries(path.c_str(), loadedSeries);
    // A failed load clears loaded, after which the contents of loadedSeries are not used.
    loaded = status == kSeriesOk;
    // Both caches are dropped on every load, so no context built from an earlier series is
    // returned.
    skyCache.valid = false;
    geocentricCache.valid = false;
    return status;
}

const PreciseSeries* PreciseModelSeries() { return loaded ? &loadedSeries : nullptr; }

// Precession-nutation moves by about 0.01" in an hour: within that of the
// cached context's, a new instant keeps its matrices.
constexpr double kKeepRotationDays = 1.0 / 24.0;

const PreciseSky& PreciseSkyFor(DayNumber day, const Observer& observer) {
    const double latitude = observer.latitude;
    const double longitude = observer.longitude;
    if (skyCache.valid && skyCache.day == day && skyCache.latitude == latitude &&
        skyCache.longitude == longitude)
        return skyCache.sky;
    // Drift is measured from rotationDay, the last full build, not from the last day served. If
    // the build was at day 100.0, calls at 100.02 and 100.04 reuse its matrices, and a call at
    // 100.05 rebuilds because 0.05 exceeds 1/24.
    if (skyCache.valid && skyCache.latitude == latitude && skyCache.longitude == longitude &&
        std::fabs(skyCache.rotationDay - day) < kKeepRotationDays) {
        skyCache.sky = MakePreciseSkyNear(loadedSeries, skyCache.sky, day);
    } else {
        skyCache.sky = MakePreciseSky(loadedSeries, day, observer);
        skyCache.rotationDay = day;
    }
    skyCache.day = day;
    skyCache.latitude = latitude;
    skyCache.longitude = longitude;
    skyCache.valid = true;
    return skyCache.sky;
}

const PreciseSky& PreciseGeocentricSkyFor(DayNumber day) {
    if (!geocentricCache.valid || geocentricCache.day != day) {
        // The observer's context of the same instant, moved to the centre.
        if (skyCache.valid && skyCache.day == day) {
            geocentricCache.sky = skyCache.sky;
            geocentricCache.rotationDay = skyCache.rotationDay;
        } else if (geocentricCache.valid &&
                   std::fabs(geocentricCache.rotationDay - day) < kKeepRotationDays) {
            geocentricCache.sky = MakePreciseSkyNear(loadedSeries, geocentricCache.sky, day);
        } else {
            geocentricCache.sky = MakePreciseSky(loadedSeries, day, kGeocentre);
            geocentricCache.rotationDay = day;
        }
        // Zeroing the observer vector turns whichever of the three contexts was chosen, including
        // the copied observer context, into a geocentric one.
        for (double& x : geocentricCache.sky.observer) x = 0.0;
        geocentricCache.day = day;
        geocentricCache.valid = true;
    }
    return geocentricCache.sky;
}

bool PreciseFactsOfBody(BodyId body, DayNumber day, const Observer& observer,
                        PreciseBodyFacts& facts) {
    // The facts are reset first, so a false return leaves every field at its default.
    facts = PreciseBodyFacts{};
    if (!loaded) return false;
    PrecisePlace p;
    if (!PrecisePlaceOfBody(loadedSeries, PreciseSkyFor(day, observer), body, p))
        return false;
    facts.rightAscension = p.rightAscension;
    facts.declination = p.declination;
    facts.longitude = p.longitude;
    facts.latitude = p.latitude;
    // The Sun and Moon get height 0 whatever the place reports, and the Sun gets phase 180.
    facts.height = body == kSun || body == kMoon ? 0.0 : p.height;
    if (body == kSun) {
        facts.phase = 180.0;
    } else if (body == kMoon) {
        // The phase is the Earth's-centre one, as new and full Moon are.
        facts.phase = SunMinusMoon(loadedSeries, PreciseGeocentricSkyFor(day));
    } else {
        facts.phase = p.phaseAngle;
    }
    return true;
}

bool PreciseFactsOfComet(const CometRecord& comet, DayNumber day, const Observer& observer,
                         PreciseBodyFacts& facts) {
    facts = PreciseBodyFacts{};
    if (!loaded) return false;
    PrecisePlace p;
    if (!PrecisePlaceOfComet(loadedSeries, PreciseSkyFor(day, observer), comet, p))
        return false;
    facts.rightAscension = p.rightAscension;
    facts.declination = p.declination;
    facts.longitude = p.longitude;
    facts.latitude = p.latitude;
    facts.phase = p.phaseAngle;
    return true;
}

bool PreciseFiguresOfBody(BodyId body, DayNumber day, PreciseBodyFigures& figures) {
    figures = PreciseBodyFigures{};
    if (!loaded) return false;
    const PreciseSky& sky = PreciseGeocentricSkyFor(day);
    // The Earth gets only its distance from the Sun, taken from the context, and magnitude 999;
    // fromEarth stays 0.
    if (body == kEarth) {
        figures.fromSun = sky.sunDistance;
        figures.magnitude = 999.0;
        return true;
    }
    // The Moon gets only a magnitude, from the geocentric Sun-minus-Moon angle; both of its
    // distances stay 0.
    if (body == kMoon) {
        const double f = (1.0 - std::cos(SunMinusMoon(loadedSeries, sky) * kDegToRad)) / 2.0;
        figures.magnitude = 2.0 - 14.73 * f;
        return true;
    }
    PrecisePlace p;
    if (!PrecisePlaceOfBody(loadedSeries, sky, body, p)) return false;
    figures.fromEarth = p.fromEarth;
    // The Sun gets its distance from the Earth and magnitude -26.74; fromSun stays 0.
    if (body == kSun) {
        figures.magnitude = -26.74;
        return true;
    }
    figures.fromSun = p.fromSun;
    figures.magnitude = PlanetMagnitude(body, p.fromSun, p.fromEarth, p.phaseAngle);
    return true;
}

bool PreciseFiguresOfComet(const CometRecord& comet, DayNumber day, PreciseBodyFigures& figures) {
    figures = PreciseBodyFigures{};
    if (!loaded) return false;
    PrecisePlace p;
    if (!PrecisePlaceOfComet(loadedSeries, PreciseGeocentricSkyFor(day), comet, p)) return false;
    figures.fromSun = p.fromSun;
    figures.fromEarth = p.fromEarth;
    // These logarithms are not checked, so a distance of 0 gives -infinity here.
    figures.magnitude = 5.0 + 5.0 * std::log10(p.fromEarth) + 10.55 * std::log10(p.fromSun);
    return true;
}

bool PreciseHeliocentric(BodyId body, const CometRecord* comet, DayNumber day, double& longitude,
                         double& radius, double& height) {
    if (!loaded) return false;
    double xyz[3];
    if (!PreciseHeliocentricOfDate(loadedSeries, PreciseTimeOf(day).tt, body, comet, xyz))
        return false;
    // Longitude is brought into 0..360 by one added turn. The radius includes the z component, so
    // it is the full distance rather than a projected one.
    longitude = std::atan2(xyz[1], xyz[0]) / kDegToRad;
    if (longitude < 0.0) longitude += 360.0;
    radius = std::sqrt(xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2]);
    height = xyz[2];
    return true;
}

bool PreciseRiseSetOfBody(BodyId body, DayNumber start, const Observer& observer,
                          PreciseRiseSet& times) {
    times = PreciseRiseSet{};
    if (!loaded) return false;
    RiseSetTarget target;
    target.body = body;
    // times is replaced whole by the search result; once a series is loaded, the function returns
    // true whatever that result holds.
    times = PreciseRiseSetTimes(loadedSeries, target, start, observer);
    return true;
}

const char* PreciseSeriesStatusText(int status) {
    switch (status) {
        case kSeriesOk: return "loaded";
        case kSeriesUnreadable: return "cannot be read";
        case kSeriesBadHeader: return "is not an ephemeris file";
        case kSeriesTruncated: return "is cut short";
        case kSeriesBadValue: return "holds a damaged value";
        case kSeriesTrailing: return "has bytes after its end";
        default: return "cannot be used";
    }
}
