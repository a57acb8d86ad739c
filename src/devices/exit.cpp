// The program's way to end with a status.
#include "devices/devices.h"
#include "platform/system.h"

void ExitProgram(int code) {
    if (code != 0) Beep(5);
    platform::ExitProcess(code);
}
