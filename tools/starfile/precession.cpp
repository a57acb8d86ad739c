/*
 * Converts a J2000 catalogue place to the mean equinox of 1980.0. The unit vector is first moved
 * by its proper motion over the years from J2000 to 1980.0, then rotated by ERFA's bias-precession
 * matrix and turned back into hours and degrees.
 */
#include "precession.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace starfile_tool {

EquatorialPlace ToEquinox1980(double raHours, double decDegrees, double pmRaMas,
                              double pmDecMas) {
    const double a = raHours * 15.0 * ERFA_DD2R;
    const double d = decDegrees * ERFA_DD2R;
    double p[3];
    eraS2c(a, d, p);

    // Proper motion as a displacement along the local east and north
    // directions: free of the 1/cos(dec) of the right-ascension rate.
    const double years = (kEquinox1980Jd - ERFA_DJ00) / ERFA_DJY;
    // years is about -20.0, so the motion is carried backward: 1000 mas/yr eastward shifts the
    // place by about -20 arcseconds.
    const double east = pmRaMas / 1000.0 * ERFA_DAS2R * years;
    const double north = pmDecMas / 1000.0 * ERFA_DAS2R * years;
    const double eastDir[3] = {-std::sin(a), std::cos(a), 0.0};
    const double northDir[3] = {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
    for (int i = 0; i < 3; ++i) p[i] += east * eastDir[i] + north * northDir[i];

    double rbp[3][3];
    eraPmat06(kEquinox1980Jd, 0.0, rbp);
    double q[3];
    eraRxp(rbp, p, q);
    double ra, dec;
    eraC2s(q, &ra, &dec);
    EquatorialPlace out;
    out.raHours = eraAnp(ra) * ERFA_DR2D / 15.0;
    // eraAnp returns a value in [0, 2π), but rounding in the conversion can still give 24.0, which
    // is wrapped to 0.
    if (out.raHours >= 24.0) out.raHours -= 24.0;
    out.decDegrees = dec * ERFA_DR2D;
    return out;
}

}  // namespace starfile_tool
