#!/usr/bin/env bash
# Builds Vorlix in Release and starts it from its program folder.
# With a direct-data file as argument, runs that file as a batch computation.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
args=()
if [ $# -gt 0 ]; then
  # the program runs in its own folder: make the path absolute first
  args=("$(realpath -m -- "$1")")
fi
"$here/tools/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --parallel "$(nproc)" --target vorlix vorlix_data
cd "$here/build/bin"
if [ ${#args[@]} -eq 0 ]; then
  exec ./vorlix
fi
status=0
./vorlix "${args[@]}" || status=$?
# a batch run leaves its four result lines in the program folder
if [ -f Vorlix.TMP ]; then
  echo "Result file: $PWD/Vorlix.TMP"
  tr -d '\r' < Vorlix.TMP
fi
exit "$status"
