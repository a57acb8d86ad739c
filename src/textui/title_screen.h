// The graphics title screen of start-up: a random star field, the layered
// product name, a ball crossing the screen, the status lines and the version.
// The catalogue loader then adds its progress lines below; graphics stay open.
#pragma once

// Draws the title screen on the graphics screen already started, then pauses
// 2 seconds unless quickStart is non-zero. Seeds the C library's random
// generator from the wall clock (it stays seeded for the rest of the run).
void ShowTitleScreen(int quickStart);

// Seeds the random generator from the wall clock, then plots count pixels at
// (rand() mod maxX, rand() mod maxY), x drawn first, in the colours 15, 7, 8
// in turn.
void DrawStarField(int count);
