// Restore: the settings read back from the settings file.
#include "textui/form_escape.h"
#include "textui/textui.h"

void RestoreItem() {
    // Filled in by the settings work; until then the window closes on Esc.
    WaitForEscape();
}
