/*
 * Answers every place, distance and brightness question through one test: when the instant names
 * the precise model and its series are loaded, the precise functions answer; otherwise the classic
 * Sun, Moon, planet and comet formulas do. For bodies and figures, a precise call that reports
 * failure falls back to the classic formulas. A comet under the precise model has no such
 * fallback. SkyInstant carries the day, UT hours, local sidereal time and model that each call
 * reads.
 */
#include "astro/body_place.h"

#include <algorithm>
#include <cmath>

#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/precise_model.h"
#include "astro/sidereal.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace {

// The Sun's phase field is set to 180, the value a full Moon's Sun-minus-Moon longitude takes.
constexpr double kSunPhase = 180.0;

// Ecliptic longitude and latitude come from the body's own formula, then are turned to right
// ascension and declination; height stays 0 for the Sun and the Moon.
BodyPlace ClassicPlaceOfBody(BodyId body, DayNumber day) {
    BodyPlace place;
    if (body == kSun) {
        SunPosition(day, place.longitude, place.latitude);
        place.phase = kSunPhase;
    } else if (body == kMoon) {
        MoonPosition(day, place.longitude, place.latitude, place.phase);
    } else {
        PlanetGeocentric(day, body, place.longitude, place.latitude, place.phase, place.height);
    }
    EclipticToEquatorial(place.longitude, place.latitude, place.rightAscension,
                         place.declination);
    return place;
}

// The comet's phase is q and its height stays 0, as the header promises.
BodyPlace ClassicPlaceOfComet(const CometRecord& comet, DayNumber day) {
    BodyPlace place;
    CometGeocentric(day, comet, place.longitude, place.latitude, place.phase);
    EclipticToEquatorial(place.longitude, place.latitude, place.rightAscension,
                         place.declination);
    return place;
}

// The precise model answers when it was chosen and its series are loaded.
bool Precise(const SkyInstant& when) {
    // Choosing the precise model without its series loaded gives classic answers everywhere, with
    // no error.
    return when.model == EphemerisModel::Precise && PreciseModelSeries() != nullptr;
}

// Copies all six fields of the precise facts into a place.
BodyPlace PlaceFromFacts(const PreciseBodyFacts& facts) {
    BodyPlace place;
    place.rightAscension = facts.rightAscension;
    place.declination = facts.declination;
    place.longitude = facts.longitude;
    place.latitude = facts.latitude;
    place.phase = facts.phase;
    place.height = facts.height;
    return place;
}

}  // namespace

// The classic local sidereal time is worked out first; it stays in place unless the precise model
// is active.
SkyInstant MakeSkyInstant(DayNumber day, double utHours, const Observer& observer,
                          EphemerisModel model) {
    SkyInstant when;
    when.day = day;
    when.utHours = utHours;
    when.localSidereal =
        LocalSiderealTime(GreenwichSiderealTime(utHours, day), observer.longitude);
    // The model must be set before the test below, which reads when.model.
    when.model = model;
    // The precise model's apparent sidereal time, so that its places of date
    // turn to the horizon with the Earth's true rotation.
    if (Precise(when))
        when.localSidereal =
            PreciseSkyFor(day, observer).apparentSidereal;
    return when;
}

SkyInstant MakeSkyInstant(const UtInstant& at, const Observer& observer, EphemerisModel model) {
    return MakeSkyInstant(DayNumberOf(at), UtHoursOf(at), observer, model);
}

BodyPlace PlaceOfBody(BodyId body, const SkyInstant& when, const Observer& observer) {
    PreciseBodyFacts facts;
    // A precise answer that fails still leaves a place: the classic one for the same day.
    if (Precise(when) &&
        PreciseFactsOfBody(body, when.day, observer, facts))
        return PlaceFromFacts(facts);
    return ClassicPlaceOfBody(body, when.day);
}

BodyPlace PlaceOfComet(const CometRecord& comet, const SkyInstant& when, const Observer& observer) {
    // Under the precise model a comet never falls back to the classic orbit.
    if (Precise(when)) {
        // An orbit that cannot be solved has no place: it is put below the
        // south pole, where no display shows it.
        PreciseBodyFacts facts;
        if (PreciseFactsOfComet(comet, when.day, observer, facts))
            return PlaceFromFacts(facts);
        // Every other field stays at its default of 0.
        BodyPlace nowhere;
        nowhere.declination = -90.0;
        return nowhere;
    }
    return ClassicPlaceOfComet(comet, when.day);
}

void PlaceOfFixedObject(double ra1980, double dec1980, const SkyInstant& when,
                        const Observer& observer, double& ra, double& dec) {
    // In the classic model the 1980.0 place is returned unchanged.
    if (Precise(when)) {
        PreciseStarPlace(PreciseSkyFor(when.day, observer), ra1980,
                         dec1980, ra, dec);
        return;
    }
    ra = ra1980;
    dec = dec1980;
}

void HeliocentricOfBody(BodyId body, const SkyInstant& when, double& longitude, double& radius) {
    // The height is filled in by the precise call and then discarded, since planets report only
    // longitude and radius here.
    double height;
    if (Precise(when) && PreciseHeliocentric(body, nullptr, when.day, longitude, radius, height))
        return;
    PlanetHeliocentric(when.day, body, longitude, radius);
}

