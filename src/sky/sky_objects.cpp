// How the Sun, Moon, planets, stars and comets get onto a sky display and off
// it again: each erases its previous symbol (exclusive-or replot, or nothing
// with trails) and is drawn at its new place through the display's projection.
#include <cmath>

#include "astro/body_place.h"
#include "astro/transforms.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "sky/projections.h"
#include "sky/sky_view_loop.h"
#include "sky/symbols.h"

namespace {

// The display's projection of one object; body -1 computes the point only.
void Project(const SkyViewLoop& loop, double ra, double dec, double alt, double az, int body,
             int phase, int& x, int& y) {
    const PlotMark mark{body, loop.trails, phase, loop.view->enlarged};
    switch (loop.kind) {
    case kHorizonView:
        PlotHorizon(alt, az, loop.view->viewAzimuth, mark, x, y);
        break;
    case kZenithView:
        PlotZenith(alt, az, loop.view->zenithViewAngle, mark, x, y);
        break;
    default:
        PlotSkyMap(ra, dec, loop.edges, mark, x, y);
        break;
    }
}

bool NeedsHorizontal(const SkyViewLoop& loop) { return loop.kind != kSkyMapView; }

// A star on the Sky Map, through the pass's prepared projection.
void PlotMapStar(SkyViewLoop& loop, StarRecord& star) {
    double ra = star.rightAscension, dec = star.declination;
    PlaceOfFixedObject(star.rightAscension, star.declination, loop.when, loop.observer, ra, dec);
    int x = 0, y = 0;
    const bool shown = ProjectSkyMap(loop.mapProjection, ra, dec, x, y);
    const int trails = loop.trails, enlarged = loop.view->enlarged;
    if (star.screenX != -1) {
        // A star that stays put is mostly left as it is, not erased and drawn again.
        if (shown && star.screenX == x && star.screenY == y &&
            RedrawChangesNothing(x, y, star.displayClass, trails, enlarged)) {
            return;
        }
        ReplotBody(star.screenX, star.screenY, star.displayClass, trails, 0, enlarged);
    }
    if (shown) DrawPlottedBody(star.displayClass, x, y, trails, 0, enlarged);
    star.screenX = static_cast<std::int16_t>(x);
    star.screenY = static_cast<std::int16_t>(y);
}

void Horizontal(const SkyViewLoop& loop, double ra, double dec, double& alt, double& az) {
    EquatorialToHorizontal(loop.horizontal, ra, dec, alt, az);
}

// A star on the Horizon or Zenith display.
void PlotSkyStar(SkyViewLoop& loop, StarRecord& star) {
    double ra = star.rightAscension, dec = star.declination;
    double alt = 0.0, az = 0.0;
    // Below the horizon is off both displays (the Zenith's view angle is
    // never negative): the star's old symbol goes, and no new one.
    const bool aboveOnly = loop.kind == kHorizonView || loop.view->zenithViewAngle >= 0.0;
    auto leaveBelow = [&]() {
        if (star.screenX != -1) {
            ReplotBody(star.screenX, star.screenY, star.displayClass, loop.trails, 0,
                       loop.view->enlarged);
        }
        star.screenX = -1;
        star.screenY = -1;
    };
    if (loop.when.model == EphemerisModel::Precise &&
        HorizontalOfFixedObject(star.rightAscension, StarDeclinationTerms(star), loop.when,
                                loop.observer, alt, az, aboveOnly)) {
        // The precise model: straight to the horizon (ra, dec unused there).
        if (aboveOnly && alt < 0.0) {
            leaveBelow();
            return;
        }
    } else {
        // Never above the horizon at this latitude: no coordinate work at all.
        const double latitude = loop.observer.latitude;
        if (dec < latitude - 90.0 || dec > latitude + 90.0) return;
        const DeclinationTerms& terms = StarDeclinationTerms(star);
        if (aboveOnly) {
            if (!EquatorialToHorizontalAbove(loop.horizontal, ra, terms, alt, az)) {
                leaveBelow();
                return;
            }
        } else {
            EquatorialToHorizontal(loop.horizontal, ra, terms, alt, az);
        }
    }
    if (star.screenX != -1) {
        ReplotBody(star.screenX, star.screenY, star.displayClass, loop.trails, 0, loop.view->enlarged);
    }
    int x = 0, y = 0;
    Project(loop, ra, dec, alt, az, star.displayClass, 0, x, y);
    star.screenX = static_cast<std::int16_t>(x);
    star.screenY = static_cast<std::int16_t>(y);
}

}  // namespace

