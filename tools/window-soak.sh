#!/usr/bin/env bash
# Starts the game in a real window N times (default 100) under Xvfb, every other start with the
# two cores it runs on loaded by other work, and checks each start's window from outside the game
# (xwd) on the home screen and in the house against headless screenshots of the same moments
# (tests/scripts/window_start.txt). Prints one line a start and the count of starts whose window
# differed.
#
#   tools/window-soak.sh [N] [CORES]      (CORES default 0,1; run after a build in build/)
set -uo pipefail
cd "$(dirname "$0")/.."
n=${1:-100} cores=${2:-0,1}
src=$PWD out=${TMPDIR:-/tmp}/rh-window-soak
game=$src/build/app/rescue-hospital compare=$src/build/tests/window-compare
[ -x "$game" ] && [ -x "$compare" ] || { echo "build first (cmake --build build)"; exit 2; }
bad=0
for i in $(seq "$n"); do
  load=()
  if [ $((i % 2)) -eq 0 ]; then
    for _ in 1 2; do taskset -c "$cores" sh -c 'while :; do :; done' & load+=($!); done
  fi
  result=$(WINDOW_CORES=$cores tests/window/window_pictures.sh "$game" "$compare" "$src" window_start.txt returning_player.json "$i" "$out/$i" 2>&1)
  status=$?
  [ ${#load[@]} -gt 0 ] && kill "${load[@]}" 2>/dev/null && wait "${load[@]}" 2>/dev/null
  [ $status -eq 0 ] || bad=$((bad + 1))
  printf 'start %3d %-7s %s\n' "$i" "$([ ${#load[@]} -gt 0 ] && echo loaded || echo idle)" "$([ $status -eq 0 ] && echo whole || echo DIFFERENT)"
  [ $status -eq 0 ] && rm -rf "${out:?}/$i" || echo "$result" | sed 's/^/    /'
done
echo "$n starts, $bad with a window that differed from the headless frames"
[ $bad -eq 0 ]
