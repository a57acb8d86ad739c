// Checked mathematical functions and the handler of their errors.
//
// The engine calls its inverse trigonometric, square-root and logarithm
// functions through the Checked... wrappers below. An argument outside the
// function's domain goes to MathErrorHandler: an arccosine argument just
// outside -1..1 (rounding, for instance for an object on the meridian) is
// repaired quietly; any other error is reported on the text screen with a
// wait for a key, and the computation goes on with the library's result
// (NaN, or -infinity for the logarithm of 0).
#pragma once

enum class MathErrorKind { Domain, Singularity };

struct MathError {
    MathErrorKind kind = MathErrorKind::Domain;
    const char* function = "";  // "acos", "asin", "sqrt", "log10"
    double argument = 0.0;      // the first argument
    double result = 0.0;        // the library's result; the handler may replace it
};

// Decides on one error: returns 1 when handled (the caller uses error.result,
// quietly), 0 when not handled (the caller uses the library's result). An
// unhandled error has been reported first.
int MathErrorHandler(MathError& error);

// How an unhandled error is reported. The program installs its screen report
// (frame/math_error_report.h) at start-up; tests install their own; nullptr
// reports nothing.
using MathErrorReport = void (*)(const MathError& error);
void SetMathErrorReport(MathErrorReport report);

// The library functions with their domain checked (arguments and results in
// radians where angles).
double CheckedAcos(double x);
double CheckedAsin(double x);
double CheckedSqrt(double x);
double CheckedLog10(double x);