void PlotSkyBodies(SkyViewLoop& loop) {
    for (int body = 0; body < kBodySlots; ++body) {
        if (body == kEarth || loop.view->showBody[body] != 1) continue;
        const BodyPlace place = PlaceOfBody(static_cast<BodyId>(body), loop.when, loop.observer);
        // Only the Moon's symbol shows a phase; the Sun's is kept at 0.
        const double phase = body == kSun ? 0.0 : place.phase;
        const double ra = place.rightAscension, dec = place.declination;
        double alt = 0.0, az = 0.0;
        if (NeedsHorizontal(loop)) Horizontal(loop, ra, dec, alt, az);
        if (loop.bodyX[body] != -1) {
            ReplotBody(loop.bodyX[body], loop.bodyY[body], body, loop.trails,
                       static_cast<int>(loop.bodyPhase[body]), loop.view->enlarged);
        }
        loop.bodyPhase[body] = phase;
        Project(loop, ra, dec, alt, az, body, static_cast<int>(phase), loop.bodyX[body],
                loop.bodyY[body]);
    }
}

void PlotSkyStars(SkyViewLoop& loop) {
    if (loop.catalogues.stars == nullptr) return;
    const bool map = loop.kind == kSkyMapView;
    if (map) loop.mapProjection = MakeSkyMapProjection(CurrentViewGeometry(), loop.edges);
    platform::LoopPolls polls = platform::TakePolls();
    // The pass starts with neither flag set (a frame redraws first); only
    // input read before a star can set them.
    for (StarRecord* star = loop.catalogues.stars->next; star != nullptr; star = star->next) {
        if (star->displayClass == kStarHidden) continue;
        const bool read = PollAndAct(loop, polls);
        if (read && loop.leave) break;
        if (map) {
            PlotMapStar(loop, *star);
        } else {
            PlotSkyStar(loop, *star);
        }
        if (read && loop.redrawPending) break;
    }
    platform::GivePolls(polls);
}

void PlotSkyComets(SkyViewLoop& loop) {
    for (CometRecord* comet = loop.catalogues.comets; comet != nullptr; comet = comet->next) {
        const BodyPlace place = PlaceOfComet(*comet, loop.when, loop.observer);
        const double phase = place.phase;
        const double ra = place.rightAscension, dec = place.declination;
        double alt = 0.0, az = 0.0;
        if (NeedsHorizontal(loop)) Horizontal(loop, ra, dec, alt, az);
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, loop.trails, 0,
                       loop.view->enlarged);
        }
        // An orbit the solvers cannot place is not drawn at all.
        if (!std::isfinite(ra) || !std::isfinite(dec) || !std::isfinite(alt) || !std::isfinite(az)) {
            comet->screenX = -1;
            comet->screenY = -1;
            continue;
        }
        int x = 0, y = 0;
        Project(loop, ra, dec, alt, az, comet->kind, static_cast<int>(phase), x, y);
        comet->screenX = static_cast<std::int16_t>(x);
        comet->screenY = static_cast<std::int16_t>(y);
    }
}

void ForgetPlottedPositions(SkyViewLoop& loop) {
    for (int body = 0; body < kBodySlots; ++body) {
        loop.bodyX[body] = -1;
        loop.bodyY[body] = -1;
    }
    if (loop.catalogues.stars != nullptr) {
        for (StarRecord* star = loop.catalogues.stars->next; star != nullptr; star = star->next) {
            star->screenX = -1;
        }
    }
    for (CometRecord* comet = loop.catalogues.comets; comet != nullptr; comet = comet->next) {
        comet->screenX = -1;
    }
}

void EraseStoredSymbols(SkyViewLoop& loop) {
    for (int body = 0; body < kBodySlots; ++body) {
        if (loop.bodyX[body] != -1) {
            ReplotBody(loop.bodyX[body], loop.bodyY[body], body, 0,
                       static_cast<int>(loop.bodyPhase[body]), loop.view->enlarged);
        }
    }
    if (loop.catalogues.stars != nullptr) {
        for (StarRecord* star = loop.catalogues.stars->next; star != nullptr; star = star->next) {
            if (star->screenX != -1) {
                ReplotBody(star->screenX, star->screenY, star->displayClass, 0, 0, loop.view->enlarged);
            }
        }
    }
    for (CometRecord* comet = loop.catalogues.comets; comet != nullptr; comet = comet->next) {
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, 0, 0, loop.view->enlarged);
        }
    }
}
