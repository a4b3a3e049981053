#!/usr/bin/env bash
# Fuzzes one reader of outside input with libFuzzer for a while:
#   scripts/fuzz.sh TARGET SECONDS      e.g. scripts/fuzz.sh bmp_loader 300
# Configures a clang build tree of its own (build-fuzz, every library with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage),
# builds fuzz_TARGET and runs it at low priority from fuzz/corpus/TARGET.
# New interesting inputs go to build-fuzz/corpus/TARGET (the seeds stay as
# they are); an input that crashes or breaks a property is written to
# fuzz/found/TARGET/ in the source tree. Mend the fault, then move the input
# into fuzz/corpus/TARGET/ with a name that says what it is: the normal
# tests replay the corpus on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
targets=$(ls fuzz/corpus)
if [ $# -lt 1 ] || [ ! -d "fuzz/corpus/${1}" ]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]" >&2
  echo "targets:" $targets >&2
  exit 2
fi
target="$1"
seconds="${2:-60}"

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" \
  -DSUITE_FUZZ=ON -DSUITE_TESTS=ON -DSUITE_ASSETS=OFF -DSUITE_WERROR=ON > /dev/null
cmake --build build-fuzz -j3 --target "fuzz_${target}"

found="fuzz/found/${target}"
mkdir -p "build-fuzz/corpus/${target}" "${found}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="default.warning=false"
# The file readers' inputs are written for every run: in memory when the
# machine has a memory file system (a rename on a disk may wait for it), in
# a folder removed afterwards (libFuzzer may end without running destructors).
shared=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && shared=/dev/shm
TMPDIR="$(mktemp -d "${shared}/suite-fuzz-run-XXXXXX")"
export TMPDIR
trap 'rm -rf "${TMPDIR}"' EXIT
status=0
nice -n 19 "build-fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="${found}/" "build-fuzz/corpus/${target}" "fuzz/corpus/${target}" || status=$?

if [ -n "$(ls -A "${found}")" ]; then
  echo "== inputs that broke fuzz_${target}, in ${found}/:"
  ls -l "${found}"
  exit 1
fi
rmdir "${found}" 2> /dev/null || true
exit "${status}"
