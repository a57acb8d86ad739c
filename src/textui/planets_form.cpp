// The Planets form: which bodies and comets are shown.
#include "textui/form_escape.h"
#include "textui/textui.h"

void PlanetsMenu(int left, int right) {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
