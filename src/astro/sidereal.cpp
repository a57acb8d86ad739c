/*
 * Converts between UT, Greenwich sidereal time, local sidereal time, hour angle and right
 * ascension in hours. GST grows linearly with the day number and the UT hour. The inverse
 * functions add whole turns to keep arguments positive before reducing.
 */
#include "astro/sidereal.h"

#include "astro/angles.h"

namespace {

// One turn added or taken off, as the formulas do (once, not a full reduction).
double WrapOnce24(double h)
{
    if (h < 0) return h + 24.0;
    if (h >= 24.0) return h - 24.0;
    return h;
}

}  // namespace

double GreenwichSiderealTime(double ut, DayNumber day)
{
    // Linear in the day number plus one sidereal hour per UT hour; a negative result is lifted by
    // one turn only.
    double gst = 0.0657098 * day - 17.3866 + 1.0 * ut;
    if (gst < 0) {
        gst += 24.0;
    } else if (gst >= 24.0) {
        gst = ReduceModulo(gst, 24.0);
    }
    return gst;
}

double LocalSiderealTime(double gst, double longitude)
{
    // Longitude is positive west, so 75 degrees west gives LST = GST - 5 hours.
    return WrapOnce24(gst - longitude / 15.0);
}

double HourAngle(double ra, double longitude, double ut, DayNumber day)
{
    double lst = LocalSiderealTime(GreenwichSiderealTime(ut, day), longitude);
    return HourAngleAtLst(lst, ra);
}

double HourAngleAtLst(double lst, double ra)
{
    return WrapOnce24(lst - ra);
}

double RaFromHourAngle(double hourAngle, double longitude, double ut, DayNumber day)
{
    double lst = LocalSiderealTime(GreenwichSiderealTime(ut, day), longitude);
    double ra = lst - hourAngle;
    ra = TakeTurnsWhileAtLeast(AddTurnsWhileNegative(ra, 24.0), 24.0);
    return ra;
}

double GstFromLst(double lst, double longitude)
{
    // Adding 48 keeps the sum positive for the usual ranges of lst and longitude before the
    // reduction.
    return ReduceModulo(lst + longitude / 15.0 + 48.0, 24.0);
}

double UtFromGst(double gst, DayNumber day)
{
    // The GST at 0h UT of the day, from the same linear formula.
    double t0 = ReduceModulo(0.0657098 * day - 17.3866 + 48.0, 24.0);
    // Scales sidereal hours to solar hours: 12 sidereal hours after t0 give 11.967 UT hours.
    return 0.99727 * ReduceModulo(gst - t0 + 48.0, 24.0);
}
