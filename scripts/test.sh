#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# once in a normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that memory faults and leaks fail the run.
# Both builds treat warnings as errors (SUITE_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON "$@" > /dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 120
}

# scripts/run.sh builds without the tests; that configuration must hold too.
echo "== configuration without tests"
cmake -S . -B build-notests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=OFF -DSUITE_WERROR=ON > /dev/null
echo "== normal build"
run_suite build-test -DCMAKE_CXX_FLAGS_RELEASE=-O2
echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize -DSUITE_SANITIZE=ON -DSUITE_ASSETS=OFF -DSUITE_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELEASE=-O1
