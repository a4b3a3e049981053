#!/usr/bin/env bash
# Measures how fast a program's window is on screen under Xvfb, against the
# floor: the least Qt Widgets window (one label), started alternately with
# the program in the same run, so that both see the same machine load.
#
#   measure-startup.sh [runs] program [args...]   one program
#   measure-startup.sh [runs]                     Dovrane, Wimbrel and Zentivo
#                                                 of the staged suite in build/
#
# Prints the median time to the first mapped window of the floor and of the
# program, their ratio, and the program's resident memory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
suite="$here/../build/suite"
runs=15
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then runs=$1; shift; fi

work="$(mktemp -d)"
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/wait_for_map" "$here/../tools/startup/wait_for_map.c" -lX11
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/floor_window" "$here/../tools/startup/floor_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# A free display number: one whose lock names no live server.
display=
for n in $(seq 97 130); do
  lock="/tmp/.X$n-lock"
  if [[ -e "$lock" ]] && kill -0 "$(tr -d ' ' < "$lock")" 2>/dev/null; then continue; fi
  display=":$n"
  break
done
[[ -n "$display" ]] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
ready=
for _ in $(seq 100); do
  if DISPLAY=$display xdpyinfo >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
[[ -n "$ready" ]] || { echo "the X server on $display did not start" >&2; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# "12.3 ms to the window, 45 MB resident" -> "12.3 45"
time_once() { "$work/wait_for_map" "$@" 2>/dev/null | awk '{print $1, $6}'; }

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }

measure() {
  local name=$1; shift
  : > "$work/floor" && : > "$work/program" && : > "$work/memory"
  time_once "$work/floor_window" > /dev/null   # warm the caches once
  time_once "$@" > /dev/null
  for _ in $(seq "$runs"); do
    time_once "$work/floor_window" | awk '{print $1}' >> "$work/floor"
    time_once "$@" > "$work/once"
    awk '{print $1}' "$work/once" >> "$work/program"
    awk '{print $2}' "$work/once" >> "$work/memory"
  done
  local floor program memory
  floor=$(median < "$work/floor")
  program=$(median < "$work/program")
  memory=$(median < "$work/memory")
  awk -v n="$name" -v f="$floor" -v p="$program" -v m="$memory" -v r="$runs" \
    'BEGIN {printf "%-8s floor %6.1f ms   program %6.1f ms   ratio %.2f x   %s MB resident   (medians of %d)\n", n, f, p, p / f, m, r}'
}

if [[ $# -gt 0 ]]; then
  measure "$(basename "$1")" "$@"
else
  measure Dovrane "$suite/Dovrane/Dovrane.exe" LCM 5 SOUND
  measure Wimbrel "$suite/Wimbrel/Wimbrel.exe" 'Dovrane\Dovrane.exe' LCM SOUND OPEN
  measure Zentivo "$suite/Zentivo.exe"
fi
