#pragma once
// Puzzle: the jigsaw mini-game of the scene "Puzzle". It offers its pictures one after another
// (the next one once a puzzle is done), starts each on a fresh board, and keeps the kitchen
// table and the board's wooden frame fitted to what the camera shows.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/puzzle/PPPuzzleController.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// One picture of the game: its art, its grid, how loose pieces are offered, and, when set, the
// saved puzzle read instead of cutting the art.
struct PuzzlePicture {
    std::string art;
    int columns = 3;
    int rows = 3;
    EPieceDisplayMode mode = EPieceDisplayMode::ShowOnePieceAtATime;
    std::string savedPuzzle;
};

class Puzzle : public engine::Component {
public:
    std::vector<PuzzlePicture> pictures;
    // The clock whose seconds seed each board's cut and shuffle (tests fix it).
    PuzzlePieceMaker::SecondsClock clock = PuzzlePieceMaker::CurrentSecondOfMinute;
    // Makes the board of a picture under the camera (set by the scene's builder).
    std::function<PPPuzzleController*(const PuzzlePicture& picture)> buildBoard;
    engine::Ref<engine::Camera> camera;
    // The table behind everything, as tall as the camera's view; the frame around the board.
    engine::Ref<engine::Object> table, boardFrame;
    // Height of the table picture and width of the frame's well, in world units at scale 1.
    float tableHeight = 10.8f, frameWellWidth = 10.24f;
    // Shown once the puzzle is complete, and in slider mode.
    engine::Ref<engine::Object> nextButton, sliderUpButton, sliderDownButton;

    // Starts picture `index` (wrapping round) on a fresh board.
    void ShowPicture(int index);
    void Next() { ShowPicture(_current + 1); }
    void ResetPuzzle();
    void SliderUp();
    void SliderDown();
    // Back to the house at once: "05_House" loads and this scene unloads, with no transition.
    void OnBack();
    // Fits the table to the camera's view and the frame round the board (shown only with a
    // board): each frame, and once as the scene is built, so that its first pictures are
    // rasterised at the size they are shown.
    void FitToCamera();

    int currentPicture() const { return _current; }
    PPPuzzleController* controller() const { return _controller.Get(); }

    void Start() override;
    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "Puzzle"; }
    std::string DebugText() const override;

private:
    int _current = -1;
    engine::Ref<PPPuzzleController> _controller;
};
