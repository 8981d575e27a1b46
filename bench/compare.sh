#!/usr/bin/env bash
# The whole-solve benchmarks of this tree, with those of an earlier revision's engine
# beside them when one is named, in one table:
#
#   bench/compare.sh [REVISION]
#
# Times are per solve of the 300-element benchmark beam (ms); the memory row is the
# peak resident set of a process that solves the beam once (MB). Targets: with the
# mode <= 1.0 ms and <= 0.7 x the figure of 68d079d in the same run, vector iteration
# <= 2 ms, 300 elements within 2 MB of 50.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${VORLIX_BUILD_DIR:-$root/build}"
baseline="${1:-}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORLIX_BENCH_BASELINE="$baseline" >/dev/null
targets=(vorlix_bench)
[ -n "$baseline" ] && targets+=(vorlix_bench_baseline)
cmake --build "$build" --parallel 4 --target "${targets[@]}" >/dev/null

filter='SolveMcr|SolveOnce'
run() { "$1" --benchmark_filter="$filter" --benchmark_color=false 2>/dev/null | grep '^BM_'; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
run "$build/bench/vorlix_bench" >"$tmp/now.txt"
if [ -n "$baseline" ]; then
  run "$build/bench/vorlix_bench_baseline" >"$tmp/then.txt"
else
  : >"$tmp/then.txt"
fi

# One row per figure: the time of each solve, and the memory counters (key=value).
awk -v label="$baseline" '
  function add(key) { if (!(key in seen)) { seen[key] = 1; order[++count] = key } }
  {
    which = (FILENAME ~ /then\.txt$/) ? "then" : "now"
    name = $1
    sub(/\/iterations:[0-9]+/, "", name)
    if (name ~ /PeakMemory/) {
      for (i = 2; i <= NF; i++)
        if (split($i, kv, "=") == 2) { key = name " " kv[1]; val[key, which] = kv[2] + 0; add(key) }
    } else {
      key = name " (" $3 ")"
      val[key, which] = $2 + 0
      add(key)
    }
  }
  END {
    printf "%-44s %12s %12s\n", "figure", (label == "" ? "-" : label), "this tree"
    for (i = 1; i <= count; i++) {
      k = order[i]
      t = ((k, "then") in val) ? sprintf("%12.3f", val[k, "then"]) : sprintf("%12s", "-")
      printf "%-44s %s %12.3f\n", k, t, val[k, "now"]
    }
  }' "$tmp/then.txt" "$tmp/now.txt"
