// Conversion of a computed screen coordinate to the 16-bit integer the
// displays store (inside the sky module only).
#pragma once

#include <cmath>

// Truncates toward zero. Values beyond the 16-bit range (a far comet in a
// zoomed-in orbit view) and NaN are pinned to the range's ends, off any
// screen, instead of wrapping around onto it.
inline int ToScreenPoint(double v) {
    if (!(v > -32768.0)) return -32768;
    if (v >= 32767.0) return 32767;
    return static_cast<int>(v);
}
