// The Time form: update mode and rate, and the civil date and time.
#include "textui/form_escape.h"
#include "textui/textui.h"

void TimeMenu(int left, int right) {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
