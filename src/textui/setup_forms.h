// What the setup forms share: a form is a list of fields, each edited in turn
// with its editor until one of them ends with Esc. The forms themselves
// (TimeMenu, StarsMenu, ...) are declared in textui.h.
#pragma once

#include "textui/textui.h"

enum class FieldKind { Integer, Real, YesNo, Sign };

struct FormField {
    FieldKind kind;
    int column, row;          // window position of the field's first character
    int width;                // Integer and Real
    int* intTarget;           // Integer and YesNo
    double* realTarget;       // Real
    char* signTarget;         // Sign
    bool absolute;            // Integer: replaced by its absolute value once edited
};

inline FormField IntegerField(int column, int row, int width, int& target, bool absolute = false)
{
    return {FieldKind::Integer, column, row, width, &target, nullptr, nullptr, absolute};
}
inline FormField RealField(int column, int row, int width, double& target)
{
    return {FieldKind::Real, column, row, width, nullptr, &target, nullptr, false};
}
inline FormField YesNoField(int column, int row, int& target)
{
    return {FieldKind::YesNo, column, row, 0, &target, nullptr, nullptr, false};
}
inline FormField SignField(int column, int row, char& target)
{
    return {FieldKind::Sign, column, row, 0, nullptr, nullptr, &target, false};
}

// Edits the fields in order, wrapping from the last to the first, until an
// editor returns Esc (Enter and Tab both move on).
void RunFormFields(const FormField* fields, int count);

template <int N>
void RunFormFields(const FormField (&fields)[N])
{
    RunFormFields(fields, N);
}

// Writes formatted text at a window position.
void WriteAt(int column, int row, const char* format, ...) __attribute__((format(printf, 3, 4)));

// A flag as the forms show it: "Yes" when set, else "No".
const char* YesNoText(int flag);
