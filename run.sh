#!/usr/bin/env bash
# Installs what the game needs, builds it in Release and starts it: in a window where a display
# exists, otherwise as a headless tour that writes screenshots. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target rescue-hospital

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/rescue-hospital "$@"
fi

out=out/tour
rm -rf "$out"
mkdir -p "$out"
echo "No display found: playing the headless tour (tests/scripts/tour_first_visit.txt, then tour.txt)."
echo "Screenshots go to $out/."
cd "$out"
game=../../build/app/rescue-hospital
"$game" --headless --seed 5 --prefs-dir prefs --script ../../tests/scripts/tour_first_visit.txt "$@"
"$game" --headless --seed 5 --prefs-dir prefs --script ../../tests/scripts/tour.txt "$@"
echo "Tour done: $(ls "$PWD"/*.png | wc -l) screenshots in $PWD"
