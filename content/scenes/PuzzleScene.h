#pragma once
// The jigsaw SceneNames::GAME_PUZZLE: the kitchen table, the board with its pieces, the reset,
// next and back buttons and the slider's buttons; and the template "TestBackgroundImage" of the
// finished picture.

namespace content {

void RegisterPuzzleScene();

}  // namespace content
