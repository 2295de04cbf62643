#!/usr/bin/env bash
# The promotion popup's frames in a window on two cores. First the refresh at the home screen:
# serves a 10 MB archive (the sample page and 10 MB of pictures-like data) from the local
# promotion server over TLS, starts the game with --frame-stats on a returning player whose
# refresh is due, and prints the frame marks of tests/scripts/promo_refresh_window.txt. Then the
# page opening at the third start with the sample installed (promo_open_window.txt).
#
#   tools/promo-frame-figures.sh [--cores 6,7] [BUILD_DIR]     (needs Xvfb: tools/install-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
cores=0,1
if [ "${1:-}" = "--cores" ]; then cores=$2; shift 2; fi
build=${1:-build}
work=$(mktemp -d /tmp/promo-figures.XXXXXX)
server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"; }
trap cleanup EXIT
# Runs a program for at most SECONDS in a window of its own Xvfb, the display and the program on
# the cores given.
in_window() {
  local seconds=$1 d=90 rc=0
  shift
  while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
  taskset -c "$cores" Xvfb ":$d" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
  DISPLAY=":$d" timeout "$seconds" taskset -c "$cores" "$@" || rc=$?
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  return $rc
}

tools/promo-server/make-test-ca.sh "$work/ca" >/dev/null 2>&1
mkdir -p "$work/content" "$work/prefs"
cp -r tools/promo-server/sample/. "$work/content/"
# 20 files of 512 KB that do not pack smaller.
for i in $(seq 1 20); do head -c 524288 /dev/urandom > "$work/content/picture$i.bin"; done
port=$((20000 + RANDOM % 20000))
"$build/tools/promo-server/promo-server" --content "$work/content" --cert "$work/ca/server.pem" --key "$work/ca/server.key" \
    --port "$port" --etag '"figures-1"' >"$work/server.log" 2>&1 &
server_pid=$!
sleep 0.5
printf '{"serverBaseUrl":"https://127.0.0.1:%s/","appCode":"rescue","caFile":"%s"}' "$port" "$work/ca/ca.pem" > "$work/prefs/cross_promotion.json"
cp tests/scripts/returning_player.json "$work/prefs/preferences.json"
in_window 40 "$PWD/$build/app/rescue-hospital" --frame-stats --window \
    --prefs-dir "$work/prefs" --script "$PWD/tests/scripts/promo_refresh_window.txt" >"$work/game.log" 2>&1 || true
grep -E "\[FrameStats\]|Download completed|Refresh finished|Downloading data" "$work/game.log" || { tail -20 "$work/game.log"; exit 1; }
du -sh "$work/prefs/CrossPromotionPopup/Current" | sed 's/^/installed: /'

mkdir -p "$work/open/CrossPromotionPopup"
cp tests/scripts/promo_due.json "$work/open/preferences.json"
cp -r tools/promo-server/sample "$work/open/CrossPromotionPopup/Current"
printf 'sample-1' > "$work/open/CrossPromotionPopup/Current/etag"
in_window 30 "$PWD/$build/app/rescue-hospital" --frame-stats --window \
    --prefs-dir "$work/open" --script "$PWD/tests/scripts/promo_open_window.txt" >"$work/open.log" 2>&1 || true
grep -E "\[FrameStats\] (mark|run)|Opening URL" "$work/open.log" || { tail -20 "$work/open.log"; exit 1; }
