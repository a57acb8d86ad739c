// The program's own ways to end: the exit status, and the notice shown when
// the user leaves the menu.
#include "frame/program.h"

#include "devices/devices.h"
#include "platform/console.h"
#include "platform/system.h"

void ExitProgram(int code) {
    if (code != 0) Beep(5);
    platform::ExitProcess(code);
}

void ShowExitNotice() {
    ClearTextScreen();
    platform::StdoutWrite(
        "VELARA Planetarium Simulator\n"
        "\n"
        "Thank you for watching the sky with VELARA.\n"
        "Your settings are kept only when saved with Menu Save.\n"
        "Clear skies!\n"
        "\n");
}
