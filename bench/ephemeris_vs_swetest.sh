#!/usr/bin/env bash
# Times the batch ephemeris of nuvestra against swetest as whole processes in the same run:
# Sun to Pluto, daily, COUNT days from 2000 January 1, 0 h UT, output thrown away. Prints the
# median wall time of each over RUNS alternating runs and their ratio. COUNT 1 shows the cost
# of starting the program. swetest writes at most 36 525 lines a run: beyond 3652 days it is
# run once per body (ten runs of COUNT lines), which is the same work.
#   bench/ephemeris_vs_swetest.sh [NUVESTRA] [RUNS] [COUNT]   (default: build/nuvestra, 21, 3600)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nuvestra="${1:-$here/build/nuvestra}"
runs="${2:-21}"
count="${3:-3600}"
source="${4:-theory}"
command -v swetest >/dev/null || { echo "swetest is not installed (Debian: swetest, swe-basic-data)" >&2; exit 1; }
[ -x "$nuvestra" ] || { echo "no $nuvestra: build it first (./nuv build)" >&2; exit 1; }

ours=("$nuvestra" --ephemeris "Bench 1.1.2000.0:00(0,0)" --step 1 --count "$count"
      --objects 1111111111000000000000000000000 --format csv --ephemeris-source "$source")
if [ "$count" -le 3652 ]; then
  peer=(swetest -b1.1.2000 -ut0 -p0123456789 -fPl -n"$count" -s1 -head)
else
  peer=(sh -c 'for p in 0 1 2 3 4 5 6 7 8 9; do swetest -b1.1.2000 -ut0 -p$p -fPl -n"$1" -s1 -head; done' sh "$count")
fi

# Both must work and give COUNT rows (ours: plus a header line; swetest: one line per body).
[ "$("${ours[@]}" | wc -l)" -eq $((count + 1)) ] || { echo "nuvestra --ephemeris did not give $count rows" >&2; exit 1; }
[ "$("${peer[@]}" 2>/dev/null | grep -c .)" -ge $((count * 10)) ] || { echo "swetest did not give $((count * 10)) rows" >&2; exit 1; }

python3 - "$runs" "${#ours[@]}" "${ours[@]}" "${peer[@]}" <<'PY'
import statistics, subprocess, sys, time
runs, n = int(sys.argv[1]), int(sys.argv[2])
ours, peer = sys.argv[3:3 + n], sys.argv[3 + n:]
times = {"nuvestra": [], "swetest": []}
for _ in range(runs):
    for name, cmd in (("nuvestra", ours), ("swetest", peer)):
        start = time.perf_counter()
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times[name].append(time.perf_counter() - start)
med = {k: statistics.median(v) for k, v in times.items()}
for k, v in med.items():
    print("%-9s median %.1f ms over %d runs" % (k, v * 1000, runs))
print("swetest / nuvestra = %.1f" % (med["swetest"] / med["nuvestra"]))
PY
