// The main menu loop: display choices by key or mouse click, the setup bar,
// the exit confirmation and the command shell.
#include "devices/devices.h"
#include "frame/records.h"
#include "frame/settings_file.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "textui/setup_items.h"
#include "textui/textui.h"

namespace {

constexpr int kNoItem = -1;
constexpr const char* kFormHint = " Esc=exit  Tab=next field  Retrn=set value ";

int selectedSetupItem = kNoItem;

// The box of display choices, in driver coordinates (8 per cell).
constexpr int kMouseLeft = 40, kMouseRight = 584, kMouseTop = 64, kMouseBottom = 112;

// The key a left click gives: the choice under the press, by line and third.
int KeyOfClick(int x, int y) {
    static constexpr int kKeys[4][3] = {
        {'1', '2', '3'}, {'4', '5', '6'}, {'7', '8', '9'}, {'0', 'i', platform::kKeyEsc}};
    int row = y / 8 + 1;
    int line;
    switch (row) {
    case 9: line = 0; break;
    case 11: line = 1; break;
    case 13: line = 2; break;
    case 15: line = 3; break;
    default: return ' ';
    }
    int third = x < 232 ? 0 : (x < 408 ? 1 : 2);
    return kKeys[line][third];
}

// Waits for a key; with a mouse, the right button gives Tab, left and right
// together or the centre button give Enter, and a left click the choice under
// it. A key typed meanwhile wins over the mouse.
int WaitMenuKey() {
    if (!MousePresent()) return platform::ReadKey();
    while (!KeyWaiting()) {
        int buttons = MouseButtons();
        int key;
        if (buttons == kRightButton) {
            key = platform::kKeyTab;
        } else if (buttons == kLeftButton + kRightButton || buttons == kCentreButton) {
            key = platform::kKeyEnter;
        } else if (buttons == kLeftButton) {
            int x = 0, y = 0;
            MousePressPosition(x, y);
            key = KeyOfClick(x, y);
        } else {
            continue;
        }
        return KeyWaiting() ? platform::ReadKey() : key;
    }
    return platform::ReadKey();
}

void Highlight(int item) {
    selectedSetupItem = item;
    DrawSetupItem(item, 1);
    ShowSetupHint(item);
}

// Moves the highlight to another item; the first move writes the bar's title.
void MoveSelection(int item) {
    if (selectedSetupItem == kNoItem)
        CenterText(2, 79, "Setup Selections", 19);
    else
        DrawSetupItem(selectedSetupItem, 0);
    Highlight(item);
}

// Opens a window, runs a form in it and closes it again.
template <typename Form>
void RunInWindow(int x1, int y1, int x2, int y2, const char* hint, Form form) {
    MenuWindow window = OpenMenuWindow(x1, y1, x2, y2, hint);
    form();
    CloseMenuWindow(window);
}

void RunSetupItem(int item) {
    switch (item) {
    case kTimeItem: RunInWindow(7, 4, 77, 23, kFormHint, [] { TimeMenu(7, 77); }); break;
    case kStarsItem: RunInWindow(7, 5, 77, 23, kFormHint, [] { StarsMenu(); }); break;
    case kPlanetsItem: RunInWindow(9, 5, 55, 22, kFormHint, [] { PlanetsMenu(9, 55); }); break;
    case kLocationItem: RunInWindow(9, 5, 57, 23, kFormHint, [] { LocationMenu(); }); break;
    case kTrailsItem:
        menuParameters.trails = menuParameters.trails == 0 ? 1 : 0;
        SetTrailsLabel();
        DrawSetupItem(item, 1);
        break;
    case kViewDirItem: {
        int& index = ViewDirIndex();
        if (++index == 8) index = 0;
        menuParameters.viewAzimuth = 45.0 * index;
        SetViewDirLabel();
        DrawSetupItem(item, 1);
        break;
    }
    case kViewAngleItem:
        RunInWindow(9, 7, 61, 15, kFormHint, [] { ViewAngleMenu(); });
        SetViewAngleLabel();
        DrawSetupItem(item, 1);
        break;
    case kMapBoundsItem: RunInWindow(9, 7, 56, 16, kFormHint, [] { MapBoundsMenu(); }); break;
    case kMenuSaveItem: RunInWindow(5, 7, 76, 13, "", [] { SaveMenuFile(); }); break;
    case kRestoreItem:
        RunInWindow(5, 7, 76, 13, "", [] { LoadMenuFile(0); });
        DrawMenuScreen();
        DrawSetupItem(item, 1);
        break;
    default: break;
    }
}

// True when the user confirms leaving the program.
bool ConfirmExit() {
    MenuWindow window = OpenMenuWindow(10, 10, 35, 16, "");
    platform::GotoXY(2, 2);
    platform::ConsoleWrite("  Exit Velara? (Y/N)");
    platform::GotoXY(2, 4);
    platform::ConsoleWrite("Left-Right Button = Y");
    int answer = WaitKeyOrMouse();
    CloseMenuWindow(window);
    return answer == 'Y' || answer == 'y' || answer == kLeftButton + kRightButton;
}

void RunCommandShell() {
    platform::SetTextBackground(0);
    platform::ClearWindow();
    platform::StdoutWrite("Type EXIT to return to VELARA\n\n");
    platform::RunShell();
    platform::ClearWindow();
    DrawMenuScreen();
}

void ClearToBlack() {
    platform::SetTextBackground(0);
    platform::ClearWindow();
}

}  // namespace

int SelectedSetupItem() { return selectedSetupItem; }

MenuChoice RunMainMenu() {
    selectedSetupItem = kNoItem;
    DrawMenuScreen();
    if (MousePresent()) {
        SetMouseRangeX(kMouseLeft, kMouseRight);
        SetMouseRangeY(kMouseTop, kMouseBottom);
    }
    for (;;) {
        if (MousePresent()) ShowMouseCursor();
        int key = WaitMenuKey();
        if (MousePresent()) HideMouseCursor();

        switch (key) {
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            if (key == '6')
                RunInWindow(9, 5, 63, 23, kFormHint, [] { SizeObjectsMenu(9, 63); });
            ClearToBlack();
            return key - '0';
        case platform::kKeyTab:
        case platform::kScanRight:  // also 'M'
            MoveSelection(selectedSetupItem == 9 ? 0 : selectedSetupItem + 1);
            break;
        case platform::kScanLeft:  // also 'K'
            MoveSelection(selectedSetupItem <= 0 ? 9 : selectedSetupItem - 1);
            break;
        case platform::kScanUp:    // also 'H'
        case platform::kScanDown:  // also 'P'
            MoveSelection(selectedSetupItem == kNoItem ? 0
                          : selectedSetupItem < 5     ? selectedSetupItem + 5
                                                      : selectedSetupItem - 5);
            break;
        case platform::kKeyEnter:
            if (selectedSetupItem != kNoItem) RunSetupItem(selectedSetupItem);
            break;
        case platform::kKeyEsc:
            if (ConfirmExit()) {
                ClearToBlack();
                return -1;
            }
            break;
        case 'I':  // also Page Up
        case 'i':
            RunInWindow(8, 6, 55, 23, "", [] { ShowProgramInfo(); });
            break;
        case '^':
            RunCommandShell();
            break;
        default:
            break;  // unknown keys, and the 0 before an extended key
        }
    }
}
