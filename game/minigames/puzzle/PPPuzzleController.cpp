/*
 * Runs the jigsaw from set-up to completion, using one index for a piece, its target box, its
 * start position and its placed flag. StartPuzzle waits for the base class to make the pieces,
 * then lays out boxes, loose pieces, finished picture and camera. During play the boxes report
 * contacts to PiecePlaceFound or WrongBoxTouched, while the pickup and drop signals store and
 * restore the held piece's position. Reset reuses the objects already made, so it does nothing
 * until StartPuzzle has run to its end.
 */
#include "game/minigames/puzzle/PPPuzzleController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/puzzle/AudioManager.h"
#include "game/minigames/puzzle/ColorAnimator.h"
#include "game/minigames/puzzle/PPPiecePositionDetection.h"
#include "game/minigames/puzzle/VerticalObjectSlider.h"

RH_ENUM_DEFINE(EPieceDisplayMode, E_PIECE_DISPLAY_MODE_VALUES)

namespace {

// The template of the finished picture, from the game's resources.
constexpr const char* ACTUAL_IMAGE_TEMPLATE = "TestBackgroundImage";

}  // namespace

void PPPuzzleController::Start() {
    // All three components are optional: a missing one leaves its pointer null, which is tested
    // before use.
    _audio = object()->GetComponent<AudioManager>();
    _colors = object()->GetComponent<ColorAnimator>();
    _slider = object()->GetComponent<VerticalObjectSlider>();
    _pickupConnection = OnPiecePickup.Connect([this](engine::Object* piece) { OnPickup(piece); });
    _dropConnection = OnPieceDrop.Connect([this](engine::Object* piece) { OnDrop(piece); });
    StartRoutine(StartPuzzle());
}

