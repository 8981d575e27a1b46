#!/usr/bin/env bash
# Runs every test program of a build's tests folder as a whole (all its tests in one
# process, one after the other) and once more in a shuffled order twice over in one
# process (a test that leaves shared state changed fails the second round), several at
# a time.
#   tools/run-test-programs.sh BUILD/tests SEED [JOBS] [PROGRAM...]
# ORDERS="whole" (or "shuffled") runs one of the two orders only.
# Each run's output goes to BUILD/tests/whole-runs/<program>-<order>.log; the log of a
# failed run is printed. The exit status is 0 when every run passed.
set -uo pipefail
tests="$(cd "$1" && pwd)"
seed="$2"
jobs="${3:-$(nproc)}"
shift $(( $# >= 3 ? 3 : $# ))
logs="$tests/whole-runs"
mkdir -p "$logs"
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in "$tests"/vorlix_*_tests; do programs+=("$(basename "$p")"); done
fi
# The host pinned as the ctest environment pins it (the Qt test programs pin it again).
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC FONTCONFIG_FILE="$tests/fonts.conf"
unset LANGUAGE

one() { # program order
  local program="$1" order="$2" args=() runner=()
  [ "$order" = shuffled ] && args=(--gtest_shuffle "--gtest_random_seed=$seed" --gtest_repeat=2)
  if [ "$program" = vorlix_xvfb_tests ]; then
    command -v xvfb-run >/dev/null || { echo "skipped (no xvfb-run)" >"$logs/$program-$order.log"; return 0; }
    runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
  fi
  local start=$SECONDS
  if (cd "$tests" && "${runner[@]}" "./$program" "${args[@]}") >"$logs/$program-$order.log" 2>&1; then
    echo "passed  $program ($order) in $(( SECONDS - start )) s"
  else
    echo "FAILED  $program ($order): $logs/$program-$order.log"
    return 1
  fi
}
export -f one
export tests logs seed

rm -f "$logs"/*.log "$logs"/failed
status=0
for order in ${ORDERS:-whole shuffled}; do
  for p in "${programs[@]}"; do echo "$p $order"; done
done | xargs -P "$jobs" -L 1 bash -c 'one "$0" "$1" || echo "$0-$1" >>"$logs/failed"'
if [ -s "$logs/failed" ]; then
  status=1
  while read -r run; do
    echo "==== $run"
    tail -n 60 "$logs/$run.log"
  done <"$logs/failed"
fi
exit $status
