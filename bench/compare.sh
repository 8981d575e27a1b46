#!/usr/bin/env bash
# The whole-solve benchmarks of this tree, with those of an earlier revision's engine
# beside them when one is named, in one table:
#
#   bench/compare.sh [REVISION]
#
# Times are per solve of the 300-element benchmark beam (ms), each with the mu_cr it
# found; the memory rows are the peak resident set of a process that solves the beam
# once (MB). The earlier revision's column is headed with the commit it was built
# from. Targets: with the mode <= 1.0 ms and <= 0.7 x the figure of 68d079d in the
# same run, vector iteration <= 2 ms, 300 elements within 2 MB of 50.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${VORLIX_BUILD_DIR:-$root/build}"
baseline=""
label=""
if [ -n "${1:-}" ]; then
  # the commit itself, so that the build and the table name the same one whatever
  # the name given (a branch moves)
  if ! baseline="$(git -C "$root" rev-parse --verify --quiet "$1^{commit}")"; then
    echo "compare.sh: no revision $1" >&2
    exit 2
  fi
  label="$(git -C "$root" rev-parse --short "$baseline")"
  echo "baseline: $baseline ($1)"
fi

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

# One row per figure: the time of each solve, and its counters (key=value: the
# mu_cr found, the memory).
awk -v label="$label" '
  function add(key) { if (!(key in seen)) { seen[key] = 1; order[++count] = key } }
  function shown(key, which) {
    if (!((key, which) in val)) return sprintf("%12s", "-")
    if (key ~ /_MB$/) return sprintf("%12.3f", val[key, which])
    return sprintf("%12s", val[key, which])
  }
  {
    which = (FILENAME ~ /then\.txt$/) ? "then" : "now"
    name = $1
    sub(/\/iterations:[0-9]+/, "", name)
    if (name !~ /PeakMemory/) {
      key = name " (" $3 ")"
      val[key, which] = sprintf("%.3f", $2 + 0)
      add(key)
    }
    for (i = 2; i <= NF; i++)
      if (split($i, kv, "=") == 2) { key = name " " kv[1]; val[key, which] = kv[2]; add(key) }
  }
  END {
    printf "%-44s %12s %12s\n", "figure", (label == "" ? "-" : label), "this tree"
    for (i = 1; i <= count; i++) printf "%-44s %s %s\n", order[i], shown(order[i], "then"), shown(order[i], "now")
  }' "$tmp/then.txt" "$tmp/now.txt"
