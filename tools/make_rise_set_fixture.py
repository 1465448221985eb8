#!/usr/bin/env python3
"""Writes tests/fixtures/rise_set_reference.txt, the sunrises, sunsets, moonrises and new moons
that the tests of the planetary hours and lunar days compare with, from Debian's swetest
(package swe-basic-data).

Fifty fixed pseudo-random places (latitudes up to 65°) and days between 1900 and 2100. For
each, from 0 h UT of that day: the next sunrise and the sunset after it, and the next moonrise,
all of the centre of the disc on the true horizon (-norefrac -disccenter); and the next
conjunction of the Moon with the Sun in longitude, found from the Moon − Sun differential
ephemeris minute by minute and interpolated. Times are UT Julian days.

Lines:
  R start latitude longitude sunrise sunset moonrise newmoon
Moonrise is "-" when swetest finds none within the next two days.

Usage: tools/make_rise_set_fixture.py [OUTPUT]
"""

import random
import re
import subprocess
import sys

EPHE = "-edir/usr/share/libswe/ephe"
JD_1900 = 2415020.5   # 1900 January 1, 0 h
JD_2100 = 2488069.5   # 2100 January 1, 0 h
CASES = 50
MAX_LATITUDE = 65.0
EVENT = re.compile(r"(rise|set)\s+(\d+)\.(\d+)\.(-?\d+)\s+(\d+):(\d+):([\d.]+)")


def julian_day(year, month, day, hours):
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5 + hours / 24


def run(*args):
    return subprocess.run(["swetest", EPHE] + list(args), check=True, capture_output=True, text=True).stdout


def rise_set(body, jd, lat, lon):
    """The first rising after jd and the setting after it, as Julian days (None when absent)."""
    out = run("-bj%.6f" % jd, "-ut", "-p" + body, "-rise", "-norefrac", "-disccenter",
              "-geopos%.6f,%.6f,0" % (lon, lat), "-n3")
    events = {"rise": [], "set": []}
    for kind, d, m, y, hh, mm, ss in EVENT.findall(out):
        events[kind].append(julian_day(int(y), int(m), int(d), int(hh) + int(mm) / 60 + float(ss) / 3600))
    rise = min((t for t in events["rise"] if t >= jd), default=None)
    after = rise if rise is not None else jd
    return rise, min((t for t in events["set"] if t >= after), default=None)


def elongations(jd, count, step):
    out = run("-bj%.6f" % jd, "-ut", "-p1", "-d0", "-fJl", "-head", "-n%d" % count, "-s%.10f" % step)
    rows = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2:
            rows.append((float(parts[0]), float(parts[1])))
    return rows


def crossing(rows):
    for (t0, d0), (t1, d1) in zip(rows, rows[1:]):
        if d0 < 0 <= d1 and d1 - d0 < 90:
            return t0 + (t1 - t0) * (-d0) / (d1 - d0)
    return None


def new_moon_after(jd):
    day = crossing(elongations(jd, 32, 1.0))
    minute = 1.0 / 1440
    return crossing(elongations(day - 1, 2 * 1440 + 2, minute))


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/rise_set_reference.txt"
    rnd = random.Random(20261224)
    lines = [
        "# Sunrise, sunset, moonrise and the next new moon from swetest (swe-basic-data), centre of",
        "# the disc on the true horizon; written by tools/make_rise_set_fixture.py, which tells the",
        "# columns: R start latitude longitude sunrise sunset moonrise newmoon (UT Julian days).",
    ]
    while len(lines) < CASES + 3:
        start = float(int(rnd.uniform(JD_1900, JD_2100))) + 0.5
        lat = round(rnd.uniform(-MAX_LATITUDE, MAX_LATITUDE), 4)
        lon = round(rnd.uniform(-180.0, 180.0), 4)
        sunrise, sunset = rise_set("0", start, lat, lon)
        if sunrise is None or sunset is None:
            continue
        moonrise, _ = rise_set("1", start, lat, lon)
        if moonrise is not None and moonrise - start > 2:
            moonrise = None
        newmoon = new_moon_after(start)
        lines.append("R %.1f %.4f %.4f %.6f %.6f %s %.6f" % (
            start, lat, lon, sunrise, sunset, "-" if moonrise is None else "%.6f" % moonrise, newmoon))
    with open(out_path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
