#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test
# (only those that are missing). Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config      # compiler and build
  qt6-base-dev qt6-multimedia-dev       # the window toolkit under the class-library layer, and its audio output
  qt6-base-private-dev                  # the test kit sizes the headless screen
  libxcb1-dev                           # the layer's window-manager hints and focus requests
  libfontconfig-dev                     # the layer shows Qt only the faces it draws in
  libjpeg62-turbo-dev                   # JPEG level backgrounds
  libgtest-dev                          # the tests
  clang-14 libclang-rt-14-dev ninja-build  # scripts/fuzz.sh: libFuzzer and the sanitizers for clang, its build tool
  clang-format-14                       # scripts/check-style.sh: the sources' format
  fonts-liberation2                     # faces with the metrics of Arial, Times New Roman, Courier New
  fonts-noto-color-emoji                # drawing the pictures of animals, treasures and tools
  espeak-ng sox                         # making the voice files and sound effects
  xvfb xauth x11-utils imagemagick xdotool  # looking at the windows headless
  openbox metacity icewm                # window managers (icewm with its task bar): the real-X tests run under each
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
