/*
 * Shows one picture at a time as a jigsaw board and replaces the board when another picture is
 * chosen. ShowPicture obtains the board from buildBoard and keeps a reference to its controller,
 * to which the reset and slider handlers pass their requests. LateUpdate polls that controller
 * every frame to switch the buttons and fit the table and frame, so the view follows a board that
 * becomes ready later.
 */
#include "game/minigames/puzzle/Puzzle.h"

#include <fmt/format.h>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/SceneNames.h"
#include "game/core/SceneFlow.h"
#include "mvc/Context.h"

void Puzzle::Start() {
    // A picture chosen before Start ran is kept.
    if (_current < 0) ShowPicture(0);
}

void Puzzle::ShowPicture(int index) {
    // An empty list must stop here, because the modulo below would divide by zero. The current
    // board is left as it was.
    if (pictures.empty() || !buildBoard) {
        engine::Log::Error("[Puzzle::ShowPicture] The puzzle has no pictures to show");
        return;
    }
    if (PPPuzzleController* old = _controller.Get()) engine::Destroy(old->object());
    const int n = static_cast<int>(pictures.size());
    // Wraps in both directions: with 5 pictures, index 5 gives 0, and index -1 gives (-1 + 5) % 5
    // = 4.
    _current = ((index % n) + n) % n;
    const PuzzlePicture& picture = pictures[static_cast<size_t>(_current)];
    _controller = engine::Ref<PPPuzzleController>(buildBoard(picture));
    if (PPPuzzleController* c = _controller.Get()) c->clock = clock;
    engine::Log::Info("[Puzzle::ShowPicture] Picture {0} ({1}), {2}x{3} pieces", _current, picture.art, picture.columns, picture.rows);
}

void Puzzle::ResetPuzzle() {
    if (PPPuzzleController* c = _controller.Get()) c->Reset();
}

void Puzzle::SliderUp() {
    if (PPPuzzleController* c = _controller.Get()) c->MoveSliderUp();
}

void Puzzle::SliderDown() {
    if (PPPuzzleController* c = _controller.Get()) c->MoveSliderDown();
}

void Puzzle::OnBack() {
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) flow->Replace(SceneNames::GAME_PUZZLE, SceneNames::HOUSE);
    else engine::Log::Error("[Puzzle::OnBack] No scene flow to return to the house");
}

void Puzzle::LateUpdate(float) {
    FitToCamera();
    PPPuzzleController* c = _controller.Get();
    // The slider buttons need a board that is ready, in slider mode and not yet complete.
    const bool slider = c && c->started() && c->PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && !c->complete();
    // The next picture once this one is done, or at once when its board could not be made.
    if (engine::Object* b = nextButton.Get()) b->SetActive(c ? c->complete() : _current >= 0);
    if (engine::Object* b = sliderUpButton.Get()) b->SetActive(slider);
    if (engine::Object* b = sliderDownButton.Get()) b->SetActive(slider);
}

void Puzzle::FitToCamera() {
    PPPuzzleController* c = _controller.Get();
    engine::Camera* cam = camera.Get();
    if (engine::Object* t = table.Get(); t && cam) {
        // Scales the table to the height of the view: with orthographicSize 1.5 and tableHeight 6,
        // s = 3 / 6 = 0.5.
        const float s = cam->orthographicSize * 2 / tableHeight;
        const engine::Vec3 at = cam->object()->transform.position();
        t->transform.SetPosition({at.x, at.y, t->transform.position().z});
        t->transform.SetLocalScale({s, s, 1});
    }
    if (engine::Object* f = boardFrame.Get()) {
        const bool shown = c && c->started();
        f->SetActive(shown);
        if (shown) {
            const engine::Vec3 at = c->object()->transform.position();
            // The board's x scale is its width in pieces, so the frame's opening grows with it: 3
            // columns and a well 6 wide give 0.5.
            const float s = c->object()->transform.localScale().x / frameWellWidth;
            f->transform.SetPosition({at.x, at.y, f->transform.position().z});
            f->transform.SetLocalScale({s, s, 1});
        }
    }
}

std::string Puzzle::DebugText() const {
    PPPuzzleController* c = _controller.Get();
    return fmt::format("picture={} {}", _current, c ? c->DebugText() : "no board");
}
