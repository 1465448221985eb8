#!/usr/bin/env python3
"""Exact moments of a year's transits against swetest (Debian's swetest with swe-basic-data).

For each exact hit that `nuvestra --events` lists, the moment at which swetest's body makes the
same aspect to the same radix point is found by Newton steps on swetest's longitude and speed.
The difference of the two moments (ours − swetest's) is set beside the theory's own error at
that moment (the theory's longitude from `nuvestra --chart` − swetest's) divided by the body's
speed: a theory ahead by that much reaches the point that much earlier, so the two should sum to
nothing; what is left is the error of the search itself.

    bench/events_vs_swetest.py [NUVESTRA] [HITS]   (default: build/nuvestra, 40)
"""
import json
import shutil
import statistics
import subprocess
import sys

here = __file__.rsplit("/", 2)[0] if "/" in __file__ else "."
nuvestra = sys.argv[1] if len(sys.argv) > 1 else f"{here}/build/nuvestra"
wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 40
record = "Test 21.3.1975.6:3000(55.4500,37.3600)"
angles = {1: 0, 2: 60, 3: 90, 4: 120, 5: 180}
T0_JD = 2415020.0  # T = 0

if not shutil.which("swetest"):
    sys.exit("swetest is not installed (Debian: swetest, swe-basic-data)")


def run(args):
    return subprocess.run(args, capture_output=True, text=True, check=True).stdout


def swe(jd, body):
    """swetest's apparent geocentric longitude and speed (°/day) at Julian day jd (UT)."""
    out = run(["swetest", f"-bj{jd:.9f}", "-ut", f"-p{body}", "-fls", "-head"]).split()
    return float(out[0]), float(out[1])


def arc(a, b):
    """b − a brought into (−180, 180]."""
    d = (b - a) % 360
    return d - 360 if d > 180 else d


def chart_longitude(jd, body):
    """The theory's longitude of body from nuvestra --chart at jd cut to its second, and that moment's JD."""
    from datetime import datetime, timedelta
    epoch = datetime(1899, 12, 31, 12)  # T = 0
    t = epoch + timedelta(days=jd - T0_JD)
    t = t.replace(microsecond=0)
    moment = f"{t.day}.{t.month}.{t.year}.{t.hour}:{t.minute:02d}{t.second:02d}"
    pos = json.loads(run([nuvestra, "--chart", f"At {moment}(55.4500,37.3600)", "--json"]))["positions"]
    return pos[body], T0_JD + (t - epoch).total_seconds() / 86400


radix = json.loads(run([nuvestra, "--chart", record, "--json"]))["positions"]
listing = json.loads(run([nuvestra, "--events", record, "--from", "1.1.2026.0:0000", "--to", "1.1.2027.0:0000",
                          "--objects", "1011111111000000000000000000000", "--radix-objects",
                          "1111111111000000000000000000000", "--aspects", "1,2,3,4,5", "--json"]))
hits = [e for e in listing["events"] if e["event"] == "exact"]
step = max(1, len(hits) // wanted)
rows = []
for e in hits[::step][:wanted]:
    body, other, angle = e["moving"], e["other"], angles[e["aspect"]]
    jd_ours = e["T"] * 36525 + T0_JD
    lam, _ = swe(jd_ours, body)
    centre = min((radix[other] + s * angle for s in (1, -1)), key=lambda c: abs(arc(c, lam)))
    jd = jd_ours
    for _ in range(4):  # Newton on swetest's own longitude
        lam, speed = swe(jd, body)
        jd -= arc(centre, lam) / speed
    ours, jd_second = chart_longitude(jd_ours, body)
    lam_swe, speed = swe(jd_second, body)
    theory_error = arc(lam_swe, ours)  # degrees, theory − swetest at our moment
    rows.append((e["moving_name"], e["aspect_name"], e["other_name"], e["utc"], (jd_ours - jd) * 86400,
                 theory_error / speed * 86400, theory_error * 3600))

print(f"{'body':10} {'aspect':11} {'radix':10} {'moment (UT)':20} {'Δt s':>9} {'error/speed s':>14} {'error″':>8}")
for r in rows:
    print(f"{r[0]:10} {r[1]:11} {r[2]:10} {r[3]:20} {r[4]:9.1f} {r[5]:14.1f} {r[6]:8.2f}")
residual = [abs(r[4] + r[5]) for r in rows]
print(f"hits {len(rows)}: median |Δt| {statistics.median(abs(r[4]) for r in rows):.1f} s, "
      f"median |Δt + error/speed| {statistics.median(residual):.2f} s, largest {max(residual):.2f} s")
