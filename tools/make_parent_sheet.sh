#!/usr/bin/env bash
# Makes docs/parent_screens.png: the parent area and its privacy page in three languages with long
# texts (de, ru, ja), each on a 16:9 screen, a 4:3 tablet and a 19.5:9 phone, each named in its
# corner. Needs a built game (build/app/rescue-hospital) and ffmpeg (tools/install-deps.sh --tools).
set -euo pipefail
cd "$(dirname "$0")/.."
languages=(de ru ja)
sizes=(1280x720 1024x768 1560x720)
shots=(parent_area parent_area_privacy)
game=$PWD/build/app/rescue-hospital
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for l in "${languages[@]}"; do
  for s in "${sizes[@]}"; do
    d="$work/$l-$s"
    mkdir -p "$d/docs"
    sed "s/language\\\\\":\\\\\"en/language\\\\\":\\\\\"$l/" tests/scripts/returning_player.json > "$d/preferences.json"
    (cd "$d" && "$game" --headless --seed 5 --lang "$l" --size "$s" --prefs-dir . \
        --script "$OLDPWD/tests/scripts/parent_area.txt" >/dev/null 2>&1) &
  done
done
wait
# Rows: a language and a page; columns: the three screens, all 216 pixels high.
inputs=() filters="" layout="" tiles="" n=0 y=0
h=216
for l in "${languages[@]}"; do
  for shot in "${shots[@]}"; do
    x=0
    for s in "${sizes[@]}"; do
      w=$((h * ${s%x*} / ${s#*x} / 2 * 2))
      inputs+=(-i "$work/$l-$s/docs/$shot.png")
      filters+="[$n]scale=$w:$h,drawtext=text=$l $s:x=8:y=h-28:fontsize=20:fontcolor=white:box=1:boxcolor=black@0.6[t$n];"
      layout+="|${x}_${y}"
      tiles+="[t$n]"
      x=$((x + w)) n=$((n + 1))
    done
    y=$((y + h))
  done
done
ffmpeg -v error -y "${inputs[@]}" -filter_complex "${filters}${tiles}xstack=inputs=$n:layout=${layout#|}:fill=white" \
  -frames:v 1 docs/parent_screens.png
echo "docs/parent_screens.png: ${#languages[@]} languages on ${#sizes[@]} screens"
