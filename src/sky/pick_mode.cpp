// Pick mode's input loop and the selection of the object under the pointer.
#include "sky/pick_mode.h"

#include "astro/body_place.h"
#include "astro/pick_search.h"
#include "astro/transforms.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "platform/keyboard.h"
#include "sky/constellation_figures.h"
#include "sky/frames.h"
#include "sky/projections.h"

namespace {

constexpr int kPromptColour = 4;
// Pixels the pointer moves for each arrow-key press; also the default dx and dy of ReadPickInput.
constexpr int kKeyStep = 8;
constexpr double kNoStarMeasure = 999999.9;  // the orbit view has no stars

// State for one run of RunPickMode. context and edges point into the caller's PickContext, which
// has to outlive the run.
struct PickMode {
    SkyViewKind kind = kHorizonView;
    const PickContext* context = nullptr;
    // Shorthands into the context.
    double viewDirection = 0.0;
    const MapEdges* edges = nullptr;
    int enlarge = 0;
    int zoom = 0;

    int outline = 1;  // 1: the next toggle draws the figures; 0: they are shown
    int prompt = 1;   // show the prompts at the next input wait
    // Filled by the nearest-body searches in Select and read by TakeBody.
    PickResult result;
};

bool SkyKind(const PickMode& m) { return m.kind != kOrbitTopView; }

const char* SelectPrompt(const PickMode& m) {
    return SkyKind(m) ? "s-Select  o-Outline" : "s-Select";
}

// Slot 2 holds the select prompt and slot 1 the exit prompt; calling with colour 0 erases them.
void ShowPrompts(const PickMode& m, int colour) {
    ShowStatusMessage(2, SelectPrompt(m), colour);
    ShowStatusMessage(1, "Esc to Exit Pick Mode", colour);
}

void PrintPicture() {
    if (skyViewHooks.printScreen != nullptr) skyViewHooks.printScreen();
}

// Erases both prompts, shows Printing in slot 1 while the print hook runs, then erases it and
// shows the prompts again.
void Print(const PickMode& m) {
    ShowPrompts(m, 0);
    ShowStatusMessage(1, "Printing", kPromptColour);
    PrintPicture();
    ShowStatusMessage(1, "Printing", 0);
    ShowPrompts(m, kPromptColour);
}

void DrawFigures(const PickMode& m, int colourFlag) {
    const PickContext& c = *m.context;
    DrawAllConstellations(m.kind, colourFlag, c.observer, c.when, c.view);
}

// Only the sky views have figures. The flag passed to DrawFigures is the current outline value, 1
// and then 0 on alternate presses; the pointer is hidden while the figures are drawn.
void ToggleFigures(PickMode& m) {
    if (!SkyKind(m)) return;
    HidePointer();
    DrawFigures(m, m.outline);
    m.outline = !m.outline;
    ShowPointer();
}

// Sky position under the pointer (kinds 0 to 2: also the pointer's altitude
// and azimuth), or the orbit view's angle and radius; false when the point is
// outside the display's sky area.
bool PointerPosition(const PickMode& m, int x, int y, PickedObject& p) {
    // Horizon and zenith positions come back first as altitude and azimuth and are then turned
    // into right ascension and declination. The Sky Map unprojects straight to those two. The
    // orbit view yields angle and radius. A nonzero status means the point is outside.
    switch (m.kind) {
    case kHorizonView:
    case kZenithView: {
        const int status = m.kind == kHorizonView
                               ? UnprojectHorizon(x, y, p.altitude, p.azimuth, m.viewDirection)
                               : UnprojectZenith(x, y, p.altitude, p.azimuth,
                                                 m.context->view.zenithViewAngle);
        if (status != 0) return false;
        const PickContext& c = *m.context;
        PlaceOfHorizontal(p.altitude, p.azimuth, c.when, c.observer, p.rightAscension,
                          p.declination);
        return true;
    }
    case kSkyMapView:
        return UnprojectSkyMap(x, y, p.rightAscension, p.declination, *m.edges) == 0;
    default:
        return UnprojectOrbitTop(x, y, p.angle, p.radius, m.zoom) == 0;
    }
}

// Copies the search's place from m.result and, for the orbit view, its heliocentric longitude and
// distance as angle and radius. The Moon's distances are not taken from FiguresOfBody, so they
// keep the PickedObject's values.
void TakeBody(const PickMode& m, BodyId body, PickedObject& p) {
    p.what = PickedKind::Body;
    p.body = body;
    p.rightAscension = m.result.rightAscension;
    p.declination = m.result.declination;
    if (m.kind == kOrbitTopView) {
        p.angle = m.result.helioLongitude;
        p.radius = m.result.helioDistance;
    }
    const PickContext& c = *m.context;
    // The orbit search leaves no phase for the Moon (it is not on that view).
    p.phase = body == kMoon ? PlaceOfBody(kMoon, c.when, c.observer).phase : m.result.phaseAngle;
    const BodyFigures figures = FiguresOfBody(body, c.when);
    p.magnitude = figures.magnitude;
    if (body != kMoon) {
        p.fromSun = figures.fromSun;
        p.fromEarth = figures.fromEarth;
    }
}

// Draws the chosen object solidly (as with trails) and puts the pointer on it.
void MarkChosen(const PickMode& m, PickedObject& p) {
    // A star is plotted with its display class as the symbol and with phase 0.
    const int body = p.what == PickedKind::Star ? p.star->displayClass : p.body;
    const int phase = p.what == PickedKind::Star ? 0 : static_cast<int>(p.phase);
    int x = -1, y = -1;
    const PlotMark mark{body, 1, phase, m.enlarge};
    switch (m.kind) {
    case kHorizonView:
        PlotHorizon(p.altitude, p.azimuth, m.viewDirection, mark, x, y);
        break;
    case kZenithView:
        PlotZenith(p.altitude, p.azimuth, m.context->view.zenithViewAngle, mark, x, y);
        break;
    case kSkyMapView:
        PlotSkyMap(p.rightAscension, p.declination, *m.edges, mark, x, y);
        break;
    default:
        // PlotOrbitTop takes the body and the zoom in place of a PlotMark.
        PlotOrbitTop(p.angle, p.radius, body, m.zoom, 1, x, y);
        break;
    }
    if (p.what == PickedKind::Star) {
        // The pixel position is written back into the catalogue record that the search returned.
        StarRecord* star = const_cast<StarRecord*>(p.star);
        star->screenX = static_cast<std::int16_t>(x);
        star->screenY = static_cast<std::int16_t>(y);
    }
    // Pointer and mouse are both moved to the plotted point, so the next motion starts there.
    MovePointerTo(x, y);
    PlaceMouseAtPointer();
}

void Select(PickMode& m) {
    // The prompts are erased now and redrawn at the next input wait, after the panel closes.
    m.prompt = 1;
    ShowPrompts(m, 0);
    int x = 0, y = 0;
    GetPointer(x, y);
    PickedObject p;
    p.view = m.kind;
    // A point outside the sky area does nothing and shows no panel.
    if (!PointerPosition(m, x, y, p)) return;
    // Kept apart because p's fields are overwritten with the chosen object's place.
    const double pointRa = p.rightAscension, pointDec = p.declination;
    const double pointAngle = p.angle, pointRadius = p.radius;

    const PickContext& c = *m.context;
    StarRecord* star = nullptr;
    // In the orbit view ds stays at kNoStarMeasure, so any smaller body or comet measure beats it;
    // dc stays at kNoPickDistance when comets are hidden.
    double ds = kNoStarMeasure, db = 0.0, dc = kNoPickDistance;
    PickResult cometResult;
    BodyId body = -1;
    CometRecord* comet = nullptr;
    if (SkyKind(m)) {
        // The catalogue keeps 1980.0 places: search there for the point.
        double starRa, starDec;
        FixedObjectPlace1980(pointRa, pointDec, c.when, c.observer, starRa, starDec);
        star = NearestStarInSky(c.catalogues, starRa, starDec, ds);
        body = NearestBodyInSky(c.view.showBody, c.when, c.observer, pointRa, pointDec, db,
                                m.result);
        if (c.view.showComets) {
            comet = NearestCometInSky(c.catalogues, c.when, c.observer, pointRa, pointDec, dc,
                                      cometResult);
        }
    } else {
        body = NearestPlanetInOrbit(c.view.showBody, m.zoom, c.when, c.observer, pointAngle,
                                    pointRadius, db, m.result);
        if (c.view.showComets) {
            comet = NearestCometInOrbit(c.catalogues, m.zoom, c.when, c.observer, pointAngle,
                                        pointRadius, dc, cometResult);
        }
    }

    // With nothing found, the panel shows just the pointer's place. The position is first marked
    // absent and then filled again for the sky views, so in the orbit view the panel has no Ra/Dec
    // line.
    if (star == nullptr && body < 0 && comet == nullptr) {
        // The panel shows where the pointer is; it stays there.
        p.rightAscension = p.declination = kNoPickPosition;
        if (m.kind == kSkyMapView || m.kind == kHorizonView || m.kind == kZenithView)
            PointerPosition(m, x, y, p);
        ShowInfoPanel(p);
        return;
    }

    const PickedKind chosen = ChoosePicked(ds, db, dc);
    if (chosen == PickedKind::Body) {
        TakeBody(m, body, p);
    } else if (chosen == PickedKind::Comet) {
        p.what = PickedKind::Comet;
        p.comet = comet;
        // The comet's kind is stored as the body id, which the panel reads to choose between the
        // period and the perihelion date.
        p.body = comet->kind;
        if (m.kind == kOrbitTopView) {
            p.angle = cometResult.helioLongitude;
            p.radius = cometResult.helioDistance;
        }
        p.rightAscension = cometResult.rightAscension;
        p.declination = cometResult.declination;
        p.phase = cometResult.phaseAngle;
        const BodyFigures figures = FiguresOfComet(*comet, c.when);
        p.magnitude = figures.magnitude;
        p.fromSun = figures.fromSun;
        p.fromEarth = figures.fromEarth;
    } else {
        p.what = PickedKind::Star;
        p.star = star;
        // The star's catalogue place is carried to the current date for display.
        PlaceOfFixedObject(star->rightAscension, star->declination, c.when, c.observer,
                           p.rightAscension, p.declination);
    }
    // Altitude and azimuth are recomputed at the object's own place, so MarkChosen draws the
    // object where it is rather than at the pointer.
    if (m.kind == kHorizonView || m.kind == kZenithView) {
        HorizontalOfPlace(p.rightAscension, p.declination, c.when, c.observer, p.altitude,
                          p.azimuth);
    }
    MarkChosen(m, p);
    ShowInfoPanel(p);
}

void Leave(PickMode& m) {
    ShowPrompts(m, 0);
    HidePointer();
    // Figures that are still shown are drawn with flag 0 before leaving, as the next toggle would
    // do.
    if (m.outline == 0) DrawFigures(m, 0);
}

}  // namespace

