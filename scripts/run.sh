#!/usr/bin/env bash
# For a teacher: installs what is missing, builds the suite (the programs,
# the sound module, the pictures and voices; no tests, no benchmarks) into
# build/suite and starts the launcher Zentivo from there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
suite="$PWD/build/suite"

echo "Building the suite (the first time takes several minutes)..."
cmake --preset suite > /dev/null
# The build's own lines, reduced to how far it is in steps of ten (read line
# by line, so each step shows as it comes); the compiler's messages (on
# standard error) are shown as they come.
progress() {
  local line step last=-1
  while IFS= read -r line; do
    [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
    step=$((BASH_REMATCH[1] / 10))
    if ((step > last)); then
      echo "  $((step * 10))%"
      last=$step
    fi
  done
}
cmake --build --preset suite -j"$(nproc)" | progress
echo "The suite is in $suite"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop to show it on (DISPLAY is not set): start $suite/Zentivo.exe from the desktop." >&2
  exit 1
fi
echo "Starting the launcher: $suite/Zentivo.exe"
exec "$suite/Zentivo.exe"
