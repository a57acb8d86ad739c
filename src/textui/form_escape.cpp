/*
 * Blocks until Esc or both mouse buttons arrive, ignoring every other key.
 */
#include "textui/form_escape.h"

#include "devices/devices.h"
#include "platform/keyboard.h"

void WaitForEscape() {
    for (;;) {
        int key = WaitKeyOrMouse();
        if (key == platform::kKeyEsc || key == kLeftButton + kRightButton) return;
    }
}
