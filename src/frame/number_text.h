// Decimal text to numbers, as the settings file and the command line read
// them: leading blanks and an optional sign, then digits; reading stops at
// the first character that does not fit, and text that is no number reads
// as 0.
#pragma once

// Whole number, clamped to the 16-bit range (-32768..32767) of the settings
// fields instead of wrapping.
int ReadIntText(const char* text);

// Real number in plain decimal notation (digits, point, exponent). Words such
// as "inf" or "nan" and hexadecimal forms are no numbers here and read as 0.0.
double ReadRealText(const char* text);
