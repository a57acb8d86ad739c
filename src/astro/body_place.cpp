#include "astro/body_place.h"

#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/sidereal.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace {

constexpr double kSunPhase = 180.0;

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

BodyPlace ClassicPlaceOfComet(const CometRecord& comet, DayNumber day) {
    BodyPlace place;
    CometGeocentric(day, comet, place.longitude, place.latitude, place.phase);
    EclipticToEquatorial(place.longitude, place.latitude, place.rightAscension,
                         place.declination);
    return place;
}

}  // namespace

SkyInstant MakeSkyInstant(DayNumber day, double utHours, const Observer& observer,
                          EphemerisModel model) {
    SkyInstant when;
    when.day = day;
    when.utHours = utHours;
    when.localSidereal =
        LocalSiderealTime(GreenwichSiderealTime(utHours, day), observer.longitude);
    when.model = model;
    return when;
}

SkyInstant MakeSkyInstant(const UtInstant& at, const Observer& observer, EphemerisModel model) {
    return MakeSkyInstant(DayNumberOf(at), UtHoursOf(at), observer, model);
}

// The precise model has no implementation linked yet, so both values give
// the classic places; its branch goes in these four functions.
BodyPlace PlaceOfBody(BodyId body, const SkyInstant& when, const Observer&) {
    return ClassicPlaceOfBody(body, when.day);
}

BodyPlace PlaceOfComet(const CometRecord& comet, const SkyInstant& when, const Observer&) {
    return ClassicPlaceOfComet(comet, when.day);
}

BodyFigures DistancesOfBody(BodyId body, const SkyInstant& when) {
    BodyFigures figures;
    if (body != kMoon) BodyDistances(body, when.day, figures.fromSun, figures.fromEarth);
    return figures;
}

double MagnitudeOfBody(BodyId body, const SkyInstant& when) {
    return VisualMagnitude(body, when.day);
}

BodyFigures FiguresOfBody(BodyId body, const SkyInstant& when) {
    BodyFigures figures = DistancesOfBody(body, when);
    figures.magnitude = MagnitudeOfBody(body, when);
    return figures;
}

BodyFigures FiguresOfComet(const CometRecord& comet, const SkyInstant& when) {
    BodyFigures figures;
    CometDistances(comet, when.day, figures.fromSun, figures.fromEarth);
    figures.magnitude = CometMagnitude(comet, when.day);
    return figures;
}
