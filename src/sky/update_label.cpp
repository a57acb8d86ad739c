// The update label on the graphics displays.
#include "devices/devices.h"
#include "sky/frames.h"
#include "time/clock_step.h"

void DrawUpdateLabel(UpdateMode mode, UpdateRate rate)
{
    DrawText(screenInfo.maxX / 2, screenInfo.maxY, UpdateLabel(mode, rate),
             {.horizontal = 1, .vertical = 0, .divisor = 2, .colour = 8});
}
