#!/usr/bin/env bash
# The window shows what the game draws: plays a script headless and then in a real window under
# its own Xvfb (the game and the display on two cores), captures the window from outside the game
# (xwd) at every screenshot of the script, and compares each capture with the headless screenshot
# of the same script line and with the game's own screenshot of the presented frame.
#
#   window_pictures.sh GAME COMPARE SOURCE_DIR SCRIPT PREFS_JSON SEED OUT_DIR [SHOT ...]
#
# SHOTs name the screenshots that must match the headless ones (all when none are given). Exits 77
# (skipped) without Xvfb or xwd, 1 when a picture differs, 0 otherwise.
set -uo pipefail
game=$1 compare=$2 src=$3 script=$4 prefs=$5 seed=$6 out=$7
shift 7
checked=("$@")
command -v Xvfb >/dev/null && command -v xwd >/dev/null || { echo "window_pictures: Xvfb or xwd missing: skipped"; exit 77; }

# Two cores of the ones this process may use (WINDOW_CORES overrides), shared by the game and
# the display.
allowed=()
for part in $(taskset -pc $$ 2>/dev/null | sed 's/.*: //' | tr ',' ' '); do
  if [[ $part == *-* ]]; then allowed+=($(seq "${part%-*}" "${part#*-}")); else allowed+=("$part"); fi
done
cores=${WINDOW_CORES:-$(printf '%s\n' "${allowed[@]:0:2}" | paste -sd,)}
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

rm -rf "$out" && mkdir -p "$out/headless/prefs" "$out/window/prefs"
[ -n "$prefs" ] && cp "$src/tests/scripts/$prefs" "$out/headless/prefs/preferences.json" && cp "$src/tests/scripts/$prefs" "$out/window/prefs/preferences.json"

(cd "$out/headless" && SDL_AUDIODRIVER=dummy "$game" --headless --seed "$seed" --prefs-dir prefs --script "$src/tests/scripts/$script" >log.txt 2>&1) ||
  { echo "window_pictures: the headless run failed"; tail -5 "$out/headless/log.txt"; exit 1; }

d=90
while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
"${pin[@]}" Xvfb ":$d" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.05; done

# WINDOW_ARGS: more options for the windowed run (--frame-stats for the figures of frames whose
# pictures are checked).
(cd "$out/window" && DISPLAY=":$d" SDL_AUDIODRIVER=dummy exec "${pin[@]}" "$game" --window --capture-sync ${WINDOW_ARGS:-} --seed "$seed" --prefs-dir prefs \
  --script "$src/tests/scripts/$script" >log.txt 2>&1) &
gamepid=$!
# Each screenshot of the windowed run waits in the window until it is captured.
while kill -0 "$gamepid" 2>/dev/null; do
  for ready in "$out"/window/*.ready; do
    [ -e "$ready" ] || continue
    shot=${ready%.ready}
    DISPLAY=":$d" xwd -root -silent -out "$shot.xwd" && touch "$shot.captured"
    rm -f "$ready"
  done
  sleep 0.02
done
wait "$gamepid" || { echo "window_pictures: the windowed run failed"; tail -5 "$out/window/log.txt"; exit 1; }

status=0
shots=("${checked[@]}")
[ ${#shots[@]} -gt 0 ] || mapfile -t shots < <(cd "$out/headless" && ls *.png)
for shot in "${shots[@]}"; do
  xwd_file="$out/window/$shot.xwd"
  [ -e "$xwd_file" ] || { echo "$shot: no capture of the window"; status=1; continue; }
  printf '%-34s window against headless: ' "$shot"
  "$compare" "$xwd_file" "$out/headless/$shot" || status=1
  printf '%-34s window against its own screenshot: ' "$shot"
  "$compare" --max-mean 0.5 "$xwd_file" "$out/window/$shot" || status=1
done
exit $status
