// The Location form: the observer's longitude, latitude and time zone.
#include "textui/form_escape.h"
#include "textui/textui.h"

void LocationMenu() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
