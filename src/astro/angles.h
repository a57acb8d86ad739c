// Angle helpers and the constants of the fixed epoch 1980 January 0.0.
#pragma once

constexpr double kDegToRad = 0.017453292519943295;  // pi / 180
constexpr double kRadToDeg = 57.29577951308232;     // 180 / pi
// Obliquity of the ecliptic of the epoch (degrees).
constexpr double kObliquityOfEcliptic = 23.441884;
constexpr double kObliquityRad = 0.40913805867057845;

// While v > m, subtract m: the result is at most m. A value of m stays m, and
// a value at most m (negative values included) is returned unchanged; callers
// that can meet negative values add a multiple of m first.
//   given:    v   value (degrees or hours)
//             m   modulus, a whole number (360 or 24)
//   returned: the reduced value, in (v - k m) for the least k with result <= m
double ReduceModulo(double v, double m);

// While v < 0, add m; while v >= m (when asked), subtract m. The result is the
// one those loops give, found in a bounded number of steps: a value many turns
// out is first brought within one turn (exactly, by fmod), and a value that is
// not finite is returned unchanged instead of looping for ever.
//   given:    v   value (degrees or hours)
//             m   modulus, a whole number (360 or 24)
//   returned: v plus or minus whole turns
double AddTurnsWhileNegative(double v, double m);
double TakeTurnsWhileAtLeast(double v, double m);

// Polar to rectangular coordinates.
//   given:    angle    degrees
//             radius   any unit
//   returned: x = radius cos angle, y = radius sin angle (unit of radius)
void PolarToRect(double angle, double radius, double& x, double& y);

// Rectangular to polar coordinates; the angle ignores the sign of y.
//   given:    x, y     any unit
//   returned: radius   sqrt(x^2 + y^2)
//             angle    degrees, 0..180 (arccos of x / radius); 0 at the origin
void RectToPolar(double x, double y, double& radius, double& angle);
