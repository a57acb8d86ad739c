#include "astro/angles.h"

#include <cmath>

#include "astro/math_errors.h"

double ReduceModulo(double v, double m)
{
    if (!(v > m)) return v;
    // Repeated subtraction of a whole modulus is exact, and so is fmod: the
    // same result in constant time. A remainder of 0 means the loop stopped at m.
    double r = std::fmod(v, m);
    return r == 0.0 ? m : r;
}

double AddTurnsWhileNegative(double v, double m)
{
    if (!std::isfinite(v)) return v;
    // Adding m to a value at least m below zero is exact, and so is fmod.
    if (v < -2.0 * m) v = std::fmod(v, m);
    while (v < 0) v += m;
    return v;
}

double TakeTurnsWhileAtLeast(double v, double m)
{
    if (!std::isfinite(v)) return v;
    if (v > 2.0 * m) v = std::fmod(v, m);
    while (v >= m) v -= m;
    return v;
}

void PolarToRect(double angle, double radius, double& x, double& y)
{
    x = radius * std::cos(angle * kDegToRad);
    y = radius * std::sin(angle * kDegToRad);
}

void RectToPolar(double x, double y, double& radius, double& angle)
{
    radius = CheckedSqrt(x * x + y * y);
    angle = radius == 0.0 ? 0.0 : CheckedAcos(x / radius) * kRadToDeg;
}
