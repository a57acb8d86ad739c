#!/usr/bin/python3
"""Writes the reference places of the precise model's table test from PyEphem
(python3-ephem): apparent topocentric right ascension and declination of date,
altitude and azimuth (pressure 0: no refraction) of the Sun, the Moon and the
planets at random instants 1900-2100 and random places; the apparent places
for 2026 of the star file's 100 brightest stars taken as fixed at their
1980.0 places; rising and setting (horizon -0:34, upper limb) below 60 degrees
of latitude.

Usage: make_reference.py --starfile data/starfile --out tests/astro/precise_reference.csv
The seed is fixed: two runs give the same file.
"""
import argparse
import math
import random
import struct

import ephem

DAY_NUMBER_EPOCH_JD = 2444238.5  # 1980 January 0.0 UT
DUBLIN_JD = 2415020.0            # ephem.Date zero
BODIES = [(0, ephem.Sun), (1, ephem.Mercury), (2, ephem.Venus), (4, ephem.Mars),
          (5, ephem.Jupiter), (6, ephem.Saturn), (7, ephem.Uranus), (8, ephem.Neptune),
          (9, ephem.Pluto), (10, ephem.Moon)]


def observer(day, lat, lon_west):
    o = ephem.Observer()
    o.lat = math.radians(lat)
    o.lon = math.radians(-lon_west)
    o.elevation = 0.0
    o.pressure = 0.0
    o.date = ephem.Date(day + DAY_NUMBER_EPOCH_JD - DUBLIN_JD)
    o.epoch = o.date
    return o


def brightest_stars(path, count):
    data = open(path, "rb").read()
    stars = []
    for n in range((len(data) - 4) // 58):
        rec = data[4 + 58 * n: 4 + 58 * (n + 1)]
        kind = rec[52:54].decode("latin-1")
        if kind not in ("SS", "SV", "SD"):
            continue
        ra, dec = struct.unpack_from("<2f", rec, 2)
        mag = struct.unpack_from("<f", rec, 48)[0]
        stars.append((mag, n, ra, dec))
    stars.sort()
    return stars[:count]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--starfile", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    rng = random.Random(14)
    lines = ["# Written by tools/ephemeris/make_reference.py from PyEphem " + ephem.__version__,
             "# B,day,latitude,longitude west,body,ra h,dec deg,altitude deg,azimuth deg",
             "# S,day,latitude,longitude west,ra 1980.0 h,dec 1980.0 deg,ra h,dec deg",
             "# R,day of 0h UT,latitude,longitude west,body,rise UT h,set UT h (-1: none that day)"]
    for _ in range(200):
        jd = rng.uniform(2415020.5, 2488069.5)           # 1900 .. 2100
        day = round((jd - DAY_NUMBER_EPOCH_JD) * 86400.0) / 86400.0
        lat = round(rng.uniform(-70.0, 70.0), 4)
        lon = round(rng.uniform(-180.0, 180.0), 4)
        o = observer(day, lat, lon)
        for body_id, make in BODIES:
            b = make()
            b.compute(o)
            lines.append("B,%.8f,%.4f,%.4f,%d,%.9f,%.8f,%.8f,%.8f" % (
                day, lat, lon, body_id, math.degrees(b.ra) / 15.0, math.degrees(b.dec),
                math.degrees(b.alt), math.degrees(b.az)))

    for mag, n, ra, dec in brightest_stars(args.starfile, 100):
        jd = rng.uniform(2461041.5, 2461406.5)           # 2026
        day = round((jd - DAY_NUMBER_EPOCH_JD) * 86400.0) / 86400.0
        lat = round(rng.uniform(-60.0, 60.0), 4)
        lon = round(rng.uniform(-180.0, 180.0), 4)
        o = observer(day, lat, lon)
        s = ephem.FixedBody()
        s._ra = math.radians(ra * 15.0)
        s._dec = math.radians(dec)
        s._epoch = ephem.Date(DAY_NUMBER_EPOCH_JD - DUBLIN_JD)
        s.compute(o)
        lines.append("S,%.8f,%.4f,%.4f,%.9f,%.8f,%.9f,%.8f" % (
            day, lat, lon, ra, dec, math.degrees(s.ra) / 15.0, math.degrees(s.dec)))

    for _ in range(60):
        day = float(rng.randint(int(2415020.5 - DAY_NUMBER_EPOCH_JD),
                                int(2488069.5 - DAY_NUMBER_EPOCH_JD)))
        lat = round(rng.uniform(-59.0, 59.0), 4)
        lon = round(rng.uniform(-180.0, 180.0), 4)
        for body_id, make in BODIES:
            o = observer(day, lat, lon)
            o.horizon = "-0:34"
            start = o.date
            times = []
            for method in (o.next_rising, o.next_setting):
                try:
                    t = method(make(), start=start)
                    hours = (t - start) * 24.0
                    times.append(hours if hours < 24.0 else -1.0)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    times.append(-1.0)
            lines.append("R,%.1f,%.4f,%.4f,%d,%.7f,%.7f" % (day, lat, lon, body_id, times[0],
                                                           times[1]))
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
