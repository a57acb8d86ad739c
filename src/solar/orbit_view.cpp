// The two orbit views. Each pass reads the keyboard and mouse once, draws the
// time line and the update label, moves every body's symbol (exclusive-or
// erase and redraw, or solid drawings that stay when trails are on) and
// steps the view's own clock.
#include <cmath>
#include <cstdio>

#include "astro/bodies.h"
#include "astro/body_place.h"
#include "astro/comets.h"
#include "astro/planets.h"
#include "astro/comet_record.h"
#include "devices/devices.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "sky/frames.h"
#include "sky/pick_mode.h"
#include "sky/projections.h"
#include "sky/sky_view.h"
#include "sky/symbols.h"
#include "solar/solar.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "time/clock_step.h"
#include "frame/sim_clock.h"

namespace {

OrbitZooms orbitZooms;

constexpr int kPlanetSlots = 10;  // the Sun and the nine planets

// Where the Sun and each planet were last drawn; -1 when not since the last
// clear. Only one view runs at a time, and every entry clears.
int bodyX[kPlanetSlots];
int bodyY[kPlanetSlots];

struct OrbitLoop {
    bool edge = false;
    int* zoom = nullptr;
    int defaultZoom = kDefaultTopZoom;
    Catalogues catalogues;
    Observer observer;
    SimClock clock;  // the view's own copy
    ViewSettings view;
    int trails = 0;  // the view's own copy: t toggles it for this visit only

    int firstFrame = 1;
    int pickPending = 0;

    // The pass's instant.
    SkyInstant when;
    CivilHour local;  // the pass's civil date and hour
    double civilHours = 0.0;
};

// What the input of a pass leads to.
enum class InputOutcome { Draw, NextPass, Leave };

void Rezoom(OrbitLoop& loop, int zoom) {
    ClearOrbitView(loop.catalogues);
    *loop.zoom = zoom;
    DrawZoomLabel(zoom);
    if (loop.trails) loop.firstFrame = 1;
}

void PrintView() {
    // The printer dump (a stand-in in tests).
    if (skyViewHooks.printScreen != nullptr) skyViewHooks.printScreen();
}

// The button combination (when a mouse is present and a button is down),
// replaced by a waiting key.
int PollOrbitInput() {
    int code = 0;
    if (MousePresent() && platform::MouseButtonBits() != 0) code = MouseButtons();
    if (platform::KeyInQueue()) code = platform::ReadKey();
    return code;
}

InputOutcome ActOnOrbitInput(OrbitLoop& loop, int code) {
    switch (code) {
    case 27:
    case 3:
        ClearOrbitView(loop.catalogues);
        return InputOutcome::Leave;
    case 't':
    case 'T':
    case 4:
        ClearOrbitView(loop.catalogues);
        DrawZoomLabel(*loop.zoom);
        loop.trails = !loop.trails;
        if (loop.trails) loop.firstFrame = 1;
        break;
    case '+':
    case 5:
        if (*loop.zoom > 1) {
            Rezoom(loop, *loop.zoom - 1);
            return InputOutcome::NextPass;
        }
        break;
    case '-':
    case 6:
        if (*loop.zoom < kZoomOutLimit) {
            Rezoom(loop, *loop.zoom + 1);
            return InputOutcome::NextPass;
        }
        break;
    case '*':
        if (*loop.zoom < kZoomOutLimit) {
            Rezoom(loop, *loop.zoom + 10);
            return InputOutcome::NextPass;
        }
        break;
    case 'r':
    case 'R':
    case 7:
        Rezoom(loop, loop.defaultZoom);
        break;
    case 'l':
    case 'L':
        PrintView();
        break;
    case 'p':
    case 'P':
        if (loop.edge) {
            platform::ReadKey();  // a pause: the key that ends it is dropped
        } else {
            loop.pickPending = 1;
        }
        break;
    case 1:
        if (!loop.edge) loop.pickPending = 1;
        break;
    default:
        break;
    }
    return InputOutcome::Draw;
}

void ComputePassTime(OrbitLoop& loop) {
    UtInstant& at = loop.clock.at;
    if (loop.clock.mode == 0) {
        ReadSystemClock(loop.observer, at);
    }
    loop.when = MakeSkyInstant(at, loop.observer, loop.clock.model);
    loop.civilHours = UtToCivil(at, loop.observer, loop.local);
}

int TimeLineKind(OrbitLoop& loop) {
    if (!loop.trails) return 2;
    if (loop.firstFrame) {
        loop.firstFrame = 0;
        return 1;
    }
    return 3;
}

void PlotOrbitBody(const OrbitLoop& loop, double longitude, double distance, double height,
                   int body, int& x, int& y) {
    if (loop.edge) {
        PlotOrbitEdge(longitude, distance, height, body, *loop.zoom, loop.trails, x, y);
    } else {
        PlotOrbitTop(longitude, distance, body, *loop.zoom, loop.trails, x, y);
    }
}

void PlotPlanets(const OrbitLoop& loop) {
    for (int planet = kMercury; planet <= kPluto; ++planet) {
        if (loop.view.showBody[planet] != 1) continue;
        const BodyId id = static_cast<BodyId>(planet);
        double longitude = 0.0, distance = 0.0, height = 0.0;
        HeliocentricOfBody(id, loop.when, longitude, distance);
        if (loop.edge && planet != kEarth) height = PlaceOfBody(id, loop.when, loop.observer).height;
        if (bodyX[planet] != -1) ReplotBody(bodyX[planet], bodyY[planet], planet, loop.trails, 0, 0);
        PlotOrbitBody(loop, longitude, distance, height, planet, bodyX[planet], bodyY[planet]);
    }
}

void PlotComets(const OrbitLoop& loop) {
    for (CometRecord* comet = loop.catalogues.comets; comet != nullptr; comet = comet->next) {
        double longitude = 0.0, distance = 0.0, height = 0.0;
        HeliocentricOfComet(*comet, loop.when, longitude, distance, height);
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, loop.trails, 0, 0);
        }
        // An orbit the solvers cannot place is not drawn at all.
        if (!std::isfinite(longitude) || !std::isfinite(distance) || !std::isfinite(height)) {
            comet->screenX = -1;
            comet->screenY = -1;
            continue;
        }
        int x = -1, y = -1;
        PlotOrbitBody(loop, longitude, distance, height, comet->kind, x, y);
        comet->screenX = static_cast<std::int16_t>(x);
        comet->screenY = static_cast<std::int16_t>(y);
    }
}

