// Pop-up text windows over a saved piece of the screen.
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/console.h"
#include "textui/textui.h"

namespace {

constexpr int kWindowBackground = 7;  // light grey, with reversed sub-menus

// Reports on stderr, turns the cursor back on and ends the program. Callers therefore carry on
// only after a successful copy.
[[noreturn]] void WindowFailure(const char* message) {
    platform::StderrWrite(message);
    SetTextCursor(1);
    ExitProgram(-1);
}

}  // namespace

// Saves the screen under the window and its shadow, paints the shadow, then draws the frame with
// the hint on its bottom edge. It leaves the console window set to the frame's inside. The caller
// must pass the result to CloseMenuWindow.
MenuWindow OpenMenuWindow(int x1, int y1, int x2, int y2, const char* hint) {
    // The saved rectangle takes in the shadow: two columns left, one row below.
    MenuWindow window;
    window.left = x1 - 2;
    window.top = y1;
    window.right = x2;
    window.bottom = y2 + 1;
    // For the Planets window (9,5)-(55,22), the saved area is columns 7 to 55 and rows 5 to 23.
    // That is 49 by 19, or 931 cells.
    int width = window.right - window.left + 1;
    int height = window.bottom - window.top + 1;
    if (width > 0 && height > 0) window.cells.resize(static_cast<std::size_t>(width) * height);
    if (!platform::CopyCellsOut(window.left, window.top, window.right, window.bottom,
                                window.cells.data()))
        WindowFailure("\nError saving screen memory for menu window \n");

    // The black area is offset two columns left and one row down. The frame drawn next covers all
    // of it except the left two columns and the bottom row, which remain as the shadow.
    platform::SetWindow(x1 - 2, y1 + 1, x2 - 2, y2 + 1);
    platform::SetTextBackground(0);
    platform::ClearWindow();
    platform::SetWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);

    if (startOptions.reverseSubMenus == 1) {
        platform::SetTextBackground(kWindowBackground);
        platform::SetTextColour(menuParameters.menuBackground);
    } else {
        platform::SetTextBackground(menuParameters.menuBackground);
        platform::SetTextColour(15);
    }
    DrawSingleFrame(x1, y1, x2 - 1, y2);
    CenterText(x1 + 1, x2 - 2, hint, y2);

    platform::SetWindow(x1 + 1, y1 + 1, x2 - 2, y2 - 1);
    platform::ClearWindow();
    return window;
}

// Writes the saved cells back, which removes both frame and shadow. It then restores the menu
// colours and the full-screen window, and frees the buffer.
void CloseMenuWindow(MenuWindow& window) {
    if (!platform::CopyCellsIn(window.left, window.top, window.right, window.bottom,
                               window.cells.data()))
        WindowFailure("\nInternal error restoring menu window\n");
    platform::SetTextBackground(menuParameters.menuBackground);
    platform::SetTextColour(15);
    platform::SetWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
    window.cells.clear();
    window.cells.shrink_to_fit();
}
