#!/usr/bin/env bash
# Installs what is missing, checks the sources' format and the commit
# subjects (scripts/check-style.sh, before any build, so that these fail
# fast), builds everything and runs every test headless: once in a normal
# build and once with AddressSanitizer and UndefinedBehaviorSanitizer, so
# that memory faults and leaks fail the run.
# Both builds treat warnings as errors (SUITE_WERROR). The configurations are
# the presets of CMakePresets.json: "test", "sanitize", and "suite" (what
# scripts/run.sh builds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-style.sh
# SUITE_JOBS: how many compilers and tests run at once; all cores by default.
jobs="${SUITE_JOBS:-$(nproc)}"

run_suite() {
  local preset="$1"
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
}

# scripts/run.sh builds without the tests; that configuration must hold too.
echo "== configuration without tests"
cmake --preset suite -B build-notests -DSUITE_WERROR=ON > /dev/null
echo "== normal build"
run_suite test
echo "== sanitizer build"
run_suite sanitize
