// Menu Save: the settings written to the settings file.
#include "textui/form_escape.h"
#include "textui/textui.h"

void MenuSaveItem() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
