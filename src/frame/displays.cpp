// One function per main-menu choice: each hands its display the settings it
// needs and comes back to the menu. Choices whose display is not in the
// program yet return to the menu at once.
#include "frame/displays.h"

#include "devices/devices.h"
#include "frame/display_context.h"
#include "frame/records.h"
#include "frame/sky_map_bounds.h"
#include "reports/reports.h"
#include "sky/sky_view.h"
#include "solar/solar.h"
#include "textui/help_pages.h"

void SkyViewPrelude() {
    StartGraphics(startOptions.forcedGraphicsMode);
    DrawText(
        screenInfo.maxX / 2, (screenInfo.maxY / 4) * 3, ".",
        {.horizontal = 1, .vertical = 1, .font = 1, .multiplier = 3, .divisor = 2, .colour = 14});
    CloseGraphics();
    StartGraphics(startOptions.forcedGraphicsMode);
}

void RunHelpChoice() { ShowHelpPages(); }

// One of the three sky views on the settings; the Horizon direction and the
// Zenith view angle (the find dialog may change them) come back into them.
static void RunSkyViewChoice(SkyViewKind kind, ViewSettings& view) {
    // m aliases menuParameters, so the observer and clock reflect the settings as they stand
    // before the view runs.
    const MenuParameters& m = menuParameters;
    SkyViewPrelude();
    RunSkyView(kind, CataloguesOf(programState), ObserverOf(m, startOptions),
               SimClockOf(m, startOptions), view);
    CloseGraphics();
    // Only these two fields are written back; any other change the view makes to its copy of the
    // settings is dropped.
    menuParameters.viewAzimuth = view.viewAzimuth;
    menuParameters.zenithViewAngle = view.zenithViewAngle;
}

void RunHorizonChoice() {
    ViewSettings view = ViewSettingsOf(menuParameters);
    RunSkyViewChoice(kHorizonView, view);
}

void RunZenithChoice() {
    ViewSettings view = ViewSettingsOf(menuParameters);
    RunSkyViewChoice(kZenithView, view);
}

void RunSkyMapChoice() {
    ViewSettings view = ViewSettingsOf(menuParameters);
    // The edges are computed from the map centre and width settings for this screen's aspect
    // ratio, and after the view they are stored back, so the map the user leaves is kept.
    view.map = SkyMapEdgesFromSettings(menuParameters, screenInfo.aspectRatio);
    RunSkyViewChoice(kSkyMapView, view);
    StoreSkyMapEdges(view.map, menuParameters);
}

void RunOrbitTopChoice() {
    const MenuParameters& m = menuParameters;
    // The orbit views skip the sky prelude and get their view settings by value, so nothing they
    // change returns to the menu.
    StartGraphics(startOptions.forcedGraphicsMode);
    RunOrbitTopView(CataloguesOf(programState), ObserverOf(m, startOptions),
                    SimClockOf(m, startOptions), ViewSettingsOf(m));
    CloseGraphics();
}

void RunOrbitEdgeChoice() {
    const MenuParameters& m = menuParameters;
    StartGraphics(startOptions.forcedGraphicsMode);
    RunOrbitEdgeView(CataloguesOf(programState), ObserverOf(m, startOptions),
                     SimClockOf(m, startOptions), ViewSettingsOf(m));
    CloseGraphics();
}

void RunSizeChoice() {
    StartGraphics(startOptions.forcedGraphicsMode);
    // Only the two chosen objects are passed; no observer or clock is needed.
    RunSizeView(menuParameters.sizeObjectA, menuParameters.sizeObjectB);
    CloseGraphics();
}

void RunDistancesChoice() {
    const MenuParameters& m = menuParameters;
    // The reports run on the text screen, so graphics are never started.
    ClearTextScreen();
    DistancesReport(m.showBody, ObserverOf(m, startOptions), SimClockOf(m, startOptions));
}

void RunRiseSetChoice() {
    const MenuParameters& m = menuParameters;
    ClearTextScreen();
    RiseSetReport(m.showBody, ObserverOf(m, startOptions), SimClockOf(m, startOptions));
}

void RunPositionsChoice() {
    const MenuParameters& m = menuParameters;
    ClearTextScreen();
    PositionsReport(m.showBody, ObserverOf(m, startOptions), SimClockOf(m, startOptions));
}

void RunDisplayChoice(int choice) {
    // The index is the menu choice, matching the 0..9 numbering in displays.h.
    static constexpr void (*kDisplays[10])() = {
        RunHelpChoice,      RunHorizonChoice,  RunZenithChoice,   RunSkyMapChoice,
        RunOrbitTopChoice,  RunOrbitEdgeChoice, RunSizeChoice,    RunDistancesChoice,
        RunRiseSetChoice,   RunPositionsChoice};
    // Out-of-range values, including -1, call nothing.
    if (choice >= 0 && choice <= 9) kDisplays[choice]();
}
