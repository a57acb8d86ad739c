// The Stars form: stars shown, enlarged, and the three magnitude cutoffs.
#include "textui/form_escape.h"
#include "textui/textui.h"

void StarsMenu() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
