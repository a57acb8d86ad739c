/*
 * Computes rise and set times from the semi-diurnal arc for a fixed point, converting the local
 * sidereal times of the crossings to UT.
 */
#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/math_errors.h"
#include "astro/sidereal.h"

void RiseSetTimes(double ra, double dec, const Observer& observer, DayNumber day, double& rise,
                  double& set)
{
    // cos H0 = -tan(latitude) tan(dec); a value above 1 means the point never reaches altitude 0,
    // below -1 that it never drops to it.
    const double c = -std::tan(observer.latitude * kDegToRad) * std::tan(dec * kDegToRad);
    if (c > 1.0) {
        rise = set = kNeverRises;
        return;
    }
    if (c < -1.0) {
        rise = set = kNeverSets;
        return;
    }
    // The arc's half-width in degrees divided by 15 gives hours of hour angle.
    const double h = CheckedAcos(c) * kRadToDeg / 15.0;
    // 24 is added so the value passed to the reduction starts positive.
    const double lstRise = ReduceModulo(24.0 + ra - h, 24.0);
    const double lstSet = ReduceModulo(ra + h, 24.0);
    rise = UtFromGst(GstFromLst(lstRise, observer.longitude), day);
    set = UtFromGst(GstFromLst(lstSet, observer.longitude), day);
}
