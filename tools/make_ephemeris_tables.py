#!/usr/bin/env python3
"""Writes the monthly ephemeris tables data/Pl.dat and data/chiron.dat from Debian's swetest.

Both tables hold one apparent geocentric longitude of date per month, for the first day of
the month at 0 h UT:

  Pl.dat      Pluto, 1901 January .. 1999 December, one 6-byte real (Real6) per month,
              record 0 = 1901 January 1.
  chiron.dat  Chiron, 1800 January .. 2399 December, 16-bit little-endian words: word 0 is
              the first year, then one word per month in units of 1/170 degree (0..61199).

Needs the packages swe-basic-data (sepl_18.se1 for the planets, seas_18.se1 for Chiron) and
swetest. Usage: tools/make_ephemeris_tables.py [DATA_DIR]   (default: data/ beside tools/)
"""

import math
import os
import struct
import subprocess
import sys

EPHE_DIR = "/usr/share/libswe/ephe"


def julian_day(year, month, day):
    """JD at 0 h of a Gregorian date (astronomical year numbering)."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5


def monthly_longitudes(body, first_year, last_year):
    """Apparent geocentric longitudes of date of a swetest body, 1st of each month at 0 h UT."""
    months = (last_year - first_year + 1) * 12
    command = ["swetest", "-edir" + EPHE_DIR, "-b1.1.%d" % first_year, "-ut0", "-p" + body,
               "-fJl", "-head", "-n%d" % months, "-s1mo", "-g,"]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    rows = [line.split(",") for line in out.splitlines() if line.strip() and "," in line]
    if len(rows) != months:
        sys.exit("swetest gave %d rows for body %s, expected %d" % (len(rows), body, months))
    values = []
    for n, (jd_text, lon_text) in enumerate(rows):
        year, month = first_year + n // 12, n % 12 + 1
        if abs(float(jd_text) - julian_day(year, month, 1)) > 1e-6:
            sys.exit("swetest row %d is JD %s, not %d-%02d-01 0h" % (n, jd_text, year, month))
        lon = float(lon_text)
        if not 0.0 <= lon < 360.0:
            sys.exit("swetest longitude %s out of range" % lon_text)
        values.append(lon)
    return values


def real6(value):
    """The 6 bytes of a real: exponent biased by 129, 39-bit fraction, sign in the top bit."""
    if value == 0.0:
        return bytes(6)
    m, e = math.frexp(abs(value))          # value = m * 2^e, 0.5 <= m < 1
    scaled = math.floor(math.ldexp(m, 40) + 0.5)  # 40 significant bits, halves away from zero
    if scaled == 1 << 40:
        scaled >>= 1
        e += 1
    exponent = e - 1 + 129
    if not 0 < exponent < 256:
        raise ValueError("value out of the 6-byte real range: %r" % value)
    fraction = scaled & ((1 << 39) - 1)
    if value < 0:
        fraction |= 1 << 39
    return bytes([exponent]) + fraction.to_bytes(5, "little")


def write_pluto(path):
    values = monthly_longitudes("9", 1901, 1999)
    with open(path, "wb") as f:
        for v in values:
            f.write(real6(v))
    return len(values)


def write_chiron(path):
    first_year = 1800
    values = monthly_longitudes("D", first_year, 2399)
    words = [first_year] + [int(math.floor(v * 170 + 0.5)) % 61200 for v in values]
    with open(path, "wb") as f:
        f.write(struct.pack("<%dH" % len(words), *words))
    return len(values)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(data_dir, exist_ok=True)
    n = write_pluto(os.path.join(data_dir, "Pl.dat"))
    print("Pl.dat: %d months" % n)
    n = write_chiron(os.path.join(data_dir, "chiron.dat"))
    print("chiron.dat: %d months" % n)


if __name__ == "__main__":
    main()
