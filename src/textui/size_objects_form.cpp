// The selection of the two objects of the Object Sizes display.
#include "textui/form_escape.h"
#include "textui/textui.h"

void SizeObjectsMenu(int left, int right) {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
