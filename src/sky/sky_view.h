// The animated sky displays: Horizon, Zenith and Sky Map.
#pragma once

#include "sky/find_object.h"
#include "devices/printer_dump.h"
#include "sky/frames.h"
#include "time/context.h"

struct StarRecord;

// Which display: pick mode also knows kind 3, the orbit top view.
using SkyViewKind = int;
enum : SkyViewKind { kHorizonView = 0, kZenithView = 1, kSkyMapView = 2, kOrbitTopView = 3 };

// Runs one sky display until the user leaves it (Esc, or the left and right
// buttons together); returns 0. Graphics must be open.
//   kind         kHorizonView, kZenithView or kSkyMapView
//   catalogues   the loaded stars (displayClass already set) and comets
//   observer     where the sky is seen from
//   clock        the view's own copy of the simulated clock and its model
//   view         bodies and comets shown, enlarged stars, trails (the view
//                keeps its own copy of it); the Horizon direction turns in
//                place, and for the Sky Map the edges change in place by pan,
//                zoom, full map and the object search
int RunSkyView(SkyViewKind kind, const Catalogues& catalogues, Observer observer, SimClock clock,
               ViewSettings& view);

// The printer dump with its time-out message on the display's status line,
// each line struck skyViewHooks.printerPasses times.
inline void PrintDisplay();

// What pick mode works on: the stopped display's catalogues, observer,
// instant and settings (Sky Map edges included), and the orbit view's zoom
// (AU spanned by the screen height; 0 from the sky displays).
struct PickContext {
    Catalogues catalogues;
    Observer observer;
    SkyInstant when;
    ViewSettings view;
    int zoom = 0;
};

// Operations of pick mode, the object search and the printer dump that the
// loop calls: the program's own by default, a stand-in in tests. While one
// is null, p only announces pick mode, f does nothing and l only shows its
// messages.
struct SkyViewHooks {
    // Stops the display for picking objects; returns when the user leaves.
    void (*runPickMode)(SkyViewKind kind, const PickContext& context) = nullptr;
    // The name search: 0 nothing chosen, 1 the object is on the display, 2
    // the view was changed to bring it in.
    int (*findObjectByName)(SkyViewKind kind, const Catalogues& catalogues,
                            const Observer& observer, const SkyInstant& when, MapEdges& edges,
                            ViewSettings& view) = FindObjectByName;
    void (*printScreen)() = PrintDisplay;
    // Strikes of each line of the printer dump: the command line's, set at
    // start-up.
    int printerPasses = 1;
};
extern SkyViewHooks skyViewHooks;

inline void PrintDisplay() { PrintScreen(ShowStatusMessage, skyViewHooks.printerPasses); }
