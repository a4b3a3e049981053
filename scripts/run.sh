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
# by line, so each step shows as it comes). What the compiler and the
# generators say goes to a log, shown only when the build fails: a warning
# is for the developers, not for the teacher.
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
log="$PWD/build/build.log"
# SUITE_JOBS: how many compilers run at once; all cores by default.
if ! cmake --build --preset suite -j"${SUITE_JOBS:-$(nproc)}" 2> "$log" | progress; then
  cat "$log" >&2
  echo "The build failed; what it said is above and in $log" >&2
  exit 1
fi
echo "The suite is in $suite"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop to show it on (DISPLAY is not set): start $suite/Zentivo.exe from the desktop." >&2
  exit 1
fi
echo "Starting the launcher: $suite/Zentivo.exe"
exec "$suite/Zentivo.exe"
