// The Map Bounds form: the Sky Map's centre and width.
#include "textui/form_escape.h"
#include "textui/textui.h"

void MapBoundsMenu() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
