/*
 * Converts UT day numbers to Julian dates in UT and TT and gives Delta T for a decimal year.
 * DeltaTSeconds picks a polynomial by year range up to 2005 and interpolates the tabled
 * observations from 2005 to 2025. From 2025 to 2100 it follows a parabola joining the long-term
 * curve, and it uses that curve outside these spans. PreciseTimeOf turns the day number into a
 * decimal year to look up Delta T.
 */
#include "astro/precise_time.h"

namespace {

// Observed TT - UT1 (seconds) on January 1 of 2005, 2010, 2015, 2020, 2025.
constexpr double kObserved[] = {64.69, 66.07, 67.64, 69.36, 69.14};
constexpr double kObservedFirstYear = 2005.0;
constexpr double kObservedStep = 5.0;
// Five observations, so the last falls in 2005 + 5 x 4 = 2025.
constexpr int kObservedCount = sizeof kObserved / sizeof kObserved[0];

// Parabola in centuries from 1820: -20 s in 1820 and -20 + 32 x 2.8^2 = 230.88 s in 2100.
double LongTerm(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaTSeconds(double y) {
    if (y < 1900.0) {
        return LongTerm(y);
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < kObservedFirstYear) {
        const double t = y - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    // The interpolated table ends here, 2025; years before 2005 were handled by the polynomials.
    const double lastObserved = kObservedFirstYear + kObservedStep * (kObservedCount - 1);
    if (y < lastObserved) {
        // Linear interpolation between neighbours: 2012.5 gives x = 1.5, i = 1, 66.07 + 0.5 x
        // (67.64 - 66.07) = 66.855 s.
        const double x = (y - kObservedFirstYear) / kObservedStep;
        const int i = static_cast<int>(x);
        return kObserved[i] + (x - i) * (kObserved[i + 1] - kObserved[i]);
    }
    // After the last observation: a parabola, flat where the observations
    // end (as Delta T has been lately), that meets the long-term curve in 2100.
    constexpr double kJoinYear = 2100.0;
    if (y >= kJoinYear) return LongTerm(y);
    const double a = kObserved[kObservedCount - 1];
    const double span = kJoinYear - lastObserved;
    const double s = y - lastObserved;
    // Equals the last observation at s = 0 with zero slope, and reaches LongTerm(2100) at s = span
    // = 75 years.
    return a + (LongTerm(kJoinYear) - a) * (s * s) / (span * span);
}

PreciseTime PreciseTimeOf(DayNumber day) {
    PreciseTime t;
    t.ut = kDayNumberEpochJd + day;
    // JD 2451544.5 is 0h UT on 2000 January 1, so the year is 2000 plus days over the mean
    // Gregorian year.
    const double year = 2000.0 + (t.ut - 2451544.5) / 365.2425;
    // Delta T in seconds becomes a fraction of a day.
    t.tt = t.ut + DeltaTSeconds(year) / 86400.0;
    return t;
}
