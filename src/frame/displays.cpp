// One function per main-menu choice: each hands its display the settings it
// needs and comes back to the menu. Choices whose display is not in the
// program yet return to the menu at once.
#include "frame/displays.h"

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/sky_map_bounds.h"
#include "reports/reports.h"
#include "sky/sky_view.h"
#include "solar/solar.h"
#include "textui/help_pages.h"

void SkyViewPrelude() {
    StartGraphics();
    DrawText(screenInfo.maxX / 2, (screenInfo.maxY / 4) * 3, ".", 1, 1, 1, 0, 3, 2, 14);
    CloseGraphics();
    StartGraphics();
}

void RunHelpChoice() { ShowHelpPages(); }

// One of the three sky views on the settings; the Sky Map passes its edges.
static void RunSkyViewChoice(SkyViewKind kind, SkyMapEdges* edges) {
    const MenuParameters& m = menuParameters;
    SkyViewPrelude();
    RunSkyView(kind, programState.starList, m.showBody, m.longitude, m.latitude,
               menuParameters.viewAzimuth, m.trails, m.timeZone, m.utMonth, m.utDay, m.utYear,
               m.utHour, m.minute, m.second, m.updateMode, m.updateRate, m.enlargedStars,
               edges ? &edges->leftRa : nullptr, edges ? &edges->rightRa : nullptr,
               edges ? &edges->topDec : nullptr, edges ? &edges->bottomDec : nullptr);
    CloseGraphics();
}

void RunHorizonChoice() { RunSkyViewChoice(kHorizonView, nullptr); }

void RunZenithChoice() { RunSkyViewChoice(kZenithView, nullptr); }

void RunSkyMapChoice() {
    SkyMapEdges edges = SkyMapEdgesFromSettings(menuParameters, screenInfo.aspectRatio);
    RunSkyViewChoice(kSkyMapView, &edges);
    StoreSkyMapEdges(edges, menuParameters);
}

void RunOrbitTopChoice() {
    const MenuParameters& m = menuParameters;
    StartGraphics();
    RunOrbitTopView(m.showBody, m.trails, m.timeZone, m.utMonth, m.utDay, m.utYear, m.utHour,
                    m.minute, m.second, m.updateMode, m.updateRate);
    CloseGraphics();
}

void RunOrbitEdgeChoice() {
    const MenuParameters& m = menuParameters;
    StartGraphics();
    RunOrbitEdgeView(m.showBody, m.trails, m.timeZone, m.utMonth, m.utDay, m.utYear, m.utHour,
                     m.minute, m.second, m.updateMode, m.updateRate);
    CloseGraphics();
}

void RunSizeChoice() {
    StartGraphics();
    RunSizeView(menuParameters.sizeObjectA, menuParameters.sizeObjectB);
    CloseGraphics();
}

void RunDistancesChoice() {
    const MenuParameters& m = menuParameters;
    ClearTextScreen();
    DistancesReport(m.showBody, m.utMonth, m.utDay, m.utYear, m.utHour, m.minute, m.second,
                    m.timeZone, m.updateMode, m.updateRate);
}

void RunRiseSetChoice() {
    const MenuParameters& m = menuParameters;
    ClearTextScreen();
    RiseSetReport(m.showBody, m.utMonth, m.utDay, m.utYear, m.utHour, m.minute, m.second,
                  m.timeZone, m.updateMode, m.updateRate, m.latitude, m.longitude);
}

void RunPositionsChoice() {
    const MenuParameters& m = menuParameters;
    ClearTextScreen();
    PositionsReport(m.showBody, m.utMonth, m.utDay, m.utYear, m.utHour, m.minute, m.second,
                    m.timeZone, m.updateMode, m.updateRate, m.latitude, m.longitude);
}

void RunDisplayChoice(int choice) {
    static constexpr void (*kDisplays[10])() = {
        RunHelpChoice,      RunHorizonChoice,  RunZenithChoice,   RunSkyMapChoice,
        RunOrbitTopChoice,  RunOrbitEdgeChoice, RunSizeChoice,    RunDistancesChoice,
        RunRiseSetChoice,   RunPositionsChoice};
    if (choice >= 0 && choice <= 9) kDisplays[choice]();
}
