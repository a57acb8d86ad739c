// The mouse driver calls of the program, and the button and key waits built
// on them. Callers test MousePresent() before using the mouse.
#include "devices/devices.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

int pressX = 0;  // where the left button was last seen held
int pressY = 0;

constexpr int kButtonBit[3] = {kLeftButton, kRightButton, kCentreButton};

}  // namespace

int DetectMouse() { return platform::MouseReset(); }
int ResetMouse() { return platform::MouseReset(); }
void ShowMouseCursor() { platform::MouseShowCursor(); }
void HideMouseCursor() { platform::MouseHideCursor(); }
void SetMouseRangeX(int minimum, int maximum) { platform::MouseSetRangeX(minimum, maximum); }
void SetMouseRangeY(int minimum, int maximum) { platform::MouseSetRangeY(minimum, maximum); }
void ReadMouseMotion(int& dx, int& dy) { platform::MouseReadMotion(dx, dy); }

int MouseButtonState(int button) {
    (void)button;  // the driver answers with the bits of all buttons
    return platform::MouseButtonBits();
}

int MouseButtons() {
    int combination = 0;
    bool anyDown = false;
    do {
        for (int button = 0; button < 3; ++button) {
            if (MouseButtonState(button) & kButtonBit[button]) {
                combination |= kButtonBit[button];
                if (button == 0) platform::MousePosition(pressX, pressY);
            }
        }
        anyDown = false;
        for (int button = 0; button < 3; ++button)
            if (MouseButtonState(button) & kButtonBit[button]) anyDown = true;
    } while (anyDown);
    return combination;
}

void MousePressPosition(int& x, int& y) {
    x = pressX;
    y = pressY;
}

int MouseButtonWasDown(int button) {
    if (button < 0 || button > 2) return 0;
    int bit = kButtonBit[button];
    if (!(MouseButtonState(button) & bit)) return 0;
    while (MouseButtonState(button) & bit) {
    }
    return 1;
}

namespace {
bool mousePresent = false;
}  // namespace

bool MousePresent() { return mousePresent; }

void SetMousePresent(bool present) { mousePresent = present; }

int WaitKeyOrMouse() {
    if (MousePresent()) {
        while (!platform::KeyInQueue()) {
            int buttons = MouseButtons();
            if (buttons != 0) return buttons;
        }
    }
    return platform::ReadKey();
}
