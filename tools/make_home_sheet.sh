#!/usr/bin/env bash
# Makes docs/home_languages.png: the home screen of a returning player in each of the game's 13
# languages, four to a row, each named in its corner (the title's place in every language).
# Needs a built game (build/app/rescue-hospital) and ffmpeg (tools/install-deps.sh --tools).
#   tools/make_home_sheet.sh [WxH]     (default 1280x720)
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1280x720}
languages=(en de es fr it nl pt sv tr zh ru ja ko)
game=$PWD/build/app/rescue-hospital
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for l in "${languages[@]}"; do
  mkdir -p "$work/$l"
  sed "s/language\\\\\":\\\\\"en/language\\\\\":\\\\\"$l/" tests/scripts/returning_player.json > "$work/$l/preferences.json"
  (cd "$work/$l" && "$game" --headless --seed 5 --lang "$l" --size "$size" --prefs-dir . \
      --script "$OLDPWD/tests/scripts/home_title.txt" >/dev/null 2>&1) &
done
wait
inputs=() filters="" layout="" tiles=""
w=480 h=$((480 * ${size#*x} / ${size%x*}))
for i in "${!languages[@]}"; do
  inputs+=(-i "$work/${languages[$i]}/home.png")
  filters+="[$i]scale=$w:$h,drawtext=text=${languages[$i]}:x=8:y=h-28:fontsize=22:fontcolor=white:box=1:boxcolor=black@0.6[t$i];"
  layout+="|$((i % 4 * w))_$((i / 4 * h))"
  tiles+="[t$i]"
done
ffmpeg -v error -y "${inputs[@]}" -filter_complex "${filters}${tiles}xstack=inputs=${#languages[@]}:layout=${layout#|}:fill=white" \
  -frames:v 1 docs/home_languages.png
echo "docs/home_languages.png: ${#languages[@]} languages at $size"
