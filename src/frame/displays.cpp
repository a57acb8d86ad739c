// One function per main-menu choice: each hands its display the settings it
// needs and comes back to the menu. Choices whose display is not in the
// program yet return to the menu at once.
#include "frame/displays.h"

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/sky_map_bounds.h"

void SkyViewPrelude() {
    StartGraphics();
    DrawText(screenInfo.maxX / 2, (screenInfo.maxY / 4) * 3, ".", 1, 1, 1, 0, 3, 2, 14);
    CloseGraphics();
    StartGraphics();
}

void RunHelpChoice() {
    // The help pages are wired in here.
}

void RunHorizonChoice() {
    // SkyViewPrelude(); RunSkyView (kind 0, ...); CloseGraphics();
}

void RunZenithChoice() {
    // SkyViewPrelude(); RunSkyView (kind 1, ...); CloseGraphics();
}

void RunSkyMapChoice() {
    SkyMapEdges edges = SkyMapEdgesFromSettings(menuParameters, screenInfo.aspectRatio);
    // SkyViewPrelude(); RunSkyView (kind 2, ..., the four edges); CloseGraphics();
    StoreSkyMapEdges(edges, menuParameters);
}

void RunOrbitTopChoice() {
    // StartGraphics(); RunOrbitTopView (...); CloseGraphics();
}

void RunOrbitEdgeChoice() {
    // StartGraphics(); RunOrbitEdgeView (...); CloseGraphics();
}

void RunSizeChoice() {
    // StartGraphics(); RunSizeView (sizeObjectA, sizeObjectB); CloseGraphics();
}

void RunDistancesChoice() {
    // ClearTextScreen(); the Distances report.
}

void RunRiseSetChoice() {
    // ClearTextScreen(); the Rise/Set Times report.
}

void RunPositionsChoice() {
    // ClearTextScreen(); the Positions report.
}

void RunDisplayChoice(int choice) {
    static constexpr void (*kDisplays[10])() = {
        RunHelpChoice,      RunHorizonChoice,  RunZenithChoice,   RunSkyMapChoice,
        RunOrbitTopChoice,  RunOrbitEdgeChoice, RunSizeChoice,    RunDistancesChoice,
        RunRiseSetChoice,   RunPositionsChoice};
    if (choice >= 0 && choice <= 9) kDisplays[choice]();
}