void EnterPickMode(OrbitLoop& loop) {
    loop.pickPending = 0;
    // The orbit view has no direction, Sky Map edges or enlarged stars.
    PickContext context{loop.catalogues, loop.observer, loop.when, loop.view, *loop.zoom};
    context.view.viewAzimuth = 0.0;
    context.view.map = MapEdges{};
    context.view.enlarged = 0;
    RunPickMode(kOrbitTopView, context);
}

// Steps 2 to 9 of a pass: the picture of the current instant.
void DrawPass(OrbitLoop& loop) {
    ComputePassTime(loop);
    DrawTimeLine(loop.local.month, loop.local.day, loop.local.year, loop.civilHours,
                 TimeLineKind(loop), loop.observer.dst);
    DrawUpdateLabel(loop.clock.mode, loop.clock.rate);
    if (loop.view.showBody[kSun] == 1) {
        // Always drawn solidly, at the centre of either view.
        int x = 0, y = 0;
        PlotOrbitTop(0.0, 0.0, kSun, 1, 1, x, y);
    }
    PlotPlanets(loop);
    if (loop.view.showComets) PlotComets(loop);
    if (!loop.edge && loop.pickPending) EnterPickMode(loop);
    if (loop.clock.mode != 0) {
        StepSimClock(loop.clock);
    }
}

int RunOrbitView(OrbitLoop& loop) {
    ClearOrbitView(loop.catalogues);
    DrawZoomLabel(*loop.zoom);
    loop.firstFrame = 1;
    for (;;) {
        const InputOutcome outcome = ActOnOrbitInput(loop, PollOrbitInput());
        if (outcome == InputOutcome::Leave) return 0;
        // A zoom step starts over at once with the new scale.
        if (outcome == InputOutcome::NextPass) continue;
        DrawPass(loop);
        platform::FrameTick();
    }
}

OrbitLoop MakeLoop(bool edge, const Catalogues& catalogues, const Observer& observer,
                   const SimClock& clock, const ViewSettings& view) {
    OrbitLoop loop;
    loop.edge = edge;
    loop.zoom = edge ? &orbitZooms.edge : &orbitZooms.top;
    loop.defaultZoom = edge ? kDefaultEdgeZoom : kDefaultTopZoom;
    loop.catalogues = catalogues;
    loop.observer = observer;
    loop.clock = clock;
    loop.view = view;
    loop.trails = view.trails;
    return loop;
}

}  // namespace

void ClearOrbitView(const Catalogues& catalogues) {
    ClearScreen();
    for (int i = 0; i < kPlanetSlots; ++i) bodyX[i] = bodyY[i] = -1;
    for (CometRecord* comet = catalogues.comets; comet != nullptr; comet = comet->next) {
        comet->screenX = -1;
    }
}

void DrawZoomLabel(int zoom) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d AU", zoom);
    DrawText(1, 1, text, {.divisor = 2, .colour = 8});
}

int RunOrbitTopView(const Catalogues& catalogues, Observer observer, SimClock clock,
                    const ViewSettings& view) {
    OrbitLoop loop = MakeLoop(false, catalogues, observer, clock, view);
    return RunOrbitView(loop);
}

int RunOrbitEdgeView(const Catalogues& catalogues, Observer observer, SimClock clock,
                     const ViewSettings& view) {
    OrbitLoop loop = MakeLoop(true, catalogues, observer, clock, view);
    return RunOrbitView(loop);
}

OrbitZooms& KeptOrbitZooms() { return orbitZooms; }
