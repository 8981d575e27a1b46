#!/usr/bin/env bash
# Builds Vorlix and its tests and runs them all; the exit status is the tests' status.
#
#   1. the Release build, every test through CTest (each case in its own process);
#   2. each test program once whole and once in a shuffled order, run twice over in one
#      process (the seed is printed; VORLIX_TEST_SEED=<n> repeats an order), so that no
#      test leans on another nor leaves shared state changed;
#   3. the build with AddressSanitizer and UndefinedBehaviorSanitizer (the "sanitize"
#      preset, warnings as errors) and its tests, each program run whole.
# VORLIX_TEST_SANITIZE=0 leaves out step 3 (a quicker round while working).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"
"$here/tools/deps.sh"

# 1. Release
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --parallel "$jobs"
(cd "$here/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

# 2. Each test program whole, and shuffled
seed="${VORLIX_TEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Each test program whole and shuffled; shuffle seed $seed (VORLIX_TEST_SEED=$seed repeats it)"
"$here/tools/run-test-programs.sh" "$here/build/tests" "$seed" "$jobs"

# 3. Sanitizers
if [ "${VORLIX_TEST_SANITIZE:-1}" != 0 ]; then
  cd "$here"
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize --parallel "$jobs"
  ctest --preset sanitize --parallel "$jobs"
  echo "Each sanitized test program whole"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ORDERS=whole "$here/tools/run-test-programs.sh" "$here/build-sanitize/tests" "$seed" "$jobs"
fi
