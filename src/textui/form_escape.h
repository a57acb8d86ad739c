// Inside the text UI: the wait of a window whose form is not filled in yet.
#pragma once

// Waits until Esc is pressed (or the left and right buttons together).
void WaitForEscape();
