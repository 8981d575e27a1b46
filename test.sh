#!/usr/bin/env bash
# Builds Vorlix and its tests and runs them all; the exit status is the tests' status.
#
#   1. the Release build, every test through CTest, each in a process of its own and
#      twice over in it (GTEST_REPEAT=2): no test leans on another, nor on its own
#      first round (the X display's tests are left to step 2);
#   2. each test program once whole and once in a shuffled order run twice over in one
#      process, and the tests of the X display each alone twice over, so that no test
#      leans on another nor leaves shared state changed. The shuffle seed is derived
#      from the commit, so that a commit's verdict is the same at every run; it is
#      printed, and VORLIX_TEST_SEED=<n> gives another;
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
# (the X display's tests, which CTest runs whole, are run in all three orders in step 2)
(cd "$here/build" && GTEST_REPEAT=2 QT_QPA_PLATFORM=offscreen \
   ctest --output-on-failure --parallel "$jobs" --exclude-regex '^Xvfb\.PicturesOnX$')

# 2. Each test program whole, and shuffled; the X display's tests alone
if [ -n "${VORLIX_TEST_SEED:-}" ]; then
  seed="$VORLIX_TEST_SEED" from="VORLIX_TEST_SEED"
elif commit="$(git -C "$here" rev-parse --verify -q HEAD 2>/dev/null)"; then
  seed=$(( 16#${commit:0:7} % 99999 + 1 )) from="commit ${commit:0:12}"
else
  seed=1 from="no commit to derive it from"
fi
echo "Each test program whole and shuffled, the X display's each alone; shuffle seed $seed ($from; VORLIX_TEST_SEED=$seed repeats it)"
ALONE=vorlix_xvfb_tests "$here/tools/run-test-programs.sh" "$here/build/tests" "$seed" "$jobs"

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
