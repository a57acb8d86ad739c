/*
 * Turns SDL key presses and text input into what the PC keyboard would have sent. TranslateKeyDown
 * checks, in order, the window shortcuts, Break, the named keys, F1..F10, keypad digits and
 * Ctrl+letter, and returns None for anything else; that key's character then comes from the text
 * input event. TextToCp437 maps the text of that event to code page 437 bytes.
 */
#include "platform/sdl/key_translate.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/sdl/cp437.h"

namespace platform::sdl {

namespace {

KeyAction Code(int code) { return {KeyActionKind::Code, code}; }
KeyAction Extended(int scan) { return {KeyActionKind::Extended, scan}; }

}  // namespace

KeyAction TranslateKeyDown(SDL_Keycode key, Uint16 modifiers, bool repeat) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;

    // Alt+Enter is tested before the plain Enter case, so it never reaches the program. A held
    // key's repeats give None, so the toggle happens once per press.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt)
        return repeat ? KeyAction{} : KeyAction{KeyActionKind::ToggleFullscreen, 0};
    if (key == SDLK_F12) return repeat ? KeyAction{} : KeyAction{KeyActionKind::TogglePacing, 0};
    // Tested before the Ctrl+letter rule, so Ctrl+C gives Break rather than code 3.
    if (ctrl && (key == SDLK_c || key == SDLK_PAUSE || key == SDLK_CANCEL))
        return {KeyActionKind::Break, 0};

    switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return Code(kKeyEnter);
    case SDLK_ESCAPE: return Code(kKeyEsc);
    case SDLK_BACKSPACE: return Code(kKeyBackspace);
    case SDLK_TAB: return Code(kKeyTab);
    case SDLK_UP: return Extended(kScanUp);
    case SDLK_DOWN: return Extended(kScanDown);
    case SDLK_LEFT: return Extended(kScanLeft);
    case SDLK_RIGHT: return Extended(kScanRight);
    case SDLK_HOME: return Extended(kScanHome);
    case SDLK_END: return Extended(kScanEnd);
    case SDLK_PAGEUP: return Extended(kScanPgUp);
    case SDLK_PAGEDOWN: return Extended(kScanPgDn);
    case SDLK_INSERT: return Extended(kScanIns);
    case SDLK_DELETE: return Extended(kScanDel);
    default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return Extended(kScanF1 + (key - SDLK_F1));

    // Keypad digits are digits. With Num Lock on the digit also arrives as
    // text input, so it is taken from there.
    if (!numLock) {
        if (key == SDLK_KP_0) return Code('0');
        // With Num Lock off no text input follows, so the digit is made here: KP_7 gives '1' + 6 =
        // '7'.
        if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Code('1' + (key - SDLK_KP_1));
    }
    // Ctrl+A gives 1 and Ctrl+Z gives 26. Alt is excluded so that Ctrl+Alt combinations produce
    // nothing.
    if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) return Code(key - SDLK_a + 1);
    return {};
}

int TextToCp437(const char* utf8, int* out, int capacity) {
    const std::string text = utf8;
    int count = 0;
    // Stops when out is full. A character with no code page 437 byte is dropped and not counted.
    for (std::size_t pos = 0; pos < text.size() && count < capacity;) {
        int byte = UnicodeToCp437(NextUtf8(text, pos));
        if (byte >= 0) out[count++] = byte;
    }
    return count;
}

}  // namespace platform::sdl
