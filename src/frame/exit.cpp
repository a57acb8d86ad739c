// The notice shown when the user leaves the menu.
#include "frame/exit.h"

#include "devices/devices.h"
#include "platform/console.h"
#include "platform/system.h"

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
