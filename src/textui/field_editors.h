// Line editors for one field of a setup form. The form places the text
// cursor on the field's first character and calls the editor; the editor
// echoes what is typed, stores the value when the user commits it and
// returns the key that ended the edit (Tab, Enter or Esc).
#pragma once

// Waits for a key or mouse button: the left button gives Tab, the right
// Enter, both together Esc; everything else is returned as it is.
int ReadEditKey();

// Digits (at most width characters) with a leading sign. The first character
// typed blanks the old value. Tab ends the edit only while nothing is typed;
// Enter and Esc store what was typed (a lone sign gives 0).
int EditInteger(int& field, int width);

// As EditInteger, with one decimal point as well (a lone sign or point
// gives 0.0).
int EditReal(double& field, int width);

// 'Y' or 'N' writes "Yes" or "No " over the shown value; Backspace takes it
// back. Enter, Tab and Esc end the edit and store the answer, if any.
int EditYesNo(int& field);

// As EditYesNo with '+' and '-'.
int EditSign(char& field);
