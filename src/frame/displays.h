// The displays of the main menu, one function per choice, and the dispatch
// from a menu choice to them. Each returns when the user leaves its display;
// graphics displays start graphics themselves and close them again.
#pragma once

void RunHelpChoice();            // 0
void RunHorizonChoice();         // 1
void RunZenithChoice();          // 2
void RunSkyMapChoice();          // 3
void RunOrbitTopChoice();        // 4
void RunOrbitEdgeChoice();       // 5
void RunSizeChoice();            // 6
void RunDistancesChoice();       // 7
void RunRiseSetChoice();         // 8
void RunPositionsChoice();       // 9

// Runs the display of choice 0..9; any other value does nothing.
void RunDisplayChoice(int choice);

// Before each sky view: a start of graphics with a dot drawn in the stroked
// font and a second start, leaving graphics open for the view.
void SkyViewPrelude();
