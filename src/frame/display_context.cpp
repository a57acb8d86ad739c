/*
 * Builds the records a display works from (observer, simulated clock, view settings and
 * catalogues) out of the program-wide menu settings and start-up options, and writes a simulated
 * instant back into the settings. The builders only read the records they are given.
 * SetSettingsInstant is the one function that writes.
 */
#include "catalog/comet_file.h"
#include "frame/display_context.h"

#include <algorithm>

#include "astro/comet_record.h"

// The checks run in order, so turning DST correction off outweighs both regional flags, and
// European outweighs Australian if both are set.
DstRule DstRuleOf(const StartOptions& options) {
    if (!options.dstCorrection) return DstRule::None;
    if (options.europeanDst) return DstRule::European;
    if (options.australianDst) return DstRule::Australian;
    return DstRule::Us;
}

// The seconds and minutes exist only in UT form; the civil side has just month, day, year and
// hour.
void SetSettingsInstant(MenuParameters& settings, const UtInstant& ut, const CivilHour& civil) {
    settings.utMonth = ut.month;
    settings.utDay = ut.day;
    settings.utYear = ut.year;
    settings.utHour = ut.hour;
    settings.minute = ut.minute;
    settings.second = ut.second;
    settings.localMonth = civil.month;
    settings.localDay = civil.day;
    settings.localYear = civil.year;
    settings.localHour = civil.hour;
}

Observer ObserverOf(const MenuParameters& settings, const StartOptions& options) {
    Observer observer;
    observer.longitude = settings.longitude;
    observer.latitude = settings.latitude;
    observer.timeZone = settings.timeZone;
    observer.dst = DstRuleOf(options);
    return observer;
}

SimClock SimClockOf(const MenuParameters& settings, const StartOptions& options) {
    SimClock clock;
    // UtInstant takes year first, then month, day, hour, minute and second, unlike the settings'
    // month-first field order.
    clock.at = UtInstant{settings.utYear, settings.utMonth, settings.utDay, settings.utHour,
                         settings.minute, settings.second};
    clock.mode = settings.updateMode;
    clock.rate = settings.updateRate;
    clock.model = options.ephemeris;
    return clock;
}

ViewSettings ViewSettingsOf(const MenuParameters& settings) {
    ViewSettings view;
    view.viewAzimuth = settings.viewAzimuth;
    view.zenithViewAngle = settings.zenithViewAngle;
    view.trails = settings.trails;
    view.enlarged = settings.enlargedStars;
    // Copies all kBodySlots visibility flags.
    std::copy(std::begin(settings.showBody), std::end(settings.showBody), view.showBody);
    view.showComets = settings.displayComets;
    view.showStars = settings.displayStars;
    // Only magnitudeCutoff3 is passed; the map edges keep their defaults here.
    view.magnitudeCutoff = settings.magnitudeCutoff3;
    return view;
}

Catalogues CataloguesOf(const ProgramState& state) {
    // The stars come from the state, while the comets come from cometList, which is not a field of
    // state.
    return Catalogues{state.starList, cometList};
}
