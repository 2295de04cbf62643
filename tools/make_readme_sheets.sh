#!/usr/bin/env bash
# Makes four of the README's pictures from the screenshots the headless tour writes (./run.sh
# without a display, into out/tour/): docs/tour.png (the logo, a first visit's home, the gate, the
# languages, the settings in Swedish, the home in Swedish; three to a row), docs/whole_loop.png
# (the home screen, a find, the alarm, the ambulance leaving, the drive, the accident in the action
# cloud, the celebration, the house again; four to a row) and docs/missions.png (the kitchen fire,
# the ice-cream spill, the campfire, the stranded hiker, the rooftop fire, the cats safe from the
# burning tree, the cat lured down the tree, the celebration; four to a row) and docs/minigames.png
# (whack-a-mole at its busiest, the jigsaw half done, the drawing board, the sorting game's heap, a
# match-three cascade and the finished jigsaw; three to a row). Needs ffmpeg (tools/install-deps.sh --tools).
set -euo pipefail
cd "$(dirname "$0")/.."

# sheet OUT COLUMNS TILE_W TILE_H GAP SHOT...: the shots of out/tour side by side, GAP pixels apart.
sheet() {
  local out=$1 columns=$2 w=$3 h=$4 gap=$5
  shift 5
  local shots=("$@") inputs=() filters="" tiles="" layout=""
  for i in "${!shots[@]}"; do
    inputs+=(-i "out/tour/${shots[$i]}.png")
    filters+="[$i]scale=$w:$h,format=rgb24[t$i];"
    tiles+="[t$i]"
    layout+="|$((gap / 2 + i % columns * (w + gap)))_$((gap / 2 + i / columns * (h + gap)))"
  done
  local rows=$(((${#shots[@]} + columns - 1) / columns))
  ffmpeg -v error -y "${inputs[@]}" -filter_complex \
    "${filters}${tiles}xstack=inputs=${#shots[@]}:layout=${layout#|}:fill=0x33334d,pad=$((columns * (w + gap))):$((rows * (h + gap))):0:0:0x33334d" \
    -frames:v 1 "$out"
  echo "$out: ${#shots[@]} pictures"
}

sheet docs/tour.png 3 640 360 0 01_logo 02_home_first_visit 04_gate 06_languages 07_settings_sv 08_home_sv
sheet docs/whole_loop.png 4 480 270 4 loop_01_home loop_03_find_1 loop_05_alarm loop_07_leaving loop_08_drive loop_11_cloud \
  loop_12_celebration loop_13_house_again
sheet docs/missions.png 4 480 270 4 docs/mission_city_kitchen_spray docs/mission_city_icecream_cloud docs/mission_desert_campfire_spray \
  docs/mission_desert_hiker docs/mission_heli_rooftop_spray docs/mission_heli_tree_safe mission_05_lure mission_08_celebration
sheet docs/minigames.png 3 640 360 0 docs/whack_busy docs/puzzle_half docs/drawing docs/sort_heap docs/match3_cascade docs/puzzle_done
