// The help pages of the main menu: the mouse button notation, then the keys
// and mouse buttons of each graphics display.
#pragma once

// Shows the seven pages one after the other on the text screen. Esc or the
// left and right buttons together leave at once; any other key or button
// turns the page, and after the last page returns.
void ShowHelpPages();
