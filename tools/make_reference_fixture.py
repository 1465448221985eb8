#!/usr/bin/env python3
"""Writes tests/fixtures/swetest_reference.txt, the independent positions the engine's
reference test compares with, from Debian's swetest (package swe-basic-data).

Moments are fixed pseudo-random Julian days between 1800 and 2399 (and a second set within
1901..1998, the range of Pluto's elements and of Pl.dat). Each moment JD is taken by the
engine as T = (JD − 2415020) / 36525; swetest gets it as dynamical time for the bodies, so
that no ΔT enters, and as universal time for the houses (the engine's sidereal time uses T).

Lines:
  P JD  lon0 lat0 ... lon9 lat9  trueNode meanApogee chiron  dist0 ... dist9
        apparent geocentric ecliptic longitude and latitude of date, Sun .. Pluto (degrees),
        the true node, the mean apogee and Chiron (longitudes), then the geocentric distances
        of Sun .. Pluto (AU)
  H JD  geoLongitude geoLatitude  ascendant midheaven

Usage: tools/make_reference_fixture.py [OUTPUT]
"""

import os
import random
import subprocess
import sys

EPHE = "-edir/usr/share/libswe/ephe"
JD_1800 = 2378496.5   # 1800 January 1, 0 h
JD_2400 = 2597641.5   # 2400 January 1, 0 h
JD_1901 = 2415385.5   # 1901 January 1
JD_1999 = 2451179.5   # 1999 January 1
MARGIN = 120          # days kept away from the ends of the Chiron table
PLACES = [(37.3, 55.5), (-74.0, 40.7), (151.2, -33.9), (0.0, 0.0), (-20.0, 60.0),
          (100.0, -60.0), (-58.4, -34.6), (139.7, 35.7)]


def swetest(*args):
    out = subprocess.run(["swetest", EPHE, "-head", "-g,"] + list(args), check=True,
                         capture_output=True, text=True).stdout
    return [line.split(",") for line in out.splitlines() if line.count(",") >= 1]


def bodies(jd):
    rows = swetest("-bj%.6f" % jd, "-p0123456789tAD", "-fplbR")
    if len(rows) != 13:
        sys.exit("swetest gave %d body rows at JD %.6f" % (len(rows), jd))
    values = []
    for index, row in enumerate(rows):
        lon = float(row[1])
        values.append(lon)
        if index < 10:
            values.append(float(row[2]))
    values += [float(row[3]) for row in rows[:10]]
    return values


def angles(jd, lon, lat):
    rows = swetest("-bj%.6f" % jd, "-ut", "-p0", "-fpl", "-house%.4f,%.4f,E" % (lon, lat))
    # row 0: the Sun; rows 1..12 the cusps; then the Ascendant and the Midheaven
    if len(rows) < 15:
        sys.exit("swetest gave no houses at JD %.6f" % jd)
    return float(rows[13][1]), float(rows[14][1])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "fixtures",
                                                             "swetest_reference.txt")
    rng = random.Random(20261222)
    moments = sorted(rng.uniform(JD_1800 + MARGIN, JD_2400 - MARGIN) for _ in range(240))
    moments += sorted(rng.uniform(JD_1901 + 40, JD_1999 - 100) for _ in range(60))
    lines = ["# Positions from swetest (Swiss Ephemeris, swe-basic-data), written by",
             "# tools/make_reference_fixture.py; see that script for the columns."]
    for jd in moments:
        lines.append("P %.6f " % jd + " ".join("%.7f" % v for v in bodies(jd)))
    for n, jd in enumerate(moments[::3]):
        lon, lat = PLACES[n % len(PLACES)]
        asc, mc = angles(jd, lon, lat)
        lines.append("H %.6f %.4f %.4f %.7f %.7f" % (jd, lon, lat, asc, mc))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("%s: %d moments" % (out, len(moments)))


if __name__ == "__main__":
    main()
