#!/usr/bin/env bash
# Builds the libFuzzer programs (build-fuzz/, -DNV_FUZZ=ON) and runs each for a while.
#   tools/fuzz/run-fuzzers.sh [SECONDS] [TARGET...]    default 180 s, every target, 3 at a time
# Each target grows its own corpus in build-fuzz/fuzz-work/NAME (seeded from
# tools/fuzz/corpus/NAME) and leaves what breaks it in build-fuzz/fuzz-crashes/NAME/, with its
# log in build-fuzz/fuzz-work/NAME.log. Replay one input: build-fuzz/tools/fuzz/fuzz_NAME FILE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-180}"; [ $# -gt 0 ] && shift
build="$here/build-fuzz"
cmake -S "$here" -B "$build" -DNV_FUZZ=ON -DNV_BUILD_TESTS=OFF -DNV_BUILD_BENCH=OFF -DNV_WITH_SDL=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j3 >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in "$here"/tools/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

run_one() {
  local name="$1" work="$build/fuzz-work/$1" crashes="$build/fuzz-crashes/$1/"
  mkdir -p "$work" "$crashes"
  cp -n "$here/tools/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
  (cd "$build" && UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:abort_on_error=1}" "$build/tools/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=16384 -artifact_prefix="$crashes" "$work" >"$work.log" 2>&1) || true
  local last; last="$(grep -E '^#[0-9]+' "$work.log" | tail -1 || true)"
  echo "$name: $last"
  ls "$crashes" | sed "s|^|  found: $crashes|"
}

for t in "${targets[@]}"; do
  run_one "$t" &
  while [ "$(jobs -rp | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
