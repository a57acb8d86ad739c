// The text user interface: the main menu with its setup bar, the building
// blocks of every text screen (centred text, frames, pop-up windows over a
// saved background), and the setup forms run inside those windows.
//
// Columns and rows are 1-based and relative to the current text window.
#pragma once

#include <vector>

#include "platform/console.h"

// ------------------------------------------------------------- main menu --

// Result of the main menu: -1 leave the program, 0..9 the display chosen.
using MenuChoice = int;

// Shows the main menu and runs the setup bar until the user picks a display
// (0..9) or leaves (-1). Ends with the screen cleared to black.
MenuChoice RunMainMenu();
// Draws the whole menu screen, labels refreshed from the settings.
void DrawMenuScreen();
// Draws setup item 0..9 in white, blinking when blink is non-zero.
void DrawSetupItem(int index, int blink);
// Writes the hint of setup item 0..9 on row 20.
void ShowSetupHint(int index);

// The label of setup item 0..9 as it stands (labels 4, 5 and 6 show a value).
const char* SetupItemLabel(int index);
// The setup item highlighted in the menu (-1 none).
int SelectedSetupItem();

// ------------------------------------------------------- building blocks --

// Writes text on the row, starting at the column
// integer part of ((left + right) / 2 - (length / 2 - 0.5) + 1),
// the divisions being integer divisions.
void CenterText(int left, int right, const char* text, int row);
// The column CenterText starts at.
int CenterTextColumn(int left, int right, const char* text);

// Double-line frame; its bottom line has the junctions of the setup bar
// (every 16th cell from x1).
void DrawDoubleFrame(int x1, int y1, int x2, int y2);
void DrawSingleFrame(int x1, int y1, int x2, int y2);
// A separator line of the setup bar on row (junction at every 16th cell from
// x1) and, on the next row, the sides and the single-line item dividers.
void DrawSetupBar(int row, int x1, int x2, int junction);

// The saved background of one pop-up window: the rectangle (absolute
// columns and rows, inclusive) and its cells row by row.
struct MenuWindow {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<platform::Cell> cells;
};

// Saves the screen under a window of columns x1..x2 and rows y1..y2 with its
// shadow, draws the frame with the hint on its bottom line, and confines the
// output to the cleared interior. Ends the program when the screen cannot be
// saved.
MenuWindow OpenMenuWindow(int x1, int y1, int x2, int y2, const char* hint);
// Puts the screen back, restores the menu colours and the whole-screen
// window, and releases the saved cells.
void CloseMenuWindow(MenuWindow& window);

// ---------------------------------------------------------- setup forms --
// Each runs inside the window the menu opened for it; left and right are the
// screen columns of that window, for the forms that centre a title.

void TimeMenu(int left, int right);
void StarsMenu();
void PlanetsMenu(int left, int right);
void LocationMenu();
void ViewAngleMenu();
void MapBoundsMenu();
// The two objects of the Object Sizes display (key '6').
void SizeObjectsMenu(int left, int right);
// The program-information window (key 'I').
void ShowProgramInfo();