engine::Routine PPPuzzleController::StartPuzzle() {
    // 1. Music (muted until switched on).
    if (_audio && BackgroundMusic) _audio->PlayMusic(BackgroundMusic);
    // 2. The board's place, then the cut and the pieces.
    engine::Object* board = object();
    // Read before the cut, because step 7 puts the board back to this x, y and rotation. The z is
    // not restored from here; the board keeps the one it has after the pieces are made.
    const engine::Vec3 boardPosition = board->transform.localPosition();
    const engine::Vec3 boardRotation = board->transform.localEulerAngles();
    engine::Object* colliderTemplate = board->FindChild("Collider");
    co_await CreateJigsawPuzzle();
    // Without pieces there is nothing to lay out and _maker may be null. _started stays false,
    // which keeps Reset inactive.
    if (!piecesCreated()) co_return;
    const int columns = _maker->NoOfPiecesInRow(), rows = _maker->NoOfPiecesInCol();
    const int count = columns * rows;
    const float a = PieceHeightInWorld();
    const engine::Vec3 at = board->transform.position();
    const float width = static_cast<float>(columns), height = a * static_cast<float>(rows);

    // 3. One target box per cell, at its centre, slightly in front of the board.
    _ChildColliders.assign(static_cast<size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        // The number in the name is the cell index that PPPiecePositionDetection reads back,
        // starting after the 18 letters of "BackgroundCollider". Changing the prefix length breaks
        // that match.
        engine::Object* box = board->CreateChild("BackgroundCollider" + std::to_string(i));
        // The board is scaled to the grid; the box keeps world units.
        box->transform.SetLocalScale({1 / width, 1 / height, 1});
        // Cells count from the bottom left, row by row. On a 3x3 board, box 5 has column 2 and row
        // 1, so x = at.x - 1.5 + 2 + 0.5 = at.x + 1, and y = at.y - 1.5a + a + 0.5a = at.y.
        box->transform.SetPosition({at.x - width / 2 + static_cast<float>(i % columns) + 0.5f,
                                    at.y - height / 2 + a * static_cast<float>(i / columns) + a / 2, at.z - TARGET_BOX_DEPTH});
        auto* collider = box->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({TARGET_BOX_SIZE, a * TARGET_BOX_SIZE});
        collider->SetTrigger(true);
        box->AddComponent<PPPiecePositionDetection>()->PPPuzzleControlerInstance = engine::Ref<PPPuzzleController>(this);
        _ChildColliders[static_cast<size_t>(i)] = engine::Ref<engine::Object>(box);
    }
    if (colliderTemplate) engine::Destroy(colliderTemplate);

    // 4. Where loose pieces wait: the board's left edge, one cell height above its bottom.
    const engine::Vec2 spot{at.x - width / 2, at.y - height / 2 + a};
    if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && _slider) {
        // The slider gets its position before any piece is added to it.
        _slider->_currentPosition = spot;
        _slider->LayOut();
    }
    // 5. Every piece at the spot, each a little nearer the camera than the one before.
    for (int i = 0; i < count; ++i) {
        engine::Object* piece = PieceAt(i);
        if (!piece) continue;
        // Different depths keep pieces stacked on the same spot apart: piece 4 lies 4 x 0.005 =
        // 0.02 nearer than piece 0.
        const float depth = at.z - PIECE_DEPTH_STEP * static_cast<float>(i);
        if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && _slider) {
            piece->transform.SetPosition({spot.x, spot.y, depth});
            _slider->Add(piece);
        } else {
            piece->transform.SetPosition({spot.x, spot.y, depth});
            // Only piece 0 is offered at first; RevealHiddenPiece switches on the others as pieces
            // are placed.
            piece->SetActive(i == 0);
        }
    }
    // 6. Shuffle and remember where the pieces start.
    ShufflePiecesInPlace();
    // Recorded after the shuffle, so these are the shuffled positions. A missing piece still gets
    // a zero entry, which keeps the list index equal to the piece index.
    _PuzzlePiecesOrigPos.clear();
    for (int i = 0; i < count; ++i) _PuzzlePiecesOrigPos.push_back(PieceAt(i) ? PieceAt(i)->transform.position() : engine::Vec3{});
    _placed.assign(static_cast<size_t>(count), false);

    // 7. The board goes back to its place; the boxes move with it.
    board->transform.SetLocalPosition({boardPosition.x, boardPosition.y, board->transform.localPosition().z});
    board->transform.SetLocalEulerAngles(boardRotation);
    // The boxes were placed while the board stood elsewhere, so their colliders are refreshed once
    // it has its final position and rotation.
    for (const auto& box : _ChildColliders)
        if (engine::Object* o = box.Get())
            if (auto* c = o->GetComponent<engine::Collider2D>()) c->Refresh();

    // 8. The finished picture, hidden until the puzzle is complete.
    if (ActualImageOnPuzzleComplete) {
        // A missing template is only logged; _actualImage then stays null and the puzzle can still
        // be played.
        engine::Prefab prefab = engine::Prefab::Load(ACTUAL_IMAGE_TEMPLATE);
        if (!prefab) {
            engine::Log::Error("[PPPuzzleController::StartPuzzle] The template {0} is missing; the puzzle ends without the full picture",
                               ACTUAL_IMAGE_TEMPLATE);
        } else if (engine::Object* image = engine::Instantiate(prefab, board->transform.position())) {
            image->name = "ActualPuzzleImage";
            // The picture is created apart from the board, so it copies the board's scale to cover
            // the same area.
            image->transform.SetLocalScale(board->transform.localScale());
            if (auto* r = image->GetComponent<engine::MeshRenderer>()) r->sprite = engine::Sprite::FromTexture(_maker->PuzzleOrigionalImage());
            image->AddComponent<engine::BoxCollider2D>();
            image->SetActive(false);
            _actualImage = engine::Ref<engine::Object>(image);
        }
    }

    // 9. The camera shows the board and the loose pieces.
    engine::Camera* camera = parentCam.Get();
    if (!camera) camera = engine::Camera::Main();
    if (camera) {
        // This size is half the height of the view. For 3x3 square pieces it is max(3, 3 + 1.35) x
        // 0.4 = 1.74, so the view is 3.48 units high.
        camera->orthographicSize = std::max(height, width + 1.35f) * 0.4f;
        camera->object()->transform.SetPosition({0.28f, 0, board->transform.position().z - 10});
    }
    // Set last, because Reset and the owner of the board take it to mean that pieces, boxes and
    // start positions all exist.
    _started = true;
    engine::Log::Info("[PPPuzzleController::StartPuzzle] Puzzle of {0}x{1} pieces ready, mode={2}", columns, rows, PiecesDisplayMode);
}

