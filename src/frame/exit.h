// The notice shown when the user leaves the program.
#pragma once

// Clears the text screen and prints the notice shown when the user leaves.
void ShowExitNotice();
