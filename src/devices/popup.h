// Pop-up graphics windows: a rectangle framed with double-line box characters
// drawn over a graphics display for a dialog or an information panel. The
// screen under it is saved when it opens and put back when it closes, so the
// display underneath need not be redrawn. While it is open, drawing is
// relative to its top-left corner and clipped to it. One pop-up at a time.
#pragma once

// Opens a pop-up over the rectangle (x, y)-(x + width, y + height), corners
// included: saves the screen there, makes the rectangle the viewport (clipping
// on), clears it and draws the frame in the colour. cellHeight and cellWidth
// are the size of a frame character; with cellWidth 0 they are measured (the
// bitmap font's "A"). Returns 0 with the pop-up's viewport current, or -1
// when there is no memory for the saved picture (nothing is drawn then).
int OpenPopup(int x, int y, int width, int height, int cellHeight, int cellWidth, int colour);

// Puts the saved picture back at the pop-up's place and makes the viewport of
// before the pop-up current again (clipping on). Does nothing when no pop-up
// is open.
void ClosePopup();

// Makes the viewport of before the pop-up current (clipping on), to draw on
// the display while the pop-up stays open.
void SelectScreenViewport();
// Makes the pop-up's viewport current again.
void SelectPopupViewport();