// The star wins unless the body or the comet measure is smaller; between body and comet, a tie
// goes to the comet. For example, measures 2, 3, 1 give Comet, and 2, 2, 2 give Star.
PickedKind ChoosePicked(double starMeasure, double bodyMeasure, double cometMeasure) {
    if (bodyMeasure < starMeasure || cometMeasure < starMeasure)
        return bodyMeasure < cometMeasure ? PickedKind::Body : PickedKind::Comet;
    return PickedKind::Star;
}

int ReadPickInput(int& dx, int& dy) {
    // Keys leave dx and dy at kKeyStep.
    dx = dy = kKeyStep;
    if (MousePresent()) {
        int mx = 0, my = 0;
        // Motion counted before the wait is read and dropped.
        ReadMouseMotion(mx, my);
        while (!platform::KeyInQueue()) {
            // Buttons return the codes that RunPickMode handles as exit, select and outline,
            // checked in that order.
            if (MouseButtonWasDown(1)) return 27;
            if (MouseButtonWasDown(0)) return 83;
            if (MouseButtonWasDown(2)) return 111;
            ReadMouseMotion(mx, my);
            if (mx != 0 || my != 0) {
                // The host's pointer takes the arrow where it is, one pixel
                // for one; a PC mouse moves it by its counters.
                if (!PointerStepsToMouse(dx, dy)) {
                    dx = mx;
                    // The vertical count's sign is flipped because code 73 moves the pointer up by
                    // dy; when PointerStepsToMouse returns true, it has set dx and dy itself.
                    dy = -my;
                }
                return 73;
            }
        }
    }
    // Without a mouse, or once a key is queued, the key's code is returned.
    return platform::ReadKey();
}

