#!/usr/bin/env bash
# A batch run of a 300-element beam (vorlix FILE.VRX) beside a bare Qt Widgets program
# that does the least a batch run must (bare_qt/: a window shown off-screen, the
# clipboard set, a file written, quit): the median wall time of RUNS runs of each
# (default 10), taken in turn, and their ratio; then the median peak resident set of
# a few more runs of each (/usr/bin/time) and its ratio. Targets: the batch run within
# 1.3 x the time and 1.15 x the peak memory.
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
# The batch runs leave their Vorlix.TMP in the build's program folder: removed at the
# end unless one was there before.
tmp_result="$build/bin/Vorlix.TMP"
keep_result=0
[ -e "$tmp_result" ] && keep_result=1
trap 'rm -rf "$work"; [ "$keep_result" = 1 ] || rm -f "$tmp_result"' EXIT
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

# Peak resident set of one run in kB (GNU time's %M), the command run in the folder given.
peak_kb() {
  local dir="$1"; shift
  (cd "$dir" && /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1) || { echo "failed: $*" >&2; exit 1; }
  tail -n 1 "$work/peak"
}
batch_kb=() bare_kb=()
for ((i = 0; i < 5; i++)); do
  batch_kb+=("$(peak_kb "$build/bin" ./vorlix "$beam")")
  bare_kb+=("$(peak_kb "$work" "$build/bench/bare_qt/bare_qt")")
done

mb=$(printf '%s\n' "${batch[@]}" | median)
mq=$(printf '%s\n' "${bare[@]}" | median)
kb=$(printf '%s\n' "${batch_kb[@]}" | median)
kq=$(printf '%s\n' "${bare_kb[@]}" | median)
awk -v b="$mb" -v q="$mq" -v n="$runs" -v e="$elements" -v kb="$kb" -v kq="$kq" 'BEGIN {
  printf "batch run, %d elements: median of %d runs %8.1f ms, peak %6.1f MB\n", e, n, b / 1000, kb / 1024
  printf "bare Qt program:        median of %d runs %8.1f ms, peak %6.1f MB\n", n, q / 1000, kq / 1024
  printf "time ratio %.2f (target <= 1.3), memory ratio %.2f (target <= 1.15)\n", b / q, kb / kq
}'
