#pragma once
// The jigsaw SceneNames::GAME_PUZZLE on the mini-game frame (its back control, music and
// curtain): the kitchen table, the board with its pieces, the reset and next buttons and the
// slider's buttons; and the template "TestBackgroundImage" of the finished picture.

namespace content {

void RegisterPuzzleScene();

}  // namespace content