void HeliocentricOfComet(const CometRecord& comet, const SkyInstant& when, double& longitude,
                         double& radius, double& height) {
    // The comet is passed by pointer alongside kSun.
    if (Precise(when) && PreciseHeliocentric(kSun, &comet, when.day, longitude, radius, height)) {
        // This turns the distance into its projection on the ecliptic, as the classic
        // CometHeliocentric gives it. For example, r 5 and height 3 give 4; max keeps rounding
        // from taking the square root of a negative.
        radius = std::sqrt(std::max(0.0, radius * radius - height * height));
        return;
    }
    CometHeliocentric(when.day, comet, longitude, radius, height);
}

void HorizontalOfPlace(double ra, double dec, const SkyInstant& when, const Observer& observer,
                       double& altitude, double& azimuth) {
    // The classic path turns by the classic sidereal time of the day and hours.
    if (!Precise(when)) {
        EquatorialToHorizontal(ra, dec, observer, when.day,
                               when.utHours, altitude, azimuth);
        return;
    }
    HorizontalFrame frame =
        MakeHorizontalFrame(observer, when.day, when.utHours);
    // The frame's own sidereal time is replaced by the instant's, which is the precise model's
    // apparent sidereal time.
    frame.localSidereal = when.localSidereal;
    EquatorialToHorizontal(frame, ra, dec, altitude, azimuth);
}

void PlaceOfHorizontal(double altitude, double azimuth, const SkyInstant& when,
                       const Observer& observer, double& ra, double& dec) {
    // This first does the classic inverse, then corrects it under the precise model.
    HorizontalToEquatorial(altitude, azimuth, observer, when.day,
                           when.utHours, ra, dec);
    if (!Precise(when)) return;
    // The classic inverse turns by the classic sidereal time: turn the
    // result on by the difference to the model's.
    const double classic =
        LocalSiderealTime(GreenwichSiderealTime(when.utHours, when.day), observer.longitude);
    // Adding 48 keeps the sum positive before fmod, which would otherwise keep a negative sign.
    // For example, ra 0.1 with a difference of -0.3 gives 47.8, then 23.8.
    ra = std::fmod(ra + (when.localSidereal - classic) + 48.0, 24.0);
}

bool HorizontalOfFixedObject(double ra1980, double dec1980, const SkyInstant& when,
                             const Observer& observer, double& altitude, double& azimuth,
                             bool aboveOnly) {
    // Nothing is written to altitude or azimuth in the classic model.
    if (!Precise(when)) return false;
    PreciseStarHorizontal(PreciseSkyFor(when.day, observer), ra1980, dec1980, aboveOnly, altitude,
                          azimuth);
    return true;
}

bool HorizontalOfFixedObject(double ra1980, const DeclinationTerms& dec1980, const SkyInstant& when,
                             const Observer& observer, double& altitude, double& azimuth,
                             bool aboveOnly) {
    // Same as the overload above, with the declination given as its precomputed terms.
    if (!Precise(when)) return false;
    PreciseStarHorizontal(PreciseSkyFor(when.day, observer), ra1980, dec1980, aboveOnly, altitude,
                          azimuth);
    return true;
}

void FixedObjectPlace1980(double ra, double dec, const SkyInstant& when,
                          const Observer& observer, double& ra1980, double& dec1980) {
    // The precise model maps the place of date back to 1980.0; the classic model is the identity.
    if (Precise(when)) {
        PreciseStarPlaceTo1980(PreciseSkyFor(when.day, observer), ra,
                               dec, ra1980, dec1980);
        return;
    }
    ra1980 = ra;
    dec1980 = dec;
}

BodyFigures DistancesOfBody(BodyId body, const SkyInstant& when) {
    BodyFigures figures;
    PreciseBodyFigures precise;
    // The precise distances are used only when that call succeeds; its magnitude is ignored here.
    if (Precise(when) && PreciseFiguresOfBody(body, when.day, precise)) {
        figures.fromSun = precise.fromSun;
        figures.fromEarth = precise.fromEarth;
        return figures;
    }
    // The Moon gets no classic distances, so both stay 0.
    if (body != kMoon) BodyDistances(body, when.day, figures.fromSun, figures.fromEarth);
    return figures;
}

double MagnitudeOfBody(BodyId body, const SkyInstant& when) {
    PreciseBodyFigures precise;
    // Without a precise answer, the classic VisualMagnitude is used.
    if (Precise(when) && PreciseFiguresOfBody(body, when.day, precise)) return precise.magnitude;
    return VisualMagnitude(body, when.day);
}

BodyFigures FiguresOfBody(BodyId body, const SkyInstant& when) {
    // The precise figures may be asked for twice, once for distances and once for magnitude.
    BodyFigures figures = DistancesOfBody(body, when);
    figures.magnitude = MagnitudeOfBody(body, when);
    return figures;
}

BodyFigures FiguresOfComet(const CometRecord& comet, const SkyInstant& when) {
    BodyFigures figures;
    PreciseBodyFigures precise;
    // All three figures come from the precise model only when it succeeds; otherwise all come from
    // the classic comet formulas.
    if (Precise(when) && PreciseFiguresOfComet(comet, when.day, precise)) {
        figures.fromSun = precise.fromSun;
        figures.fromEarth = precise.fromEarth;
        figures.magnitude = precise.magnitude;
        return figures;
    }
    CometDistances(comet, when.day, figures.fromSun, figures.fromEarth);
    figures.magnitude = CometMagnitude(comet, when.day);
    return figures;
}
