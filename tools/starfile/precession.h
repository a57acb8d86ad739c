// Star places referred to the mean equator and equinox of 1980 January 0.0
// (the program's fixed reference), from J2000 catalogue places.
#pragma once

namespace starfile_tool {

// Julian date of 1980 January 0.0 (1979 December 31, 0:00), taken as TT.
constexpr double kEquinox1980Jd = 2444238.5;

struct EquatorialPlace {
    double raHours = 0;     // 0 <= ra < 24
    double decDegrees = 0;  // -90..90
};

// J2000 place at epoch J2000 -> place at epoch 1980.0 (linear space motion
// from the proper motion, in mas per year with the RA part times cos dec) ->
// mean equinox of 1980.0 with the IAU 2006 bias-precession matrix (ERFA
// eraPmat06).
EquatorialPlace ToEquinox1980(double raHours, double decDegrees, double pmRaMas = 0.0,
                              double pmDecMas = 0.0);

}  // namespace starfile_tool
