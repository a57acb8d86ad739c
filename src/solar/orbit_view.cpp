// The two orbit views. Each pass reads the keyboard and mouse once, draws the
// time line and the update label, moves every body's symbol (exclusive-or
// erase and redraw, or solid drawings that stay when trails are on) and
// steps the view's own clock.
#include <cstdio>

#include "astro/bodies.h"
#include "astro/comets.h"
#include "astro/planets.h"
#include "catalog/comet_record.h"
#include "devices/devices.h"
#include "frame/records.h"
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

int orbitTopZoom = kDefaultTopZoom;
int orbitEdgeZoom = kDefaultEdgeZoom;

namespace {

constexpr int kPlanetSlots = 10;  // the Sun and the nine planets

// Where the Sun and each planet were last drawn; -1 when not since the last
// clear. Only one view runs at a time, and every entry clears.
int bodyX[kPlanetSlots];
int bodyY[kPlanetSlots];

struct OrbitLoop {
    bool edge = false;
    int* zoom = nullptr;
    int defaultZoom = kDefaultTopZoom;
    const int* showBody = nullptr;
    int trails = 0;
    int timeZone = 0;
    int month = 1, day = 1, year = 1990, hour = 0, minute = 0, second = 0;
    int updateMode = 0;
    int updateRate = 1;

    int firstFrame = 1;
    int pickPending = 0;

    // The pass's instant.
    DayNumber dayNumber = 0.0;
    double utHours = 0.0;
    int localMonth = 1, localDay = 1, localYear = 1990, localHour = 0;
    double civilHours = 0.0;
};

// What the input of a pass leads to.
enum class InputOutcome { Draw, NextPass, Leave };

void Rezoom(OrbitLoop& loop, int zoom) {
    ClearOrbitView();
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
    if (programState.mousePresent && platform::MouseButtonBits() != 0) code = MouseButtons();
    if (platform::KeyWaiting()) code = platform::ReadKey();
    return code;
}

InputOutcome ActOnOrbitInput(OrbitLoop& loop, int code) {
    switch (code) {
    case 27:
    case 3:
        ClearOrbitView();
        return InputOutcome::Leave;
    case 't':
    case 'T':
    case 4:
        ClearOrbitView();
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
    if (loop.updateMode == 0) {
        ReadSystemClock(loop.timeZone, loop.month, loop.day, loop.year, loop.hour, loop.minute,
                        loop.second);
    }
    loop.utHours = DecimalHours(loop.hour, loop.minute, loop.second);
    loop.dayNumber =
        ToDayNumber(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second);
    loop.civilHours =
        UtToLocal(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second,
                  loop.timeZone, loop.localMonth, loop.localDay, loop.localYear, loop.localHour);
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
        if (loop.showBody[planet] != 1) continue;
        const BodyId id = static_cast<BodyId>(planet);
        double longitude = 0.0, distance = 0.0, height = 0.0;
        PlanetHeliocentric(loop.dayNumber, id, longitude, distance);
        if (loop.edge && planet != kEarth) {
            double lambda = 0.0, beta = 0.0, phase = 0.0;
            PlanetGeocentric(loop.dayNumber, id, lambda, beta, phase, height);
        }
        if (bodyX[planet] != -1) ReplotBody(bodyX[planet], bodyY[planet], planet, loop.trails, 0, 0);
        PlotOrbitBody(loop, longitude, distance, height, planet, bodyX[planet], bodyY[planet]);
    }
}

void PlotComets(const OrbitLoop& loop) {
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        double longitude = 0.0, distance = 0.0, height = 0.0;
        CometHeliocentric(loop.dayNumber, *comet, longitude, distance, height);
        if (comet->screenX != -1) {
            ReplotBody(comet->screenX, comet->screenY, comet->kind, loop.trails, 0, 0);
        }
        int x = -1, y = -1;
        PlotOrbitBody(loop, longitude, distance, height, comet->kind, x, y);
        comet->screenX = static_cast<std::int16_t>(x);
        comet->screenY = static_cast<std::int16_t>(y);
    }
}

void EnterPickMode(OrbitLoop& loop) {
    loop.pickPending = 0;
    double unused = 0.0;  // the orbit view has no Sky Map edges
    RunPickMode(kOrbitTopView, 0.0, 0.0, 0.0, loop.dayNumber, loop.utHours, loop.showBody,
                unused, unused, unused, unused, 0, *loop.zoom);
}

// Steps 2 to 9 of a pass: the picture of the current instant.
void DrawPass(OrbitLoop& loop) {
    ComputePassTime(loop);
    DrawTimeLine(loop.localMonth, loop.localDay, loop.localYear, loop.civilHours,
                 TimeLineKind(loop));
    DrawUpdateLabel(loop.updateMode, loop.updateRate);
    if (loop.showBody[kSun] == 1) {
        // Always drawn solidly, at the centre of either view.
        int x = 0, y = 0;
        PlotOrbitTop(0.0, 0.0, kSun, 1, 1, x, y);
    }
    PlotPlanets(loop);
    if (menuParameters.displayComets) PlotComets(loop);
    if (!loop.edge && loop.pickPending) EnterPickMode(loop);
    if (loop.updateMode != 0) {
        StepClock(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second,
                  loop.updateMode, loop.updateRate);
    }
}

int RunOrbitView(OrbitLoop& loop) {
    ClearOrbitView();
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

OrbitLoop MakeLoop(bool edge, const int* showBody, int trails, int timeZone, int month,
                   int day, int year, int hour, int minute, int second, int updateMode,
                   int updateRate) {
    OrbitLoop loop;
    loop.edge = edge;
    loop.zoom = edge ? &orbitEdgeZoom : &orbitTopZoom;
    loop.defaultZoom = edge ? kDefaultEdgeZoom : kDefaultTopZoom;
    loop.showBody = showBody;
    loop.trails = trails;
    loop.timeZone = timeZone;
    loop.month = month;
    loop.day = day;
    loop.year = year;
    loop.hour = hour;
    loop.minute = minute;
    loop.second = second;
    loop.updateMode = updateMode;
    loop.updateRate = updateRate;
    return loop;
}

}  // namespace

void ClearOrbitView() {
    ClearScreen();
    for (int i = 0; i < kPlanetSlots; ++i) bodyX[i] = bodyY[i] = -1;
    for (CometRecord* comet = cometList; comet != nullptr; comet = comet->next) {
        comet->screenX = -1;
    }
}

void DrawZoomLabel(int zoom) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d AU", zoom);
    DrawText(1, 1, text, 0, 2, 0, 0, 1, 2, 8);
}

int RunOrbitTopView(const int* showBody, int trails, int timeZone, int month, int day,
                    int year, int hour, int minute, int second, int updateMode,
                    int updateRate) {
    OrbitLoop loop = MakeLoop(false, showBody, trails, timeZone, month, day, year, hour, minute,
                              second, updateMode, updateRate);
    return RunOrbitView(loop);
}

int RunOrbitEdgeView(const int* showBody, int trails, int timeZone, int month, int day,
                     int year, int hour, int minute, int second, int updateMode,
                     int updateRate) {
    OrbitLoop loop = MakeLoop(true, showBody, trails, timeZone, month, day, year, hour, minute,
                              second, updateMode, updateRate);
    return RunOrbitView(loop);
}
