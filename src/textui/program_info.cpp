// The program-information window: a summary of the run.
#include "textui/form_escape.h"
#include "textui/textui.h"

void ShowProgramInfo() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
