#!/usr/bin/env bash
# Makes docs/whole_loop.png, the README's picture of the whole loop, from the screenshots the
# headless tour writes (./run.sh without a display, into out/tour/): the home screen, a find, the
# alarm, the ambulance leaving, the drive, the accident in the action cloud, the celebration and
# the house again, four to a row. Needs ffmpeg (tools/install-deps.sh --tools).
set -euo pipefail
cd "$(dirname "$0")/.."
shots=(loop_01_home loop_03_find_1 loop_05_alarm loop_07_leaving loop_08_drive loop_11_cloud loop_12_celebration loop_13_house_again)
inputs=() filters="" tiles="" layout=""
for i in "${!shots[@]}"; do
  inputs+=(-i "out/tour/${shots[$i]}.png")
  filters+="[$i]scale=480:270,format=rgb24[t$i];"
  tiles+="[t$i]"
  layout+="|$((2 + i % 4 * 484))_$((2 + i / 4 * 274))"
done
ffmpeg -v error -y "${inputs[@]}" -filter_complex "${filters}${tiles}xstack=inputs=8:layout=${layout#|}:fill=0x33334d,pad=1936:548:0:0:0x33334d" \
  -frames:v 1 docs/whole_loop.png
echo "docs/whole_loop.png: ${#shots[@]} moments of the whole loop"
