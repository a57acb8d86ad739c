// The program's report of a maths error on the screen: the message and a
// wait for a key. Installed into the astronomy core at start-up.
#pragma once

#include "astro/math_errors.h"

void ShowMathErrorMessage(const MathError& error);
