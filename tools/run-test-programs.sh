#!/usr/bin/env bash
# Runs the test programs of a build's tests folder, several runs at a time, in up to
# three orders:
#   whole     all its tests in one process, one after the other;
#   shuffled  all its tests in a shuffled order, twice over in one process (a test that
#             leaves shared state changed fails the second round);
#   alone     each test in a process of its own, twice over in it (a test that leans on
#             another, or on a first round, fails).
#   tools/run-test-programs.sh BUILD/tests SEED [JOBS] [PROGRAM...]
# ORDERS lists the orders to run ("whole shuffled" unless given); ALONE names programs
# run in the alone order too, in the same pool of runs. Each run's output goes
# to BUILD/tests/whole-runs/<program>-<order>.log (or RUN_LOGS/...); the log of a failed run is printed.
# The exit status is 0 when every run passed.
set -uo pipefail
tests="$(cd "$1" && pwd)"
seed="$2"
jobs="${3:-$(nproc)}"
shift $(( $# >= 3 ? 3 : $# ))
logs="${RUN_LOGS:-$tests/whole-runs}"
mkdir -p "$logs"
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in "$tests"/vorlix_*_tests; do programs+=("$(basename "$p")"); done
fi
# The host pinned as the ctest environment pins it (the Qt test programs pin it again).
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC FONTCONFIG_FILE="$tests/fonts.conf"
unset LANGUAGE GTEST_REPEAT GTEST_SHUFFLE GTEST_RANDOM_SEED GTEST_FILTER

# Each test of the program by itself, twice over in one process; the names of those
# that failed are listed at the end of the log.
alone() { # program
  local program="$1" failed=0 suite="" line name
  while IFS= read -r line; do
    case "$line" in
      " "*) name="$suite${line#  }"; name="${name%%  #*}"; name="${name%% *}"
            echo "== $name"
            "./$program" "--gtest_filter=$name" --gtest_repeat=2 || { echo "FAILED ALONE $name"; failed=1; } ;;
      *) suite="$line" ;;
    esac
  done < <("./$program" --gtest_list_tests | grep -E '^[A-Za-z_][A-Za-z0-9_/]*\.$|^  [A-Za-z_]')
  return $failed
}

one() { # program order
  local program="$1" order="$2" runner=() command=()
  case "$order" in
    whole) command=("./$program") ;;
    shuffled) command=("./$program" --gtest_shuffle "--gtest_random_seed=$seed" --gtest_repeat=2) ;;
    alone) command=(bash -c "$(declare -f alone); alone $program") ;;
    *) echo "unknown order $order" >&2; return 1 ;;
  esac
  local log="$logs/$program-$order.log"
  if [ "$program" = vorlix_xvfb_tests ]; then
    command -v xvfb-run >/dev/null || { echo "skipped (no xvfb-run)" >"$log"; return 0; }
    runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
  fi
  local start=$SECONDS
  if (cd "$tests" && "${runner[@]}" "${command[@]}") >"$log" 2>&1; then
    echo "passed  $program ($order) in $(( SECONDS - start )) s"
  else
    echo "FAILED  $program ($order): $log"
    return 1
  fi
}
export -f one alone
export tests logs seed

failed="$(mktemp)"
trap 'rm -f "$failed"' EXIT
runs=()
for order in ${ORDERS:-whole shuffled}; do
  for p in "${programs[@]}"; do
    runs+=("$p $order")
    rm -f "$logs/$p-$order.log"
  done
done
for p in ${ALONE:-}; do
  runs+=("$p alone")
  rm -f "$logs/$p-alone.log"
done
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 bash -c 'one "$0" "$1" || echo "$0-$1" >>"'"$failed"'"'
status=0
if [ -s "$failed" ]; then
  status=1
  while read -r run; do
    echo "==== $run"
    grep '^FAILED ALONE' "$logs/$run.log"
    tail -n 60 "$logs/$run.log"
  done <"$failed"
fi
exit $status
