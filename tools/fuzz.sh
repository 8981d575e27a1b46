#!/usr/bin/env bash
# Runs the fuzz targets of the readers (fuzz/): each from its seeds (examples/,
# tests/data/, data/, fuzz/seeds/) and the inputs earlier runs kept.
#
# Usage: tools/fuzz.sh [-b DIR] [-t SECONDS | -n RUNS] [-j JOBS] [-q] [TARGET...]
#   -b DIR      tree of the fuzz targets, built already (default: build-fuzz beside
#               the sources, configured with clang and brought up to date first)
#   -t SECONDS  run each target this long (default 60)
#   -n RUNS     run each target for this many inputs in all instead
#   -j JOBS     processes per target (default 1), each with a seed of its own
#   -q          print only one summary line per target
# Targets: directdata solver language settings catalog gridclip numbers project
# (every one built when none is named).
#
# Inputs that reach new code are kept in DIR/fuzz-corpus/TARGET; an input that
# crashes, trips a sanitizer, fails a property or hangs is left in
# DIR/fuzz-artifacts/ and its log in DIR/fuzz-logs/. The exit status is 0 only when
# every target ran clean.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$here/build-fuzz"
seconds=60
runs=""
jobs=1
quiet=0
while getopts "b:t:n:j:q" opt; do
  case "$opt" in
    b) dir="$(realpath -m -- "$OPTARG")" ;;
    t) seconds="$OPTARG" ;;
    n) runs="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    q) quiet=1 ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
all=(directdata solver language settings catalog gridclip numbers project)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "${all[@]}"; do
    [ -f "$here/fuzz/fuzz_$t.cpp" ] && targets+=("$t")
  done
fi

if [ "$dir" = "$here/build-fuzz" ]; then
  # its own tree: configured once, brought up to date at every run
  cxx="$(command -v clang++ || true)"
  [ -n "$cxx" ] || { echo "fuzz.sh: clang++ is needed (tools/deps.sh installs it)" >&2; exit 2; }
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$dir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_FUZZ=ON \
          -DVORLIX_WITH_GUI=OFF -DVORLIX_BUILD_TESTS=OFF -DVORLIX_BUILD_BENCH=OFF >/dev/null || exit 2
  fi
  cmake --build "$dir" --target vorlix_fuzzers --parallel "${VORLIX_BUILD_JOBS:-$(nproc)}" >/dev/null || exit 2
fi
for t in "${targets[@]}"; do
  if [ ! -x "$dir/fuzz/fuzz_$t" ]; then
    echo "fuzz.sh: $dir holds no fuzz target $t" >&2
    exit 2
  fi
done

# The seeds of a target, gathered into one folder (libFuzzer reads folders).
seeds_of() {
  case "$1" in
    directdata|solver) echo "$here/examples" "$here/tests/data/vrx-golden" "$here/tests/data/vrx-editor" ;;
    project) echo "$here/tests/data/project-golden"; ls "$dir"/bin/Vorlix.DFT 2>/dev/null ;;
    language) echo "$here/data/lang"; ls "$dir"/bin/VORLIX_*.MSG 2>/dev/null ;;
    settings) echo "$here/data/Vorlix.INI" ;;
    catalog) echo "$here/data/SECTION.DB" ;;
  esac
  [ -d "$here/fuzz/seeds/$1" ] && echo "$here/fuzz/seeds/$1"
}

status=0
for t in "${targets[@]}"; do
  exe="$dir/fuzz/fuzz_$t"
  corpus="$dir/fuzz-corpus/$t"
  seeds="$dir/fuzz-seeds/$t"
  logs="$dir/fuzz-logs"
  artifacts="$dir/fuzz-artifacts"
  mkdir -p "$corpus" "$logs" "$artifacts"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  for s in $(seeds_of "$t"); do
    if [ -d "$s" ]; then
      find "$s" -maxdepth 1 -type f -exec cp -f {} "$seeds/" \;
    elif [ -f "$s" ]; then
      cp -f "$s" "$seeds/"
    fi
  done
  timeout=20
  [ "$t" = solver ] && timeout=60
  limit=(-max_total_time="$seconds")
  if [ -n "$runs" ]; then
    limit=(-runs=$(( (runs + jobs - 1) / jobs )))
  fi
  pids=()
  for ((k = 0; k < jobs; k++)); do
    "$exe" "${limit[@]}" -seed=$((k + 1)) -timeout="$timeout" -print_final_stats=1 \
      -artifact_prefix="$artifacts/$t-" "$corpus" "$seeds" >"$logs/$t.$k.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for p in "${pids[@]}"; do
    wait "$p" || failed=1
  done
  inputs=0
  seconds_used=0
  for ((k = 0; k < jobs; k++)); do
    n=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.$k.log" | tail -1 | grep -o '[0-9]*$')
    s=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$logs/$t.$k.log" | tail -1 | grep -o '[0-9]* second' | grep -o '[0-9]*')
    inputs=$((inputs + ${n:-0}))
    [ -n "$s" ] && [ "$s" -gt "$seconds_used" ] && seconds_used=$s
  done
  extra=$(cat "$logs/$t".*.log | grep -h '^solver: ' | awk '{r += $2; w += $7} END {if (NR) printf ", %d reached the solver, %d results with the accuracy warning", r, w}')
  if [ $quiet -eq 0 ]; then
    grep -h -E '^stat::|^Done ' "$logs/$t".*.log
  fi
  if [ $failed -eq 0 ]; then
    echo "fuzz $t: $inputs inputs in ${seconds_used} s, $jobs process(es)$extra: clean"
  else
    status=1
    echo "fuzz $t: FAILED after $inputs inputs$extra; logs in $logs/$t.*.log, inputs in $artifacts/"
    grep -h -B2 -A30 -m1 -E 'ERROR|Property failed|runtime error|timeout|out-of-memory' "$logs/$t".*.log | head -60
  fi
done
exit $status
