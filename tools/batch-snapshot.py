#!/usr/bin/env python3
"""Runs the batch commands of nuvestra over a few hundred seeded records and writes every
output into one file, so that two builds can be compared byte for byte:

    tools/batch-snapshot.py build/nuvestra /tmp/before.txt
    ... change, rebuild ...
    tools/batch-snapshot.py build/nuvestra /tmp/after.txt && cmp /tmp/before.txt /tmp/after.txt

The records spread over the years −3000..3000 and over every latitude and longitude; the
options cycle through the house systems, the ellipsoid, the parallax, Pluto from its table and
the planet of the node. The same seed gives the same records."""
import random
import subprocess
import sys

SEED = 20261224
CHARTS = 300
EPHEMERIDES = 24


def packed_place(value):
    """Degrees as the record line packs them: d.mm with 2 decimals of minutes."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    degrees = int(value)
    minutes = int((value - degrees) * 60)
    return f"{sign}{degrees}.{minutes:02d}"


def record(rng, years):
    year = rng.randint(*years)
    if year == 0:
        year = 1
    month = rng.randint(1, 12)
    day = rng.randint(1, 28)
    hour, minute, second = rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)
    lat = packed_place(rng.uniform(-89.5, 89.5) if rng.random() < 0.2 else rng.uniform(-66, 66))
    lon = packed_place(rng.uniform(-179.5, 179.5))
    return f"N{rng.randint(0, 99999)} {day}.{month}.{year}.{hour}:{minute:02d}{second:02d}({lat},{lon})"


def options(rng, n):
    opts = ["--house-system", str(n % 8)]
    if rng.random() < 0.3:
        opts.append("--ellipsoid")
    if rng.random() < 0.3:
        opts.append("--parallax")
    if rng.random() < 0.3:
        opts.append("--pluto-table")
    if rng.random() < 0.3:
        opts += ["--node-planet", str(rng.randint(2, 9))]
    if rng.random() < 0.15:
        opts += ["--objects", "".join(rng.choice("0111") for _ in range(31))]
    return opts


def run(program, args, out):
    p = subprocess.run([program] + args, capture_output=True)
    out.write(("$ " + " ".join(args) + f"\n[exit {p.returncode}]\n").encode())
    out.write(p.stdout)
    out.write(p.stderr)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: batch-snapshot.py PROGRAM OUTPUT")
    program, output = sys.argv[1], sys.argv[2]
    rng = random.Random(SEED)
    with open(output, "wb") as out:
        for n in range(CHARTS):
            years = (1880, 2030) if n % 3 == 0 else (-3000, 3000)
            args = ["--chart", record(rng, years)] + options(rng, n)
            if n % 2 == 1:
                args.append("--json")
            run(program, args, out)
        for n in range(EPHEMERIDES):
            step = rng.choice(["1", "0.5", "-7", "30", "0.04"])
            fmt = ["text", "csv", "json"][n % 3]
            args = ["--ephemeris", record(rng, (1500, 2300)), "--step", step, "--count",
                    str(rng.randint(5, 60)), "--format", fmt] + options(rng, n)
            run(program, args, out)


if __name__ == "__main__":
    main()
