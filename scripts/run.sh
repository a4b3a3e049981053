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
# The build's own lines, reduced to how far it is in steps of ten; the
# compiler's messages (on standard error) are shown as they come.
cmake --build --preset suite -j"$(nproc)" | awk '
  BEGIN { last = -1 }
  match($0, /^\[ *[0-9]+%\]/) {
    step = int(substr($0, RSTART + 1, RLENGTH - 2) / 10)
    if (step > last) { printf "  %d%%\n", step * 10; fflush(); last = step }
  }'
echo "The suite is in $suite"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop to show it on (DISPLAY is not set): start $suite/Zentivo.exe from the desktop." >&2
  exit 1
fi
echo "Starting the launcher: $suite/Zentivo.exe"
exec "$suite/Zentivo.exe"
