/*
 * Runs a setup form by visiting its fields in a loop. RunFormFields puts the cursor at each field
 * and hands the field to EditField, which picks the editor for the field's kind and returns the
 * key that ended the edit. WriteAt and YesNoText help the forms draw their text.
 */
#include "textui/setup_forms.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "textui/field_editors.h"

namespace {

int EditField(const FormField& field)
{
    switch (field.kind) {
    case FieldKind::Integer: {
        int key = EditInteger(*field.intTarget, field.width);
        // Applied after the editor returns, so an entry of -15 is stored as 15.
        if (field.absolute) *field.intTarget = std::abs(*field.intTarget);
        return key;
    }
    case FieldKind::Real: return EditReal(*field.realTarget, field.width);
    case FieldKind::YesNo: return EditYesNo(*field.intTarget);
    case FieldKind::Sign: return EditSign(*field.signTarget);
    }
    return platform::kKeyEsc;
}

}  // namespace

void RunFormFields(const FormField* fields, int count)
{
    // The index wraps from count-1 back to 0, and only Esc ends the loop; count must be at least 1
    // because it divides the index.
    for (int i = 0;; i = (i + 1) % count) {
        platform::GotoXY(fields[i].column, fields[i].row);
        if (EditField(fields[i]) == platform::kKeyEsc) return;
    }
}

void WriteAt(int column, int row, const char* format, ...)
{
    char text[128];
    va_list args;
    va_start(args, format);
    // Formatted text longer than 127 characters is cut to fit the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    platform::GotoXY(column, row);
    platform::ConsoleWrite(text);
}

const char* YesNoText(int flag) { return flag != 0 ? "Yes" : "No"; }
