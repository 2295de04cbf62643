#pragma once
// Whack-a-mole "WhackAMole": a big friendly mouth with six holes in its lower gum, a toothbrush
// and two germ monsters per hole, the score, the timer ring, the end panel with confetti, replay
// and home, on the mini-game frame. The layout is data/scenes/WhackAMole.json.

namespace content {

void RegisterWhackAMoleScene();

}  // namespace content
