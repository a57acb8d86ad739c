// The View Angle form: the lowest altitude shown by the Zenith display.
#include "textui/form_escape.h"
#include "textui/textui.h"

void ViewAngleMenu() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
