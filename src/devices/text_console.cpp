// Text-console helpers of the text screens.
#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

// The start line given to hide the cursor; the saved end line is kept.
constexpr int kHiddenCursorStart = 0x20;

bool cursorShapeKnown = false;
int cursorStart = 0;
int cursorEnd = 0;

}  // namespace

void ClearTextScreen() { platform::ClearWindow(); }

void GotoTextXY(int column, int row) { platform::GotoXY(column, row); }

int KeyWaiting() { return platform::KeyInQueue(); }

void FlushKeys() {
    while (platform::KeyInQueue()) platform::ReadKey();
}

void SetTextCursor(int show) {
    // Read once, on the first call and before any hiding, so showing restores the shape the
    // console had then.
    if (!cursorShapeKnown) {
        platform::GetCursorShape(cursorStart, cursorEnd);
        cursorShapeKnown = true;
    }
    if (show)
        platform::SetCursorShape(cursorStart, cursorEnd);
    else
        platform::SetCursorShape(kHiddenCursorStart, cursorEnd);
}
