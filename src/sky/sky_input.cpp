// Keys and mouse buttons of the sky displays, polled between stars.
#include "devices/devices.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "sky/frames.h"
#include "sky/map_moves.h"
#include "sky/sky_view_loop.h"

namespace {

constexpr int kMessageColour = 4;

void ShowPickPending() {
    ShowStatusMessage(1, "Pick Mode Pending", kMessageColour);
    ShowStatusMessage(2, "Wait ...", kMessageColour);
}

// Turns the Horizon view by step (±45 degrees) and wraps it into [0, 360); for example, 0 - 45
// gives 315. It then asks for a redraw.
void TurnHorizon(SkyViewLoop& loop, double step) {
    double& d = loop.view->viewAzimuth;
    d += step;
    if (d < 0.0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    RequestRedraw(loop);
}

void MoveMap(SkyViewLoop& loop, void (*move)(MapEdges&)) {
    move(loop.edges);
    RequestRedraw(loop);
}

// Flips the sidereal-time setting, then recomputes the frame time and redraws only the time line,
// not the whole display.
void ToggleSiderealTime(SkyViewLoop& loop) {
    SiderealShown() = !SiderealShown();
    Beep(1);
    ComputeFrameTime(loop, false);
    DrawTimeLine(loop.local.month, loop.local.day, loop.local.year, loop.shownHours,
                 TimeLineKind(loop, false), loop.observer.dst);
}

// The name-search hook is optional. A result of 2 sets pick mode pending and asks for a redraw, 1
// sets it pending and shows the message, and any other result changes nothing.
void FindObject(SkyViewLoop& loop) {
    if (skyViewHooks.findObjectByName == nullptr) return;
    const int found = skyViewHooks.findObjectByName(loop.kind, loop.catalogues, loop.observer,
                                                    loop.when, loop.edges, *loop.view);
    if (found == 2) {
        loop.pickPending = 1;
        RequestRedraw(loop);
    } else if (found == 1) {
        loop.pickPending = 1;
        ShowPickPending();
    }
}

}  // namespace

int PollInputCode(const SkyViewLoop& loop) {
    // 0 means no input. When a key is queued it overrides any button code read in the same poll.
    int code = 0;
    // MouseButtons waits for the release; asked only when a button is down.
    if (MousePresent() && platform::MouseButtonBits() != 0) {
        code = MouseButtons();
        // Button codes 5 and 6 are multiplied by panAxis, so when code 7 has negated the axis they
        // arrive as -5 and -6 and pan the map up and down.
        if (code == 5 || code == 6) code *= loop.panAxis;
    }
    if (platform::KeyInQueue()) code = platform::ReadKey();
    return code;
}

// Each case pairs a key's character code with a mouse button code; for example, 43 '+' pairs with
// 4 and 45 '-' with 2.
void ActOnInput(SkyViewLoop& loop, int code) {
    const bool horizon = loop.kind == kHorizonView;
    const bool map = loop.kind == kSkyMapView;
    // While pick mode is pending, the print, trails, pan, zoom and full-map inputs are ignored;
    // leaving, pick, pan-axis, sidereal time and find still act.
    const bool free = loop.pickPending == 0;  // most keys wait while pick mode is pending
    switch (code) {
    case 27:
    case 3:
        ClearScreen();
        loop.leave = true;
        break;
    case 112:
    case 1:
        loop.pickPending = 1;
        ShowPickPending();
        break;
    case 108:
    case 76:
        if (free) {
            loop.printPending = 1;
            ShowStatusMessage(1, "Print Pending", kMessageColour);
            ShowStatusMessage(2, "Wait ...", kMessageColour);
        }
        break;
    case 116:
    case 84:
        if (free) {
            loop.trails = !loop.trails;
            RequestRedraw(loop);
        }
        break;
    case 75:
    case 5:
        // The same inputs turn the Horizon view or pan the Sky Map, and do nothing on the Zenith
        // display.
        if (free && horizon) TurnHorizon(loop, -45.0);
        if (free && map) MoveMap(loop, PanMapLeft);
        break;
    case 77:
    case 6:
        if (free && horizon) TurnHorizon(loop, 45.0);
        if (free && map) MoveMap(loop, PanMapRight);
        break;
    case 72:
    case -5:
        if (free && map) MoveMap(loop, PanMapUp);
        break;
    case 80:
    case -6:
        if (free && map) MoveMap(loop, PanMapDown);
        break;
    case 43:
    case 4:
        // A redraw is requested only when the zoom call reports success.
        if (free && map && ZoomMapIn(loop.edges)) RequestRedraw(loop);
        break;
    case 45:
    case 2:
        if (free && map && ZoomMapOut(loop.edges)) RequestRedraw(loop);
        break;
    case 109:
        if (free && map) {
            ToggleFullMap(loop.edges, screenInfo.aspectRatio);
            RequestRedraw(loop);
        }
        break;
    case 7:
        // The pan axis is flipped only on the Sky Map, with a beep as feedback.
        if (map) {
            loop.panAxis = -loop.panAxis;
            Beep(2);
        }
        break;
    case 115:
        ToggleSiderealTime(loop);
        break;
    case 102:
    case 70:
        FindObject(loop);
        break;
    default:
        break;
    }
}
