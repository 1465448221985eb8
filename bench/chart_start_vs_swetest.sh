#!/usr/bin/env bash
# The cost of starting the program for one chart: `nuvestra --chart` against swetest for the
# same moment and the ten bodies, run in turn as whole processes, output thrown away. Prints
# the median CPU time (user + system, from the kernel's accounting of each child) and the
# median wall time of each over RUNS pairs, and their ratios.
#   bench/chart_start_vs_swetest.sh [NUVESTRA] [RUNS]   (default: build/nuvestra, 400)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nuvestra="$(realpath "${1:-$here/build/nuvestra}")"
runs="${2:-400}"
command -v swetest >/dev/null || { echo "swetest is not installed (Debian: swetest, swe-basic-data)" >&2; exit 1; }
[ -x "$nuvestra" ] || { echo "no $nuvestra: build it first (./nuv build)" >&2; exit 1; }

ours=("$nuvestra" --chart "Bench 12.3.1973.21:4324(55.45,37.35)")
peer=(swetest -b12.3.1973 -ut21:43:24 -p0123456789 -fPl -head)
"${ours[@]}" >/dev/null || { echo "nuvestra --chart failed" >&2; exit 1; }
"${peer[@]}" >/dev/null 2>&1 || { echo "swetest failed" >&2; exit 1; }

cd "$here/data"
python3 - "$runs" "${#ours[@]}" "${ours[@]}" "${peer[@]}" <<'PY'
import os, statistics, subprocess, sys, time
runs, n = int(sys.argv[1]), int(sys.argv[2])
cmds = {"nuvestra": sys.argv[3:3 + n], "swetest": sys.argv[3 + n:]}
cpu = {k: [] for k in cmds}
wall = {k: [] for k in cmds}
null = os.open(os.devnull, os.O_WRONLY)
for i in range(runs + 5):
    for name, cmd in cmds.items():
        start = time.perf_counter()
        p = subprocess.Popen(cmd, stdout=null, stderr=null)
        _, status, usage = os.wait4(p.pid, 0)
        elapsed = time.perf_counter() - start
        if status != 0:
            sys.exit(f"{name} failed")
        if i >= 5:  # the first runs warm the caches
            cpu[name].append(usage.ru_utime + usage.ru_stime)
            wall[name].append(elapsed)
for k in cmds:
    print("%-9s median cpu %.3f ms  wall %.3f ms  over %d runs" %
          (k, statistics.median(cpu[k]) * 1000, statistics.median(wall[k]) * 1000, runs))
print("nuvestra / swetest: cpu %.2f  wall %.2f" %
      (statistics.median(cpu["nuvestra"]) / statistics.median(cpu["swetest"]),
       statistics.median(wall["nuvestra"]) / statistics.median(wall["swetest"])))
PY
