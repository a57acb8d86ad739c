// From SDL key events to what the PC keyboard would have produced.
#pragma once

#include <SDL.h>

namespace platform::sdl {

enum class KeyActionKind {
    None,              // nothing (or the character arrives as text input)
    Code,              // a one-byte key code
    Extended,          // 0 followed by a scan code
    Break,             // Ctrl+C, Ctrl+Break
    ToggleFullscreen,  // Alt+Enter
    TogglePacing,      // F12
};

struct KeyAction {
    KeyActionKind kind = KeyActionKind::None;
    int code = 0;
};

// A key press. Printable characters are not produced here: they come from
// the text input event that follows the press (see TextToCp437).
KeyAction TranslateKeyDown(SDL_Keycode key, Uint16 modifiers, bool repeat);

// The code page 437 bytes of a text input event, written to out (at most
// capacity); characters the code page lacks are dropped. Returns the count.
int TextToCp437(const char* utf8, int* out, int capacity);

}  // namespace platform::sdl
