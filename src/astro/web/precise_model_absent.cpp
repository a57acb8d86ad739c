// The browser build has no ERFA, so it carries no precise model: these stand
// in for astro/precise_model.cpp and the two star functions of
// precise_places.cpp. The model never loads, so the body-place functions
// always take the classic branch and none of the others is reached.
#include "astro/precise_model.h"

int LoadPreciseModel(const std::string&) { return kSeriesUnreadable; }

const PreciseSeries* PreciseModelSeries() { return nullptr; }

const PreciseSky& PreciseSkyFor(DayNumber, const Observer&) {
    static const PreciseSky none;
    return none;
}

const PreciseSky& PreciseGeocentricSkyFor(DayNumber) { return PreciseSkyFor(0.0, Observer{}); }

bool PreciseFactsOfBody(BodyId, DayNumber, const Observer&, PreciseBodyFacts&) { return false; }

bool PreciseFactsOfComet(const CometRecord&, DayNumber, const Observer&, PreciseBodyFacts&) {
    return false;
}

bool PreciseFiguresOfBody(BodyId, DayNumber, PreciseBodyFigures&) { return false; }

bool PreciseFiguresOfComet(const CometRecord&, DayNumber, PreciseBodyFigures&) { return false; }

bool PreciseRiseSetOfBody(BodyId, DayNumber, const Observer&, PreciseRiseSet&) { return false; }

const char* PreciseSeriesStatusText(int) { return "is not available in the browser"; }

void PreciseStarPlace(const PreciseSky&, double ra1980, double dec1980, double& ra, double& dec) {
    ra = ra1980;
    dec = dec1980;
}

void PreciseStarPlaceTo1980(const PreciseSky&, double ra, double dec, double& ra1980,
                            double& dec1980) {
    ra1980 = ra;
    dec1980 = dec;
}

bool PreciseStarHorizontal(const PreciseSky&, double, double, bool, double& altitude,
                           double& azimuth) {
    altitude = -90.0;
    azimuth = 0.0;
    return false;
}

bool PreciseStarHorizontal(const PreciseSky&, double, const DeclinationTerms&, bool,
                           double& altitude, double& azimuth) {
    altitude = -90.0;
    azimuth = 0.0;
    return false;
}

bool PreciseHeliocentric(BodyId, const CometRecord*, DayNumber, double&, double&, double&) {
    return false;
}
