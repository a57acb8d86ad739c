/*
 * Routes acos, asin, sqrt and log10 arguments outside their domain, and log10 of zero, through
 * MathErrorHandler before a result is returned. Raise packs the library's own result into a
 * MathError, lets the handler rewrite it, and returns what the record then holds. The handler
 * quietly clamps arccosine arguments beyond -1..1 and passes every other error to the report set
 * by SetMathErrorReport.
 */
#include "astro/math_errors.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

MathErrorReport installedReport = nullptr;

double Raise(MathErrorKind kind, const char* function, double argument, double libraryResult)
{
    MathError error{kind, function, argument, libraryResult};
    MathErrorHandler(error);
    return error.result;
}

}  // namespace

int MathErrorHandler(MathError& error)
{
    const bool acos = std::strcmp(error.function, "acos") == 0;
    if (acos && error.argument <= -1.0) {
        error.result = std::numbers::pi;
        return 1;
    }
    if (acos && error.argument > 1.0) {
        error.result = 0.0;
        return 1;
    }
    // The program installs its screen report at start-up; with none the
    // result flows on as the library gave it.
    if (installedReport) installedReport(error);
    return 0;
}

void SetMathErrorReport(MathErrorReport report) { installedReport = report; }

double CheckedAcos(double x)
{
    if (x < -1.0 || x > 1.0) return Raise(MathErrorKind::Domain, "acos", x, std::acos(x));
    return std::acos(x);
}

double CheckedAsin(double x)
{
    if (x < -1.0 || x > 1.0) return Raise(MathErrorKind::Domain, "asin", x, std::asin(x));
    return std::asin(x);
}

double CheckedSqrt(double x)
{
    if (x < 0.0) return Raise(MathErrorKind::Domain, "sqrt", x, std::sqrt(x));
    return std::sqrt(x);
}

double CheckedLog10(double x)
{
    if (x < 0.0) return Raise(MathErrorKind::Domain, "log10", x, std::log10(x));
    // Zero is reported as a singularity with -infinity as its result, not as a domain error.
    if (x == 0.0) return Raise(MathErrorKind::Singularity, "log10", x, -HUGE_VAL);
    return std::log10(x);
}
