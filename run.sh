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
mkdir -p "$out"
echo "No display found: playing the headless tour (tests/scripts/tour.txt)."
echo "Screenshots go to $out/."
cd "$out"
exec ../../build/app/rescue-hospital --headless --prefs-dir prefs --script ../../tests/scripts/tour.txt "$@"
