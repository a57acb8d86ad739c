// A small program on the window backend for trying it by hand: a blue text
// screen with a double frame; keys are echoed as codes, b beeps, Tab opens a
// graphics screen and back, Esc ends with status 0.
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    std::string error;
    auto backend = platform::OpenSdlBackend(error);
    if (!backend) {
        std::fprintf(stderr, "window_demo: %s\n", error.c_str());
        return 1;
    }
    platform::InstallBackend(backend.get());
    using namespace platform;
    SetTextMode();
    SetTextBackground(1);
    SetTextColour(15);
    ClearScreen();
    GotoXY(2, 1);
    ConsolePutChar(0xC9);
    for (int i = 0; i < 76; ++i) ConsolePutChar(0xCD);
    ConsolePutChar(0xBB);
    GotoXY(10, 5);
    SetTextColour(143);
    ConsoleWrite("blinking");
    SetTextColour(15);
    MouseReset();
    MouseShowCursor();
    for (;;) {
        int key = ReadKey();
        GotoXY(10, 10);
        ConsolePrintf("key %3d  ", key);
        if (key == 27) ExitProcess(0);
        if (key == 'b') {
            SpeakerTone(1046);
            Delay(200);
            SpeakerOff();
        }
        if (key == 9) {
            OpenGraphics(kVga, kVgaHi);
            SetColour(14);
            Circle(320, 240, 100);
            OutTextXY(10, 10, "press a key");
            ReadKey();
            CloseGraphics();
            SetTextBackground(1);
            ClearScreen();
        }
    }
}
