#!/usr/bin/env bash
# Installs what is missing, builds and stages the suite, and starts the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=OFF > /dev/null
cmake --build build -j"$(nproc)"
suite="$PWD/build/suite"
for program in Zentivo.exe Wimbrel/Wimbrel.exe Dovrane/Dovrane.exe; do
  if [ -x "$suite/$program" ]; then
    case "$program" in
      Zentivo.exe) exec "$suite/$program" ;;
      Wimbrel/Wimbrel.exe) exec "$suite/$program" 'Dovrane\Dovrane.exe' LCM SOUND OPEN ;;
      Dovrane/Dovrane.exe) exec "$suite/$program" LCM 5 SOUND ;;
    esac
  fi
done
echo "Built the suite in $suite; no program to start yet."
