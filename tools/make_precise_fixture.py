#!/usr/bin/env python3
"""Writes tests/fixtures/precise_reference.txt, the positions the precise ephemeris module is
checked against, from Debian's swetest (the same library and files, the same flags).

300 moments and places from a seeded generator: Julian days (Universal Time) between 1800 and
2399, latitudes within the polar circles, longitudes all round; every second case topocentric
(swetest -topo, the Sun, the Moon and the planets only: the lunar points and Chiron stay
geocentric, as the module has them).

Lines:
  C JD LAT LON TOPO   then for each body (Sun .. Pluto, true node, mean apogee, Chiron):
                      longitude latitude distance rightAscension declination
  (degrees of the ecliptic and equator of date, apparent; distance in AU)

Usage: tools/make_precise_fixture.py [OUTPUT]
"""

import os
import random
import subprocess
import sys

EPHE = "-edir/usr/share/libswe/ephe"
JD_1800 = 2378496.5   # 1800 January 1, 0 h
JD_2400 = 2597641.5   # 2400 January 1, 0 h
MARGIN = 120          # days kept away from the ends of the files
CASES = 300
SEED = 14
PLANETS = "0123456789"
POINTS = "tAD"        # true node, mean apogee, Chiron


def swetest(jd, bodies, topo=None):
    cmd = ["swetest", "-bj%.6f" % jd, "-ut", "-p" + bodies, "-fPlbRad", "-g,", "-head", "-eswe", EPHE]
    if topo:
        cmd.append("-topo%.6f,%.6f,0" % topo)
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    rows = [line.split(",") for line in out.splitlines() if line.count(",") >= 5]
    if len(rows) != len(bodies):
        sys.exit("swetest gave %d rows for %s at JD %.6f:\n%s" % (len(rows), bodies, jd, out))
    return [[float(v) for v in row[1:6]] for row in rows]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "fixtures", "precise_reference.txt")
    rng = random.Random(SEED)
    lines = ["# Made by tools/make_precise_fixture.py from swetest; do not edit."]
    for k in range(CASES):
        jd = rng.uniform(JD_1800 + MARGIN, JD_2400 - MARGIN)
        lat = rng.uniform(-66.0, 66.0)
        lon = rng.uniform(-180.0, 180.0)
        topo = k % 2 == 1
        rows = swetest(jd, PLANETS, (lon, lat) if topo else None) + swetest(jd, POINTS)
        fields = ["C", "%.6f" % jd, "%.6f" % lat, "%.6f" % lon, "1" if topo else "0"]
        for row in rows:
            fields += ["%.7f" % v for v in row]
        lines.append(" ".join(fields))
    with open(output, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