void RunPickMode(SkyViewKind kind, const PickContext& context) {
    PickMode m;
    m.kind = kind;
    m.context = &context;
    // Shorthands copied from the context; edges points at the context's map edges.
    m.viewDirection = context.view.viewAzimuth;
    m.edges = &context.view.map;
    m.enlarge = context.view.enlarged;
    m.zoom = context.zoom;

    if (MousePresent()) {
        int dx = 0, dy = 0;
        ReadMouseMotion(dx, dy);
        // The arrow begins under the host's pointer.
        if (PointerStepsToMouse(dx, dy)) {
            MovePointerRight(dx);
            MovePointerUp(dy);
        }
    }
    ShowPointer();
    Beep(1);
    for (;;) {
        // The prompts are shown at the first wait and again after each Select, which sets the
        // flag.
        if (m.prompt) {
            ShowPrompts(m, kPromptColour);
            m.prompt = 0;
        }
        // Reset on each pass, because ReadPickInput overwrites them with mouse motion.
        int dx = kKeyStep, dy = kKeyStep;
        switch (ReadPickInput(dx, dy)) {
        case 13:
        case 83:
        case 115:
            Select(m);
            break;
        case 27:
            Leave(m);
            return;
        // Codes 49 to 57 move the pointer one pixel in eight directions; 53 is not handled.
        case 49: MovePointerLeft(1); MovePointerDown(1); break;
        case 50: MovePointerDown(1); break;
        case 51: MovePointerRight(1); MovePointerDown(1); break;
        case 52: MovePointerLeft(1); break;
        case 54: MovePointerRight(1); break;
        case 55: MovePointerLeft(1); MovePointerUp(1); break;
        case 56: MovePointerUp(1); break;
        case 57: MovePointerRight(1); MovePointerUp(1); break;
        // These codes move the pointer by dx and dy: kKeyStep for keys, and the mouse's motion for
        // code 73.
        case 72: MovePointerUp(dy); break;
        case 80: MovePointerDown(dy); break;
        case 75: MovePointerLeft(dx); break;
        case 77: MovePointerRight(dx); break;
        case 71: MovePointerLeft(dx); MovePointerUp(dy); break;
        case 79: MovePointerLeft(dx); MovePointerDown(dy); break;
        case 81: MovePointerRight(dx); MovePointerDown(dy); break;
        case 73: MovePointerRight(dx); MovePointerUp(dy); break;
        case 108:
        case 76:
            Print(m);
            break;
        case 111:
        case 104:
            ToggleFigures(m);
            break;
        default:
            break;
        }
    }
}
