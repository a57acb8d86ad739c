// The interrupt key (Ctrl-C, Ctrl-Break): a message on the text screen, then
// the end of the program, from whatever state it was in.
#include "devices/devices.h"
#include "frame/program.h"
#include "frame/records.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/system.h"
#include "textui/textui.h"

namespace {

constexpr const char* kBreakMessage = "Ctrl-Break Terminated Program at Your Request.";
constexpr int kBlinkingLightRed = 140;
constexpr int kLightRed = 12;
constexpr int kFirstBreakWaitMs = 3000;

}  // namespace

void OnCtrlBreak() {
    ++programState.breakCount;
    // Starting and closing graphics leaves the text mode whatever was shown.
    StartGraphics(startOptions.forcedGraphicsMode);
    CloseGraphics();
    SetTextCursor(0);
    platform::SetWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
    platform::SetTextBackground(0);
    platform::SetTextColour(kBlinkingLightRed);
    platform::ClearWindow();
    CenterText(1, 80, kBreakMessage, 12);
    // A second interrupt key during this wait enters the handler again,
    // which then ends the program without waiting.
    if (programState.breakCount == 1) platform::SleepMs(kFirstBreakWaitMs);
    platform::SetTextColour(kLightRed);
    CenterText(1, 80, kBreakMessage, 12);
    platform::GotoXY(1, 23);
    platform::AbortOnBreak();
}
