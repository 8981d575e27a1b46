#!/usr/bin/env bash
# A freshly configured tree without the program and its tests (as the fuzz tree is)
# builds the program's data whatever order its parallel jobs take: the language files
# are written into a program folder that nothing else is sure to have made first.
# Usage: check_fresh_data_build.sh SOURCE_DIR [ROUNDS]
set -u
src=$1
rounds=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
for i in $(seq "$rounds"); do
    tree=$work/tree$i
    if ! cmake -S "$src" -B "$tree" -DVORLIX_WITH_GUI=OFF -DVORLIX_BUILD_TESTS=OFF -DVORLIX_BUILD_BENCH=OFF \
            -DVORLIX_FUZZ_TESTS=OFF >"$work/configure.log" 2>&1; then
        cat "$work/configure.log"; echo "FAIL round $i: configure"; exit 1
    fi
    if ! cmake --build "$tree" --target vorlix_data --parallel "$((jobs > 2 ? jobs : 4))" >"$work/build.log" 2>&1; then
        tail -20 "$work/build.log"; echo "FAIL round $i: build"; exit 1
    fi
    for f in VORLIX_UK.MSG VORLIX_FR.MSG Vorlix.INI SECTION.DB; do
        [ -s "$tree/bin/$f" ] || { echo "FAIL round $i: bin/$f missing"; exit 1; }
    done
    echo "ok   round $i"
done