void PPPuzzleController::ShufflePiecesInPlace() {
    if (!ShufflePieces) return;
    if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces) {
        if (_slider) _slider->Shuffle(clock);
        return;
    }
    // The seed is just the clock's second, so a fixed clock gives the same order each time. An
    // unset clock falls back to the current second.
    engine::Random random = engine::Random::CreateWithSeed(static_cast<uint64_t>(clock ? clock() : PuzzlePieceMaker::CurrentSecondOfMinute()));
    for (int n = pieceCount(); n >= 2; --n) {
        // k stays below n - 1, so a piece is not swapped with itself. Only positions change hands;
        // indices and names stay, and with them the match to the boxes. When pieces are shown one
        // at a time they share x and y, so the swap alters just their depth.
        int k = random.Range(0, n - 2);
        engine::Object* a = PieceAt(n - 1);
        engine::Object* b = PieceAt(k);
        if (!a || !b) continue;
        engine::Vec3 pa = a->transform.position();
        a->transform.SetPosition(b->transform.position());
        b->transform.SetPosition(pa);
    }
}

void PPPuzzleController::OnPickup(engine::Object* piece) {
    if (_audio) _audio->PlaySFXSound(PiecePickupSound);
    // OnDrop sends the piece back here. One stored position is enough because a single piece is
    // held at a time.
    _pickupPosiiton = piece->transform.position();
}

void PPPuzzleController::OnDrop(engine::Object* piece) { piece->transform.SetPosition(_pickupPosiiton); }

int PPPuzzleController::IndexOf(const engine::Object* piece) const {
    for (size_t i = 0; i < _puzzlePieces.size(); ++i)
        if (_puzzlePieces[i].Get() == piece) return static_cast<int>(i);
    return -1;
}

// An index outside the list counts as not placed, which also covers calls made before StartPuzzle
// has filled it.
bool PPPuzzleController::IsPlaced(int index) const { return index >= 0 && index < static_cast<int>(_placed.size()) && _placed[static_cast<size_t>(index)]; }

void PPPuzzleController::RevealHiddenPiece() {
    const int count = pieceCount();
    // The random search below ends only on a piece that is hidden and not placed, or on a missing
    // one. This scan makes sure such a hidden piece exists; without it the loop could run forever
    // once all are shown.
    bool anyHidden = false;
    for (int i = 0; i < count; ++i)
        if (PieceAt(i) && !PieceAt(i)->activeSelf() && !IsPlaced(i)) anyHidden = true;
    if (!anyHidden) return;
    // The search tries piece 0 first and draws random indices only when that one is already shown
    // or placed.
    int candidate = 0;
    while (PieceAt(candidate) && (PieceAt(candidate)->activeSelf() || IsPlaced(candidate)))
        candidate = engine::Random::Shared().Range(0, count);
    if (engine::Object* piece = PieceAt(candidate)) piece->SetActive(true);
}

