// The main menu screen: frame, display choices, setup bar and titles.
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/console.h"
#include "textui/setup_items.h"
#include "textui/textui.h"

namespace {

constexpr int kSetupBarTop = 0xD1;     // double line with a single line down
constexpr int kSetupBarMiddle = 0xD8;  // double line crossed by a single line

}  // namespace

void DrawMenuScreen() {
    // A hand-edited settings file may bring any direction; one beyond what the
    // index can hold (or not a number) names no direction and leaves the label.
    const double index = menuParameters.viewAzimuth / 45;
    ViewDirIndex() = (index > -32768.0 && index < 32768.0) ? static_cast<int>(index) : -1;
    SetViewDirLabel();
    SetTrailsLabel();
    SetViewAngleLabel();

    platform::SetWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
    platform::SetTextBackground(menuParameters.menuBackground);
    platform::SetTextColour(15);
    SetTextCursor(0);
    platform::ClearWindow();

    DrawDoubleFrame(2, 1, 79, 25);
    DrawSetupBar(21, 2, 79, kSetupBarTop);
    DrawSetupBar(23, 2, 79, kSetupBarMiddle);
    DrawSingleFrame(5, 8, 75, 16);

    CenterText(5, 75, "1 - Horizon           2 - Zenith             3 - Sky Map     ", 9);
    CenterText(5, 75, "4 - Orbit (zenith)    5 - Orbit (ecliptic)   6 - Object Sizes", 11);
    CenterText(5, 75, "7 - Distances         8 - Rise/Set Times     9 - Positions   ", 13);
    CenterText(5, 75, "0 - Help Displays     I - Program Info       Esc to Exit     ", 15);

    for (int item = 0; item < kSetupItemCount; ++item) DrawSetupItem(item, 0);

    CenterText(2, 79, "V E L A R A", 3);
    CenterText(2, 79, "Planetarium Simulator", 4);
    CenterText(2, 79, "Press one of these keys to Select a Displays", 7);
    CenterText(2, 79, "OR", 17);
    CenterText(2, 79, "Use Arrow Keys to Select a Setup Menu Listed Below", 20);
}
