#!/usr/bin/env bash
# A batch run of a 300-element beam (vorlix FILE.VRX) beside a bare Qt Widgets program
# that does the least a batch run must (bare_qt/: a window shown off-screen, the
# clipboard set, a file written, quit): the median wall time of RUNS runs of each
# (default 10), taken in turn, and their ratio. Target: the batch run within 1.5 x.
#
#   bench/batch_vs_bare.sh [RUNS] [ELEMENTS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${VORLIX_BUILD_DIR:-$root/build}"
runs="${1:-10}"
elements="${2:-300}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 4 --target vorlix vorlix_data vorlix_beam_file >/dev/null
cmake -S "$here/bare_qt" -B "$build/bench/bare_qt" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench/bare_qt" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
beam="$work/beam$elements.vrx"
"$build/bench/vorlix_beam_file" "$elements" "$beam"
export QT_QPA_PLATFORM=offscreen

# Wall time of one run in microseconds; the command runs in the folder given.
time_us() {
  local dir="$1"; shift
  local t0 t1
  t0=$EPOCHREALTIME
  (cd "$dir" && "$@" >/dev/null 2>&1) || { echo "failed: $*" >&2; exit 1; }
  t1=$EPOCHREALTIME
  echo $(( (${t1/./} - ${t0/./}) ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# one run of each first, so that both start from warm file caches
time_us "$build/bin" ./vorlix "$beam" >/dev/null
time_us "$work" "$build/bench/bare_qt/bare_qt" >/dev/null
batch=() bare=()
for ((i = 0; i < runs; i++)); do
  batch+=("$(time_us "$build/bin" ./vorlix "$beam")")
  bare+=("$(time_us "$work" "$build/bench/bare_qt/bare_qt")")
done
grep -q "(0)" "$build/bin/Vorlix.TMP" || { echo "the batch run did not converge:" >&2; cat "$build/bin/Vorlix.TMP" >&2; exit 1; }

mb=$(printf '%s\n' "${batch[@]}" | median)
mq=$(printf '%s\n' "${bare[@]}" | median)
awk -v b="$mb" -v q="$mq" -v n="$runs" -v e="$elements" 'BEGIN {
  printf "batch run, %d elements: median of %d runs %8.1f ms\n", e, n, b / 1000
  printf "bare Qt program:        median of %d runs %8.1f ms\n", n, q / 1000
  printf "ratio %.2f (target <= 1.5)\n", b / q
}'
