#!/usr/bin/env bash
# A million records charted to JSON Lines as one process (`nuvestra --chart --database FILE
# --json`, output thrown away), on all processors and kept to one (taskset): the median wall
# time, CPU time (user + system, from the kernel's accounting of the child) and peak memory of
# RUNS runs, and the CPU time a record. With a second program (a build of another version) the
# two run in turn and their CPU times are compared.
#   bench/database_million.sh [NUVESTRA] [RUNS] [RECORDS] [OTHER_NUVESTRA]
#   (default: build/nuvestra, 3 runs, 1000000 records)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nuvestra="$(realpath "${1:-$here/build/nuvestra}")"
runs="${2:-3}"
records="${3:-1000000}"
other="${4:+$(realpath "$4")}"
[ -x "$nuvestra" ] || { echo "no $nuvestra: build it first (./nuv build)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "taskset is not installed (Debian: util-linux)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$records" "$work/records.txt" "$runs" "$nuvestra" $other <<'PY'
import os, random, statistics, subprocess, sys, time
count, path, runs, programs = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4:]
# Records over -3000..3000 at places up to 65 degrees from the equator, names in Latin and
# Cyrillic letters; the same file for every call.
r = random.Random(1)
names = ["Ivan", "Мария", "Пётр_Ильич", "Olaf", "Zoë"]
with open(path, "w", encoding="utf-8") as f:
    for k in range(count):
        year = r.randint(-3000, 3000) or 1
        f.write("%s%d %d.%d.%d.%d:%02d%02d(%d.%02d,%d.%02d)\n" % (
            r.choice(names), k % 1000, r.randint(1, 28), r.randint(1, 12), year, r.randint(0, 23),
            r.randint(0, 59), r.randint(0, 59), r.randint(-65, 65), r.randint(0, 59), r.randint(-179, 179),
            r.randint(0, 59)))
first = os.sched_getaffinity(0)
one = str(min(first))
null = os.open(os.devnull, os.O_WRONLY)

def run(cmd):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=null, stderr=null)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0

for label, prefix in (("all processors", []), ("one processor", ["taskset", "-c", one])):
    figures = {p: [] for p in programs}
    for _ in range(runs):
        for program in programs:  # in turn, so that a change of the machine's load falls on both
            figures[program].append(run(prefix + [program, "--chart", "--database", path, "--json"]))
    for program in programs:
        wall = statistics.median(f[0] for f in figures[program])
        cpu = statistics.median(f[1] for f in figures[program])
        peak = statistics.median(f[2] for f in figures[program])
        print("%-15s %s: %d records  wall %.3f s  cpu %.3f s  peak %.1f MiB  %.2f us cpu a record" % (
            label, program, count, wall, cpu, peak, cpu / count * 1e6))
    if len(programs) == 2:
        ratios = [a[1] / b[1] for a, b in zip(figures[programs[0]], figures[programs[1]])]
        print("%-15s cpu ratio first/second: %.3f (median of the pairs)" % (label, statistics.median(ratios)))
PY
