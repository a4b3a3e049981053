#!/bin/sh
# The staged suite after a pupil's run holds the files the programs write
# (the player's name, the trainers' answers, the high-score tables); the
# install copies the programs, the sound module and the pictures and sounds,
# and none of those files.
#   InstallTest.sh <build folder> <staged suite folder> <program>...
# The programs are the suite's list (common/runtime/SuitePrograms.h), each
# relative to the suite folder: Zentivo.exe, Dovrane/Dovrane.exe, ...
set -eu
build=$1
suite=$2
shift 2
prefix=$(mktemp -d)
made=""
trap 'rm -rf "$prefix"; for f in $made; do rm -f "$f"; done' EXIT

# What a run leaves behind, written only where nothing is yet (a developer's
# own files stay as they are).
leave() {
  if [ -d "$(dirname "$1")" ] && [ ! -e "$1" ]; then
    printf '%s' "$2" > "$1"
    made="$made $1"
  fi
}
leave "$suite/Gamer.nam" "Anna"
for program in "$@"; do
  folder=$(dirname "$program")
  [ "$folder" = . ] || leave "$suite/$folder/Return.ret" "$(printf '\001')12"
done
leave "$suite/Wimbrel/Wimbrel.hrs" "scores"
leave "$suite/Trevast/Trevast.hrs" "scores"

cmake --install "$build" --prefix "$prefix" > /dev/null

status=0
[ $# -gt 0 ] || { echo "no program named"; status=1; }
for program in "$@"; do
  [ -x "$prefix/$program" ] || { echo "not installed: $program"; status=1; }
done
[ -f "$prefix/lib/suite_media.so" ] || { echo "not installed: the sound module"; status=1; }
# Every staged picture and sound is installed.
for asset in $(cd "$suite" && find . -type f \( -name '*.bmp' -o -name '*.jpg' -o -name '*.wav' \)); do
  if [ ! -f "$prefix/$asset" ]; then echo "not installed: $asset"; status=1; fi
done
left=$(cd "$prefix" && find . -name Gamer.nam -o -name Return.ret -o -name '*.hrs')
if [ -n "$left" ]; then echo "installed a player's file: $left"; status=1; fi
exit $status
