// The screen report of a maths error: the message, a wait for a key.

#include "frame/math_error_report.h"
#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"

void ShowMathErrorMessage(const MathError&)
{
    platform::GotoXY(1, 10);
    platform::StdoutWrite("\n VELARA has encountered an internal Math error.\n");
    platform::StdoutWrite(" If problem is reproducable, please send me the details.\n");
    platform::StdoutWrite("\n\nPress a key\n");
    platform::ReadKey();
    SetTextCursor(1);
}
