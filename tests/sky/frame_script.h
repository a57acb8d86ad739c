// The stand-in PC driving a sky display frame by frame: at the end of each
// frame it calls the test's step (onFrame), which may inspect the screen and
// queue keys or mouse buttons (Click) for the next polls. Esc is typed after
// maxFrames frames so that a view always ends.
#pragma once

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "stand_in/stand_in_backend.h"

struct FrameScript : stand_in::Backend {
    FrameScript() {
        maxFrames = 50;
        wallClock = {1990, 1, 1, 6, 0, 0};
        shellStatus = -1;
    }
};
