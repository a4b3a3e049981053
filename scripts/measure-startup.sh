#!/usr/bin/env bash
# Measures how fast a program's window is on screen under Xvfb, and its
# resident memory: measure-startup.sh [runs] program [args...]
set -euo pipefail
cd "$(dirname "$0")"
runs=10
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
tool=/tmp/wait_for_map
cc -O2 -o "$tool" wait_for_map.c -lX11
display=:97
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
for _ in $(seq "$runs"); do DISPLAY=$display "$tool" "$@"; done
