// How the Sun, Moon, planets, stars and comets get onto a sky display and off
// it again: each erases its previous symbol (exclusive-or replot, or nothing
// with trails) and is drawn at its new place through the display's projection.
#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "catalog/comet_record.h"
#include "catalog/starfile.h"
#include "frame/records.h"
#include "sky/projections.h"
#include "sky/sky_view_loop.h"
#include "sky/symbols.h"

namespace {

// The display's projection of one object; body -1 computes the point only.
void Project(const SkyViewLoop& loop, double ra, double dec, double alt, double az, int body,
             int phase, int& x, int& y) {
    switch (loop.kind) {
    case kHorizonView:
        PlotHorizon(alt, az, *loop.viewAzimuth, body, loop.trails, x, y, phase, loop.enlarge);
        break;
    case kZenithView:
        PlotZenith(alt, az, body, loop.trails, x, y, phase, loop.enlarge);
        break;
    default:
        PlotSkyMap(ra, dec, body, loop.trails, x, y, phase, loop.edges.leftRa,
                   loop.edges.rightRa, loop.edges.topDec, loop.edges.bottomDec, loop.enlarge);
        break;
    }
}

bool NeedsHorizontal(const SkyViewLoop& loop) { return loop.kind != kSkyMapView; }

void Horizontal(const SkyViewLoop& loop, double ra, double dec, double& alt, double& az) {
    EquatorialToHorizontal(loop.horizontal, ra, dec, alt, az);
}

}  // namespace

void PlotSkyBodies(SkyViewLoop& loop) {
    for (int body = 0; body < kBodySlots; ++body) {
        if (body == kEarth || loop.showBody[body] != 1) continue;
        double longitude = 0.0, latitude = 0.0, phase = 0.0;
        if (body == kSun) {
            SunPosition(loop.dayNumber, longitude, latitude);
        } else if (body == kMoon) {
            MoonPosition(loop.dayNumber, longitude, latitude, phase);
        } else {
            double height = 0.0;
            PlanetGeocentric(loop.dayNumber, static_cast<BodyId>(body), longitude, latitude,
                             phase, height);
        }
        double ra = 0.0, dec = 0.0, alt = 0.0, az = 0.0;
        EclipticToEquatorial(longitude, latitude, ra, dec);
        if (NeedsHorizontal(loop)) Horizontal(loop, ra, dec, alt, az);
        if (loop.bodyX[body] != -1) {
            ReplotBody(loop.bodyX[body], loop.bodyY[body], body, loop.trails,
                       static_cast<int>(loop.bodyPhase[body]), loop.enlarge);
        }
        loop.bodyPhase[body] = phase;
        Project(loop, ra, dec, alt, az, body, static_cast<int>(phase), loop.bodyX[body],
                loop.bodyY[body]);
    }
}

void PlotSkyStar(SkyViewLoop& loop, StarRecord& star) {
    const double ra = star.rightAscension;
    const double dec = star.declination;
    double alt = 0.0, az = 0.0;
    if (NeedsHorizontal(loop)) {
        // Never above the horizon at this latitude: no coordinate work at all.
        if (dec < loop.latitude - 90.0 || dec > loop.latitude + 90.0) return;
        Horizontal(loop, ra, dec, alt, az);
    }
    if (star.screenX != -1) {
        ReplotBody(star.screenX, star.screenY, star.displayClass, loop.trails, 0, loop.enlarge);
    }
    int x = 0, y = 0;
    Project(loop, ra, dec, alt, az, star.displayClass, 0, x, y);
    star.screenX = static_cast<std::int16_t>(x);
    star.screenY = static_cast<std::int16_t>(y);
}

void PlotSkyComets(SkyViewLoop& loop) {
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        double longitude = 0.0, latitude = 0.0, phase = 0.0;
        CometGeocentric(loop.dayNumber, *comet, longitude, latitude, phase);
        double ra = 0.0, dec = 0.0, alt = 0.0, az = 0.0;
        EclipticToEquatorial(longitude, latitude, ra, dec);
        if (NeedsHorizontal(loop)) Horizontal(loop, ra, dec, alt, az);
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, loop.trails, 0,
                       loop.enlarge);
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
    if (loop.starList != nullptr) {
        for (StarRecord* star = loop.starList->next; star != nullptr; star = star->next) {
            star->screenX = -1;
        }
    }
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        comet->screenX = -1;
    }
}

void EraseStoredSymbols(SkyViewLoop& loop) {
    for (int body = 0; body < kBodySlots; ++body) {
        if (loop.bodyX[body] != -1) {
            ReplotBody(loop.bodyX[body], loop.bodyY[body], body, 0,
                       static_cast<int>(loop.bodyPhase[body]), loop.enlarge);
        }
    }
    if (loop.starList != nullptr) {
        for (StarRecord* star = loop.starList->next; star != nullptr; star = star->next) {
            if (star->screenX != -1) {
                ReplotBody(star->screenX, star->screenY, star->displayClass, 0, 0, loop.enlarge);
            }
        }
    }
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, 0, 0, loop.enlarge);
        }
    }
}
