#!/usr/bin/python3
"""Writes data/ephemeris: the planets' VSOP87 series, the Moon's ELP-2000/82
terms and a Chebyshev fit of Pluto's orbit, in one little-endian file.

Usage: build_ephemeris.py --kstars /usr/share/kstars --out data/ephemeris

VSOP87 (kstars-data's *.vsop: heliocentric ecliptic longitude, latitude and
radius, ecliptic and equinox J2000, time in Julian millennia of TT from J2000)
is cut to the terms that can move a place by more than kCutRadians over
1800-2200. The Moon's terms (moonLR.dat, moonB.dat) are kept whole. Pluto
comes from PyEphem's Pluto theory (python3-ephem), sampled and fitted by
Chebyshev polynomials, because kstars-data's pluto.orbit is only one drawn
Keplerian orbit and no series.

The output depends only on the inputs: two runs give the same bytes.
"""
import argparse
import math
import struct
import sys

PLANETS = ["mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune"]
COORDS = ["L", "B", "R"]
POWERS = 6
# Largest |T| in millennia over 1800-2200.
T_MAX = 0.2
# A term whose largest contribution stays below this is dropped (radians, or
# AU divided by the planet's distance): 0.02 arcsecond, which leaves the
# cut series within 0.3 arcsecond of the whole ones over 1900-2100.
CUT = 0.02 / 206264.806

PLUTO_START_JD = 2378496.5   # 1800 January 1.0
PLUTO_SEGMENT_DAYS = 4096.0
PLUTO_SEGMENTS = 36          # to 2203
PLUTO_COEFFS = 12


def read_vsop(path):
    terms = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) != 3:
                continue
            terms.append(tuple(float(p) for p in parts))
    return terms


def cut_series(terms, power, scale):
    weight = T_MAX ** power
    return [t for t in terms if abs(t[0]) * weight >= CUT * scale]


def read_moon(path, columns):
    rows = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) != columns:
                continue
            rows.append(tuple(int(p) for p in parts))
    return rows


def pluto_vector(jd_tt):
    """Heliocentric ecliptic J2000 position of Pluto (AU) from PyEphem."""
    import ephem
    # ephem.Date counts days from 1899 December 31.5 (UT); PyEphem adds
    # Delta T itself, so ask for the UT that corresponds to this TT.
    d = ephem.Date(jd_tt - 2415020.0)
    d = ephem.Date(d - ephem.delta_t(d) / 86400.0)
    p = ephem.Pluto()
    p.compute(d, epoch=d)
    # hlon/hlat are referred to the ecliptic of the date: carry to J2000.
    ecl = ephem.Ecliptic(p.hlon, p.hlat, epoch=d)
    eq = ephem.Equatorial(ecl, epoch=d)
    eq2000 = ephem.Equatorial(eq, epoch=ephem.J2000)
    ecl2000 = ephem.Ecliptic(eq2000, epoch=ephem.J2000)
    r = p.sun_distance
    lon, lat = float(ecl2000.lon), float(ecl2000.lat)
    return (r * math.cos(lat) * math.cos(lon), r * math.cos(lat) * math.sin(lon),
            r * math.sin(lat))


def chebyshev_fit(f, a, b, n):
    """Coefficients c[k] of sum c[k] T_k(x), x in [-1, 1] over [a, b], from n nodes."""
    nodes = [math.cos(math.pi * (j + 0.5) / n) for j in range(n)]
    values = [f(0.5 * (a + b) + 0.5 * (b - a) * x) for x in nodes]
    coeffs = []
    for k in range(n):
        s = [0.0, 0.0, 0.0]
        for j in range(n):
            w = math.cos(math.pi * k * (j + 0.5) / n)
            for c in range(3):
                s[c] += values[j][c] * w
        coeffs.append([v * (2.0 if k else 1.0) / n for v in s])
    return coeffs


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kstars", default="/usr/share/kstars")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    out = bytearray(b"VLEPHEM1")
    total = 0
    for planet in PLANETS:
        distance = read_vsop(f"{args.kstars}/{planet}.R0.vsop")[0][0]
        for coord in COORDS:
            scale = distance if coord == "R" else 1.0
            for power in range(POWERS):
                path = f"{args.kstars}/{planet}.{coord}{power}.vsop"
                try:
                    terms = read_vsop(path)
                except FileNotFoundError:
                    terms = []
                kept = cut_series(terms, power, scale)
                total += len(kept)
                out += struct.pack("<H", len(kept))
                for a, b, c in kept:
                    out += struct.pack("<3d", a, b, c)

    lr = read_moon(f"{args.kstars}/moonLR.dat", 6)
    out += struct.pack("<H", len(lr))
    for d, m, mp, f, sl, sr in lr:
        out += struct.pack("<4b2i", d, m, mp, f, sl, sr)
    b = read_moon(f"{args.kstars}/moonB.dat", 5)
    out += struct.pack("<H", len(b))
    for d, m, mp, f, sb in b:
        out += struct.pack("<4bi", d, m, mp, f, sb)

    out += struct.pack("<2d2H", PLUTO_START_JD, PLUTO_SEGMENT_DAYS, PLUTO_SEGMENTS,
                       PLUTO_COEFFS)
    for s in range(PLUTO_SEGMENTS):
        a = PLUTO_START_JD + s * PLUTO_SEGMENT_DAYS
        coeffs = chebyshev_fit(pluto_vector, a, a + PLUTO_SEGMENT_DAYS, PLUTO_COEFFS)
        for c in range(3):
            for k in range(PLUTO_COEFFS):
                out += struct.pack("<d", coeffs[k][c])

    with open(args.out, "wb") as f:
        f.write(out)
    print(f"{args.out}: {len(out)} bytes, {total} VSOP87 terms kept", file=sys.stderr)


if __name__ == "__main__":
    main()
