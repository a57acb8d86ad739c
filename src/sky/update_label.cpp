// The update label on the graphics displays.
#include "devices/devices.h"
#include "sky/frames.h"
#include "time/clock_step.h"

void DrawUpdateLabel(UpdateMode mode, UpdateRate rate)
{
    DrawText(screenInfo.maxX / 2, screenInfo.maxY, UpdateLabel(mode, rate), 1, 0, 0, 0, 1, 2, 8);
}
