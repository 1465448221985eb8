#!/usr/bin/env python3
"""Prints the README's table: the theory's largest difference per body from the precise
ephemeris over 1900-2100, both taken from nuvestra's batch ephemeris (geocentric, 0 h UT every
STEP days), as a Markdown table.

Usage: tools/theory-vs-precise.py [NUVESTRA] [STEP]   (default: build/nuvestra, 5)
"""

import csv
import io
import os
import subprocess
import sys

# Sun .. Pluto, the node, the Black Moon and Chiron (objects 0..9, 14, 25, 27).
OBJECTS = "1111111111000010000000000101000"
NAMES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
         "lunar node (true)", "Black Moon (mean apogee)", "Chiron (chiron.dat)"]
YEARS = 200.0


def ephemeris(nuvestra, source, step, count):
    out = subprocess.run([nuvestra, "--ephemeris", "Table 1.1.1900.0:00(0,0)", "--step", str(step),
                          "--count", str(count), "--objects", OBJECTS, "--format", "csv",
                          "--ephemeris-source", source],
                         capture_output=True, text=True, check=True).stdout
    rows = list(csv.reader(io.StringIO(out)))
    return rows[0][2:], [[float(v) if v else None for v in r[2:]] for r in rows[1:]]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    nuvestra = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "nuvestra")
    step = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    count = int(YEARS * 365.25 / step) + 1
    _, theory = ephemeris(nuvestra, "theory", step, count)
    _, precise = ephemeris(nuvestra, "precise", step, count)
    print("| body | largest difference | in arc minutes |")
    print("|---|---:|---:|")
    for k, name in enumerate(NAMES):
        worst = 0.0
        for a, b in zip(theory, precise):
            if a[k] is None or b[k] is None:
                continue
            worst = max(worst, abs((a[k] - b[k] + 180.0) % 360.0 - 180.0))
        print("| %s | %.4f° | %.1f′ |" % (name, worst, worst * 60))


if __name__ == "__main__":
    main()
