/*
 * Finds the first rising and the first setting of a body, a comet or a catalogue object during one
 * UT day. AboveStandard gives the target's altitude minus its standard altitude at an instant, so
 * zero marks a crossing. PreciseRiseSetTimes samples that value every hour from 0h to 24h. It
 * narrows each first sign change by bisection and notes whether any sample was at or below zero.
 * Every evaluation receives the same sky built for noon of the day.
 */
#include "astro/precise_rise_set.h"

#include "astro/precise_places.h"

namespace {

constexpr int kSamples = 24;      // one an hour; no body rises and sets within an hour below 60 degrees
// Fourteen halvings of a one-hour bracket leave 3600 / 2^14, about 0.22 seconds.
constexpr int kBisections = 14;   // an hour to a quarter second

// Altitude of the target's centre above its standard altitude (degrees).
double AboveStandard(const PreciseSeries& series, const RiseSetTarget& target,
                     const PreciseSky& noon, DayNumber t) {
    const PreciseSky sky = MakePreciseSkyNear(series, noon, t);
    double ra, dec, standard = kStandardAltitude;
    if (target.fixed) {
        PreciseStarPlace(sky, target.ra1980, target.dec1980, ra, dec);
    } else {
        PrecisePlace place;
        const bool known = target.comet ? PrecisePlaceOfComet(series, sky, *target.comet, place)
                                        : PrecisePlaceOfBody(series, sky, target.body, place);
        // A target whose place cannot be found counts as far below the horizon, so it never
        // crosses and keeps everDown set.
        if (!known) return -90.0;
        ra = place.rightAscension;
        dec = place.declination;
        // For a body the threshold drops by its semidiameter: with 0.27 degrees the centre must
        // reach -0.5667 - 0.27 = -0.8367 degrees.
        standard -= place.semiDiameter;
    }
    double altitude, azimuth;
    PreciseHorizontal(sky, ra, dec, altitude, azimuth);
    return altitude - standard;
}

}  // namespace

PreciseRiseSet PreciseRiseSetTimes(const PreciseSeries& series, const RiseSetTarget& target,
                                   DayNumber day, const Observer& observer) {
    PreciseRiseSet out;
    // Built once for noon and passed to every evaluation as the reference for the sky at each
    // sampled instant.
    const PreciseSky noon = MakePreciseSky(series, day + 0.5, observer);
    double before = AboveStandard(series, target, noon, day);
    // The 0h sample seeds everDown, and any later sample at or below zero sets it; alwaysUp is its
    // negation at the end.
    bool everDown = before <= 0.0;
    for (int i = 1; i <= kSamples; ++i) {
        const double after = AboveStandard(series, target, noon, day + i / 24.0);
        const bool rising = before <= 0.0 && after > 0.0;
        const bool setting = before > 0.0 && after <= 0.0;
        if (after <= 0.0) everDown = true;
        // Only the first crossing of each kind is refined; later ones are skipped, though before
        // still advances.
        if ((rising && !out.hasRise) || (setting && !out.hasSet)) {
            double lo = day + (i - 1) / 24.0, hi = day + i / 24.0;
            for (int k = 0; k < kBisections; ++k) {
                const double mid = 0.5 * (lo + hi);
                const bool midUp = AboveStandard(series, target, noon, mid) > 0.0;
                // Keep the half whose ends differ.
                if (midUp == rising) hi = mid;
                else lo = mid;
            }
            const double hours = (0.5 * (lo + hi) - day) * 24.0;
            // Keeps the result inside [0, 24) as the header promises for rise and set.
            if (hours < 24.0) {
                if (rising) {
                    out.rise = hours;
                    out.hasRise = true;
                } else {
                    out.set = hours;
                    out.hasSet = true;
                }
            }
        }
        before = after;
    }
    out.alwaysUp = !everDown;
    return out;
}
