#!/usr/bin/env bash
# Makes docs/minigames.png, the README's picture of the five mini-games, from the pictures their
# scripts write into docs/ (the headless tour, ./run.sh without a display, writes them): whack-a-mole
# at its busiest, the jigsaw half done, the drawing board, the sorting game's heap, a match-three
# cascade and the finished jigsaw. Needs ffmpeg (tools/install-deps.sh --tools).
set -euo pipefail
cd "$(dirname "$0")/.."
shots=(whack_busy puzzle_half drawing sort_heap match3_cascade puzzle_done)
inputs=() filters="" tiles=""
for i in "${!shots[@]}"; do
  inputs+=(-i "docs/${shots[$i]}.png")
  filters+="[$i]scale=640:360,format=rgb24[t$i];"
  tiles+="[t$i]"
done
ffmpeg -v error -y "${inputs[@]}" -filter_complex "${filters}${tiles}xstack=inputs=6:layout=0_0|640_0|1280_0|0_360|640_360|1280_360" \
  -frames:v 1 docs/minigames.png
echo "docs/minigames.png: ${#shots[@]} pictures"
