// The sky display loop: one pass per frame redraws the moving bodies,
// replots every displayed star while polling the input before each one,
// plots the comets and advances the view's own clock.
#include "sky/sky_view.h"

#include "astro/bodies.h"
#include "astro/body_place.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "platform/system.h"
#include "sky/frames.h"
#include "sky/pick_mode.h"
#include "sky/sky_view_loop.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "time/clock_step.h"
#include "frame/sim_clock.h"

SkyViewHooks skyViewHooks{.runPickMode = RunPickMode};

int& SiderealShown()
{
    static int shown = 0;
    return shown;
}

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
        DrawHorizonFrame(loop.view->viewAzimuth, loop.clock.mode, loop.clock.rate);
        break;
    case kZenithView:
        ClearScreen();
        DrawZenithFrame(loop.clock.mode, loop.clock.rate);
        break;
    default:
        DrawSkyMapFrame(0, loop.clock.mode, loop.clock.rate, loop.edges.leftRa,
                        loop.edges.rightRa, loop.edges.topDec, loop.edges.bottomDec);
        break;
    }
    if (loop.pickPending) {
        ShowStatusMessage(1, "Pick Mode Pending", kMessageColour);
        ShowStatusMessage(2, "Wait ...", kMessageColour);
    }
    FlushKeys();
}

void EnterPickMode(SkyViewLoop& loop) {
    loop.pickPending = 0;
    ShowStatusMessage(1, "Pick Mode Pending", 0);
    ShowStatusMessage(2, "Wait ...", 0);
    if (skyViewHooks.runPickMode != nullptr) {
        PickContext context{loop.catalogues, loop.observer, loop.when, *loop.view, 0};
        context.view.map = loop.edges;
        skyViewHooks.runPickMode(loop.kind, context);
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
    DrawTimeLine(loop.local.month, loop.local.day, loop.local.year, loop.shownHours,
                 TimeLineKind(loop, true), loop.observer.dst);
    loop.plottedTrails = loop.trails;
    PlotSkyBodies(loop);
    PlotSkyStars(loop);
    if (loop.leave) return false;
    if (!loop.redrawPending && loop.view->showComets) PlotSkyComets(loop);
    PollAndAct(loop);
    if (loop.leave) return false;
    if (loop.pickPending && !loop.redrawPending) EnterPickMode(loop);
    if (loop.printPending) {
        loop.printPending = 0;
        PrintPicture();
    }
    if (loop.clock.mode != 0) {
        StepSimClock(loop.clock);
    }
    return true;
}

}  // namespace

void ComputeFrameTime(SkyViewLoop& loop, bool readClock) {
    UtInstant& at = loop.clock.at;
    if (readClock && loop.clock.mode == 0) {
        ReadSystemClock(loop.observer, at);
    }
    loop.when = MakeSkyInstant(at, loop.observer, loop.clock.model);
    const double civilHours = UtToCivil(at, loop.observer, loop.local);
    loop.horizontal = MakeHorizontalFrame(loop.observer, loop.when.day, loop.when.utHours);
    // The instant's own sidereal time: the same number in the classic model,
    // the apparent one in the precise model.
    loop.horizontal.localSidereal = loop.when.localSidereal;
    loop.shownHours = SiderealShown() ? -loop.horizontal.localSidereal : civilHours;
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

int RunSkyView(SkyViewKind kind, const Catalogues& catalogues, Observer observer, SimClock clock,
               ViewSettings& view) {
    SkyViewLoop loop;
    loop.kind = kind;
    loop.catalogues = catalogues;
    loop.observer = observer;
    loop.clock = clock;
    loop.view = &view;
    loop.trails = view.trails;
    const bool map = kind == kSkyMapView;
    if (map) loop.edges = view.map;

    if (map) {
        DrawSkyMapFrame(1, clock.mode, clock.rate, loop.edges.leftRa, loop.edges.rightRa,
                        loop.edges.topDec, loop.edges.bottomDec);
    }
    while (RunFrame(loop)) platform::FrameTick();

    if (map) view.map = loop.edges;
    return 0;
}
