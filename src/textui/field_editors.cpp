/*
 * Reads one field of a setup form key by key. ReadEditKey turns mouse buttons into Tab, Enter and
 * Esc. The numeric editors gather accepted characters in a TypedText buffer and parse it once the
 * edit ends. The Yes/No and sign editors share EditChoice, which writes an answer's echo over the
 * shown value and stores it only on a closing key.
 */
#include "textui/field_editors.h"

#include <cstdlib>

#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

using platform::kKeyBackspace;
using platform::kKeyEnter;
using platform::kKeyEsc;
using platform::kKeyTab;

// Any wider field is cut to this width, so the typed text and its terminator always fit the
// buffer.
constexpr int kMaxWidth = 15;

// The characters typed into a numeric field.
struct TypedText {
    char text[kMaxWidth + 1] = {};
    int count = 0;
};

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// Echoes an accepted character; the first one blanks the old value.
void Append(TypedText& typed, int key, int width)
{
    // Writes width blanks and then backs up over them, so the old value vanishes and the cursor is
    // back at the field's first character.
    if (typed.count == 0) {
        for (int i = 0; i < width; ++i) platform::ConsolePutChar(' ');
        for (int i = 0; i < width; ++i) platform::ConsolePutChar('\b');
    }
    platform::ConsolePutChar(key);
    typed.text[typed.count++] = static_cast<char>(key);
    typed.text[typed.count] = '\0';
}

// Callers call this only while count is above zero; backspace, blank, backspace erases the echoed
// character on screen.
void RemoveLast(TypedText& typed)
{
    typed.text[--typed.count] = '\0';
    platform::ConsoleWrite("\b \b");
}

bool EndsNumericEdit(int key, const TypedText& typed)
{
    // Once anything is typed, Tab is ignored, so only Enter or Esc can end an edit that has
    // started.
    return key == kKeyEnter || key == kKeyEsc || (key == kKeyTab && typed.count == 0);
}

// The Yes/No and sign editors: one answer written over the shown value.
template <typename T>
int EditChoice(T& field, int (*answer)(int key, T& pending, const char*& echo))
{
    bool answered = false;
    T pending = field;
    int written = 0;
    for (;;) {
        int key = ReadEditKey();
        const char* echo = nullptr;
        if (!answered && answer(key, pending, echo)) {
            platform::ConsoleWrite(echo);
            // Counts the echo so that Backspace erases exactly that many characters: three for
            // "Yes" and for "No ".
            written = 0;
            while (echo[written] != '\0') ++written;
            answered = true;
        }
        // Once an answer shows, further answer keys are ignored until Backspace blanks it out and
        // frees the field for a new one.
        if (key == kKeyBackspace && answered) {
            answered = false;
            for (int i = 0; i < written; ++i) platform::ConsolePutChar('\b');
            for (int i = 0; i < written; ++i) platform::ConsolePutChar(' ');
            for (int i = 0; i < written; ++i) platform::ConsolePutChar('\b');
        }
        if (key == kKeyEnter || key == kKeyTab || key == kKeyEsc) {
            // The field changes only if an answer is showing when the edit ends, and Esc stores it
            // just as Enter does.
            if (answered) field = pending;
            return key;
        }
    }
}

int YesNoAnswer(int key, int& pending, const char*& echo)
{
    if (key == 'Y' || key == 'y') {
        pending = 1;
        echo = "Yes";
        return 1;
    }
    if (key == 'N' || key == 'n') {
        pending = 0;
        echo = "No ";
        return 1;
    }
    return 0;
}

int SignAnswer(int key, char& pending, const char*& echo)
{
    if (key == '-') {
        pending = '-';
        echo = "-";
        return 1;
    }
    if (key == '+') {
        pending = '+';
        echo = "+";
        return 1;
    }
    return 0;
}

}  // namespace

int ReadEditKey()
{
    int key = WaitKeyOrMouse();
    switch (key) {
    case kLeftButton: return kKeyTab;
    case kRightButton: return kKeyEnter;
    case kLeftButton + kRightButton: return kKeyEsc;
    default: return key;
    }
}

int EditInteger(int& field, int width)
{
    if (width > kMaxWidth) width = kMaxWidth;
    TypedText typed;
    int key;
    do {
        key = ReadEditKey();
        bool sign = key == '+' || key == '-';
        // A sign is taken only as the first character and fills one of the width places: with
        // width 3, "-12" or "123" fits.
        if ((typed.count < width && IsDigit(key)) || (sign && typed.count == 0)) {
            Append(typed, key, width);
        }
        if (key == kKeyBackspace && typed.count > 0) {
            RemoveLast(typed);
        }
    } while (!EndsNumericEdit(key, typed));
    if (typed.count > 0 && key != kKeyTab) {
        // strtol stops at the first non-digit, so a lone sign stores 0.
        field = static_cast<int>(std::strtol(typed.text, nullptr, 10));
    }
    return key;
}

int EditReal(double& field, int width)
{
    if (width > kMaxWidth) width = kMaxWidth;
    TypedText typed;
    int point = -1;  // index of the point typed, -1 while none
    int key;
    do {
        key = ReadEditKey();
        bool sign = key == '+' || key == '-';
        bool accepted = (typed.count < width && IsDigit(key)) || (sign && typed.count == 0) ||
                        (typed.count < width && key == '.' && point < 0);
        if (accepted) {
            if (key == '.') point = typed.count;
            Append(typed, key, width);
        }
        if (key == kKeyBackspace && typed.count > 0) {
            // With "1.5" the point is at 1: removing '5' leaves it, and removing '.' resets it so
            // another point can be typed.
            if (typed.count - 1 == point) point = -1;  // the point itself goes
            RemoveLast(typed);
        }
    } while (!EndsNumericEdit(key, typed));
    if (typed.count > 0 && key != kKeyTab) {
        field = std::strtod(typed.text, nullptr);
    }
    return key;
}

int EditYesNo(int& field) { return EditChoice<int>(field, YesNoAnswer); }

int EditSign(char& field) { return EditChoice<char>(field, SignAnswer); }
