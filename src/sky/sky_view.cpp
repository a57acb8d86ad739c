// The sky display loop: one pass per frame redraws the moving bodies,
// replots every displayed star while polling the input before each one,
// plots the comets and advances the view's own clock.
#include "sky/sky_view.h"

#include "astro/bodies.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/system.h"
#include "sky/frames.h"
#include "sky/pick_mode.h"
#include "sky/sky_view_loop.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "time/clock_step.h"

SkyViewHooks skyViewHooks{.runPickMode = RunPickMode};
int siderealShown = 0;

namespace {

constexpr int kMessageColour = 4;

void Redraw(SkyViewLoop& loop) {
    loop.redrawPending = 0;
    // The Sky Map clears only the inside of its rectangle, but symbols at its
    // edges reach the rectangle and the margin beside it: take them away
    // first, so that a redraw leaves no stray pixels there.
    if (loop.kind == kSkyMapView && loop.plottedTrails == 0) EraseStoredSymbols(loop);
    ForgetPlottedPositions(loop);
    switch (loop.kind) {
    case kHorizonView:
        ClearScreen();
        DrawHorizonFrame(*loop.viewAzimuth, loop.updateMode, loop.updateRate);
        break;
    case kZenithView:
        ClearScreen();
        DrawZenithFrame(loop.updateMode, loop.updateRate);
        break;
    default:
        DrawSkyMapFrame(0, loop.updateMode, loop.updateRate, loop.edges.leftRa,
                        loop.edges.rightRa, loop.edges.topDec, loop.edges.bottomDec);
        break;
    }
    if (loop.pickPending) {
        ShowStatusMessage(1, "Pick Mode Pending", kMessageColour);
        ShowStatusMessage(2, "Wait ...", kMessageColour);
    }
    FlushKeys();
}

void PollAndAct(SkyViewLoop& loop) { ActOnInput(loop, PollInputCode(loop)); }

// The star pass: input before every displayed star; a redraw request or
// leaving ends it at once.
void PlotStars(SkyViewLoop& loop) {
    if (loop.starList == nullptr) return;
    for (StarRecord* star = loop.starList->next; star != nullptr; star = star->next) {
        if (star->displayClass == kStarHidden) continue;
        PollAndAct(loop);
        if (loop.leave) return;
        PlotSkyStar(loop, *star);
        if (loop.redrawPending) return;
    }
}

void EnterPickMode(SkyViewLoop& loop) {
    loop.pickPending = 0;
    ShowStatusMessage(1, "Pick Mode Pending", 0);
    ShowStatusMessage(2, "Wait ...", 0);
    if (skyViewHooks.runPickMode != nullptr) {
        skyViewHooks.runPickMode(loop.kind, *loop.viewAzimuth, loop.latitude, loop.longitude,
                                 loop.dayNumber, loop.utHours, loop.showBody,
                                 loop.edges.leftRa, loop.edges.rightRa, loop.edges.topDec,
                                 loop.edges.bottomDec, loop.enlarge, 0);
    }
}

void PrintPicture() {
    ShowStatusMessage(1, "Print Pending", 0);
    ShowStatusMessage(2, "Wait ...", 0);
    ShowStatusMessage(1, "Printing", kMessageColour);
    if (skyViewHooks.printScreen != nullptr) skyViewHooks.printScreen();
    ShowStatusMessage(1, "Printing", 0);
}

// One frame; false once the user has left the view.
bool RunFrame(SkyViewLoop& loop) {
    if (loop.redrawPending) Redraw(loop);
    ComputeFrameTime(loop, true);
    DrawTimeLine(loop.localMonth, loop.localDay, loop.localYear, loop.shownHours,
                 TimeLineKind(loop, true));
    loop.plottedTrails = loop.trails;
    PlotSkyBodies(loop);
    PlotStars(loop);
    if (loop.leave) return false;
    if (!loop.redrawPending && menuParameters.displayComets) PlotSkyComets(loop);
    PollAndAct(loop);
    if (loop.leave) return false;
    if (loop.pickPending && !loop.redrawPending) EnterPickMode(loop);
    if (loop.printPending) {
        loop.printPending = 0;
        PrintPicture();
    }
    if (loop.updateMode != 0) {
        StepClock(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second,
                  loop.updateMode, loop.updateRate);
    }
    return true;
}

}  // namespace

void ComputeFrameTime(SkyViewLoop& loop, bool readClock) {
    if (readClock && loop.updateMode == 0) {
        ReadSystemClock(loop.timeZone, loop.month, loop.day, loop.year, loop.hour, loop.minute,
                        loop.second);
    }
    loop.utHours = DecimalHours(loop.hour, loop.minute, loop.second);
    loop.dayNumber =
        ToDayNumber(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second);
    const double civilHours =
        UtToLocal(loop.month, loop.day, loop.year, loop.hour, loop.minute, loop.second,
                  loop.timeZone, loop.localMonth, loop.localDay, loop.localYear, loop.localHour);
    loop.horizontal = MakeHorizontalFrame(loop.latitude, loop.longitude, loop.dayNumber, loop.utHours);
    loop.shownHours = siderealShown ? -loop.horizontal.localSidereal : civilHours;
}

int TimeLineKind(SkyViewLoop& loop, bool clearFirst) {
    if (!loop.trails) return 2;
    if (!loop.firstFrame) return 3;
    if (clearFirst) loop.firstFrame = 0;
    return 1;
}

void RequestRedraw(SkyViewLoop& loop) {
    loop.redrawPending = 1;
    loop.firstFrame = 1;
}

int RunSkyView(SkyViewKind kind, StarRecord* starList, const int* showBody, double longitude,
               double latitude, double& viewAzimuth, int trails, int timeZone, int month,
               int day, int year, int hour, int minute, int second, int updateMode,
               int updateRate, int enlarge, double* leftRa, double* rightRa, double* topDec,
               double* bottomDec) {
    SkyViewLoop loop;
    loop.kind = kind;
    loop.starList = starList;
    loop.showBody = showBody;
    loop.longitude = longitude;
    loop.latitude = latitude;
    loop.viewAzimuth = &viewAzimuth;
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
    loop.enlarge = enlarge;
    const bool map = kind == kSkyMapView && leftRa && rightRa && topDec && bottomDec;
    if (map) loop.edges = MapEdges{*leftRa, *rightRa, *topDec, *bottomDec};

    if (kind == kSkyMapView) {
        DrawSkyMapFrame(1, updateMode, updateRate, loop.edges.leftRa, loop.edges.rightRa,
                        loop.edges.topDec, loop.edges.bottomDec);
    }
    while (RunFrame(loop)) platform::FrameTick();

    if (map) {
        *leftRa = loop.edges.leftRa;
        *rightRa = loop.edges.rightRa;
        *topDec = loop.edges.topDec;
        *bottomDec = loop.edges.bottomDec;
    }
    return 0;
}
