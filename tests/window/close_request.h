// The window manager's close button, without a window manager.
#pragma once

#include <string>

namespace window_test {

// Sends the window (decimal X id) the WM_DELETE_WINDOW message a window
// manager sends when its close button is pressed. False when it cannot.
bool PressCloseButton(const std::string& display, const std::string& windowId);

}  // namespace window_test
