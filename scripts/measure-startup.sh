#!/usr/bin/env bash
# Measures how fast a program's window is on screen under Xvfb, against the
# floor: the least Qt Widgets window (one label), started alternately with
# the program in the same run, so that both see the same machine load.
#
#   measure-startup.sh [runs] program [args...]   one program
#   measure-startup.sh [runs]                     each of the six programs
#                                                 of the staged suite in build/
#
# Prints the median time to the first mapped window of the floor and of the
# program, their ratio, and the program's resident memory. The floor window
# and the timer are targets of the build (tools/startup/), built in build/
# (configured with the "suite" preset when it is not yet), with the staged
# suite when it is measured.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build"
suite="$build/suite"
runs=15

# --fonts=MODE, before the other arguments: which faces fontconfig shows the
# programs and the floor.
#   installed     the machine's fonts as they are (the default)
#   noto          with the full Noto set a KDE or GNOME desktop brings (some
#                 2 500 faces; installed first when missing, with apt-get and
#                 sudo when not root)
#   without-noto  with the Noto faces hidden
noto_packages=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra)
fonts=installed
if [[ "${1:-}" == --fonts=* ]]; then fonts=${1#--fonts=}; shift; fi
case "$fonts" in installed | noto | without-noto) ;; *) echo "unknown --fonts mode: $fonts" >&2; exit 2 ;; esac

if [[ "${1:-}" =~ ^[0-9]+$ ]]; then runs=$1; shift; fi

[[ -f "$build/CMakeCache.txt" ]] || (cd "$root" && cmake --preset suite > /dev/null)
targets=(startup_floor_window startup_wait_for_map)
[[ $# -gt 0 ]] || targets+=(suite)
cmake --build "$build" -j"${SUITE_JOBS:-$(nproc)}" --target "${targets[@]}" > /dev/null
floor_window="$build/tools/startup/startup_floor_window"
wait_for_map="$build/tools/startup/startup_wait_for_map"

work="$(mktemp -d)"
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

noto_missing() {
  local p
  for p in "${noto_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || return 0
  done
  return 1
}
case "$fonts" in
  noto)
    if noto_missing; then
      sudo=""
      [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
      echo "Installing: ${noto_packages[*]}"
      $sudo apt-get update -qq
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${noto_packages[@]}"
    fi
    ;;
  without-noto)
    # The system's rules and folders, less the Noto one (with the colour
    # emoji, which no program draws) and the user's: left out rather than
    # rejected, since fontconfig would still map the folder's cache (4 MB).
    {
      echo '<?xml version="1.0"?>'
      echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
      echo '<fontconfig>'
      for dir in /usr/share/fonts/* /usr/share/fonts/truetype/*; do
        [[ -d $dir && $dir != /usr/share/fonts/truetype && $dir != */noto ]] && echo "  <dir>$dir</dir>"
      done
      echo '  <dir>/usr/local/share/fonts</dir>'
      echo '  <cachedir>/var/cache/fontconfig</cachedir> <cachedir prefix="xdg">fontconfig</cachedir>'
      echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
      echo '</fontconfig>'
    } > "$work/fonts.conf"
    export FONTCONFIG_FILE="$work/fonts.conf"
    ;;
esac
echo "fonts: $fonts, $(fc-list | wc -l) faces"


# A display number no other server holds: Xvfb takes a free one itself and
# writes it to the file (-displayfd) once it accepts connections.
: > "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
display=
for _ in $(seq 300); do
  # The number counts once its line has ended.
  if read -r n < "$work/display" && [[ $n =~ ^[0-9]+$ ]]; then display=":$n"; break; fi
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$display" ]] || { echo "the virtual X server (Xvfb) did not start" >&2; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# "12.3 ms to the window, 45 MB resident" -> "12.3 45"
time_once() { "$wait_for_map" "$@" 2>/dev/null | awk '{print $1, $6}'; }

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }

measure() {
  local name=$1; shift
  : > "$work/floor" && : > "$work/program" && : > "$work/memory"
  time_once "$floor_window" > /dev/null   # warm the caches once
  time_once "$@" > /dev/null
  for _ in $(seq "$runs"); do
    time_once "$floor_window" | awk '{print $1}' >> "$work/floor"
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
  measure Pellix "$suite/Pellix/Pellix.exe" 5 SOUND
  measure Sarnoth "$suite/Sarnoth/Sarnoth.exe" 5 SOUND
  measure Wimbrel "$suite/Wimbrel/Wimbrel.exe" 'Dovrane\Dovrane.exe' LCM SOUND OPEN
  measure Trevast "$suite/Trevast/Trevast.exe" 'Dovrane\Dovrane.exe' LCM SOUND OPEN
  measure Zentivo "$suite/Zentivo.exe"
fi
