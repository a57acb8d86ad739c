// The ten items of the setup bar: labels (three of them show a value),
// hints, spans and rows.
#include <cstdio>
#include <cstring>

#include "frame/records.h"
#include "platform/console.h"
#include "textui/setup_items.h"
#include "textui/textui.h"

namespace {

constexpr int kLabelSize = 20;

struct SetupItem {
    char label[kLabelSize];
    const char* hint;
    int left, right, row;
};

// Column stops 2, 17, 33, 49, 65, 79: item i is centred between stop i mod 5
// and the next one.
SetupItem items[kSetupItemCount] = {
    {"Time", "Press Retrn to Setup Display Time/Updating Parameters", 2, 17, 22},
    {"Stars", "Press Retrn to Setup Star Display Paramters", 17, 33, 22},
    {"Planets", "Press Retrn to Setup Planet Display Parameters", 33, 49, 22},
    {"Location", "Press Retrn to Change Observers Location on Earth", 49, 65, 22},
    {"Trails ???", "Press Retrn to Toggle whether 'Trails are left by Moving Bodies'", 65, 79, 22},
    {"View Dir -??", "Press Retrn to Advance View Direction for Horizon Display", 2, 17, 24},
    {"View Angle ????", "Press Retrn to Change View Angle for Zenith Display", 17, 33, 24},
    {"Map Bounds", "Press Retrn to Change Map Coordinates for Sky Map Display", 33, 49, 24},
    {"Menu Save", "Press Retrn to Save Menu Parameters to File MENU.SAV", 49, 65, 24},
    {"Restore", "Press Retrn to Restore Menu Parameters from File MENU.SAV", 65, 79, 24},
};

constexpr const char* kDirectionNames[8] = {" N", "NE", " E", "SE", " S", "SW", " W", "NW"};

// Value parts of the rewritten labels.
constexpr int kTrailsValueAt = 7;
constexpr int kViewDirValueAt = 10;
constexpr int kViewAngleValueAt = 11;
constexpr int kViewAngleWidth = 4;

}  // namespace


void SetTrailsLabel() {
    std::memcpy(items[kTrailsItem].label + kTrailsValueAt, menuParameters.trails == 1 ? "On " : "Off",
                3);
}

void SetViewDirLabel() {
    if (ViewDirIndex() < 0 || ViewDirIndex() > 7) return;
    std::memcpy(items[kViewDirItem].label + kViewDirValueAt, kDirectionNames[ViewDirIndex()], 2);
}

void SetViewAngleLabel() {
    // The label has room for four characters; a wider value (which the
    // validation rejects later) shows its first four.
    char value[32];
    std::snprintf(value, sizeof value, "%4.1f", menuParameters.zenithViewAngle);
    std::memcpy(items[kViewAngleItem].label + kViewAngleValueAt, value, kViewAngleWidth);
}

const char* SetupItemLabel(int index) {
    if (index < 0 || index >= kSetupItemCount) return "";
    return items[index].label;
}

void DrawSetupItem(int index, int blink) {
    if (index < 0 || index >= kSetupItemCount) return;
    const SetupItem& item = items[index];
    platform::SetTextColour(15 + (blink ? 128 : 0));
    CenterText(item.left, item.right, item.label, item.row);
    platform::SetTextColour(15);
}

void ShowSetupHint(int index) {
    if (index < 0 || index >= kSetupItemCount) return;
    platform::GotoXY(3, 20);
    for (int column = 3; column <= 78; ++column) platform::ConsolePutChar(' ');
    CenterText(2, 79, items[index].hint, 20);
}

int& ViewDirIndex()
{
    static int index = 0;
    return index;
}