void PPPuzzleController::PiecePlaceFound(int ObjNum, engine::Object* piece) {
    engine::Object* held = holdingPiece();
    // Only the held piece, in its own cell, is placed; a loose piece that merely lies over its
    // box is not, and places nothing else.
    if (!held || ObjNum < 0 || ObjNum >= pieceCount() || (piece && piece != held) || IndexOf(held) != ObjNum) return;
    if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces) {
        if (_slider) _slider->Remove(held);
    } else {
        RevealHiddenPiece();
    }
    engine::Object* box = _ChildColliders[static_cast<size_t>(ObjNum)].Get();
    // The piece takes the box's depth as well as its centre, so it ends up in front of the board.
    if (box) held->transform.SetPosition(box->transform.position());
    // A placed piece must no longer touch boxes; Reset switches the collider on again.
    if (auto* c = held->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    _placed[static_cast<size_t>(ObjNum)] = true;
    // Listeners run before the count goes up, so during the first placement piecesPlaced() still
    // returns 0, while IsPlaced already returns true for this cell.
    OnPiecePlaced.Raise(held, ObjNum);
    E_OnPiecePlaced(held, ObjNum);
    ReleaseHeldPiece();
    ++_NoOfPiecesPlaced;
    engine::Log::Info("[PPPuzzleController::PiecePlaceFound] Piece{0} placed, {1} of {2}", ObjNum, _NoOfPiecesPlaced, pieceCount());
    // With 9 pieces, placements 1 to 8 end here with the ordinary sound, and the ninth goes on to
    // completion.
    if (_NoOfPiecesPlaced < pieceCount()) {
        if (_audio) _audio->PlaySFXSound(PiecePlacedSound);
        return;
    }
    if (_audio) _audio->PlaySFXSound(PuzzleCompletionSound);
    // Raised while the pieces are still visible; they are swapped for the full picture afterwards,
    // and stay on the board when that option is off.
    OnPuzzleComplete.Raise();
    if (ActualImageOnPuzzleComplete) {
        HideAllPieces();
        if (engine::Object* image = _actualImage.Get()) image->SetActive(true);
    }
}

void PPPuzzleController::WrongBoxTouched(engine::Object* piece) {
    // Switching the blink off silences the buzz too.
    if (!AnimateColorOnWrongPiece) return;
    if (_colors) _colors->StartEffect(piece, WrongPieceAnimationColor, NoOfTimesToBlink, BlinkSpeed);
    PlayWrongPlacementSound();
}

void PPPuzzleController::PlayWrongPlacementSound() {
    if (_audio) _audio->PlaySFXSound(WrongPlacementSound);
}

void PPPuzzleController::E_OnPiecePlaced(engine::Object*, int) {}

void PPPuzzleController::Reset() {
    if (!_started) return;
    // The held piece is let go first, so that it is free when its position is restored below.
    UnholdPiece();
    if (_colors) _colors->ResetAnimator();
    _NoOfPiecesPlaced = 0;
    std::fill(_placed.begin(), _placed.end(), false);
    // Undoes the hiding done at completion; the loop below then hides all but piece 0 again unless
    // the slider is in use.
    ShowAllPieces();
    if (engine::Object* image = _actualImage.Get()) image->SetActive(false);
    const bool slider = PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && _slider;
    // Emptied first, since every piece is added again below and those never placed would otherwise
    // be listed twice.
    if (slider) _slider->Clear();
    for (int i = 0; i < pieceCount(); ++i) {
        engine::Object* piece = PieceAt(i);
        if (!piece) continue;
        if (i < static_cast<int>(_PuzzlePiecesOrigPos.size())) piece->transform.SetPosition(_PuzzlePiecesOrigPos[static_cast<size_t>(i)]);
        if (auto* c = piece->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        if (slider) _slider->Add(piece);
        else piece->SetActive(i == 0);
    }
    // The shuffle starts from the restored positions, so it has to follow the loop.
    ShufflePiecesInPlace();
    engine::Log::Info("[PPPuzzleController::Reset] Puzzle started over");
}

void PPPuzzleController::MoveSliderUp() {
    if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && _slider) _slider->SlideUp();
}

void PPPuzzleController::MoveSliderDown() {
    if (PiecesDisplayMode == EPieceDisplayMode::LeftSliderWithPieces && _slider) _slider->SlideDown();
}

std::string PPPuzzleController::DebugText() const {
    const engine::Object* held = holdingPiece();
    return fmt::format("mode={} placed={}/{} holding={}", EnumName(PiecesDisplayMode), _NoOfPiecesPlaced, pieceCount(), held ? held->name : "none");
}
