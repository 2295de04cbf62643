#pragma once
// PPPuzzleController: jigsaw play on the board. Target boxes "BackgroundCollider<i>" sit at the
// cell centres; a held piece that touches its own cell's box snaps into place, one that touches
// another cell's box blinks and buzzes, one let go elsewhere goes back to where it was picked
// up. Loose pieces are offered one at a time (each placement reveals a hidden one) or in a
// slider at the left. When every piece is placed the full picture replaces them.

#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Signal.h"
#include "engine/render/Color.h"
#include "game/minigames/puzzle/UserControlledJigsawPuzzle.h"

namespace engine {
class AudioClip;
}
class AudioManager;
class ColorAnimator;
class VerticalObjectSlider;

#define E_PIECE_DISPLAY_MODE_VALUES(X) X(ShowOnePieceAtATime, 0) X(LeftSliderWithPieces, 1)
RH_ENUM_DECLARE(EPieceDisplayMode, int32_t, E_PIECE_DISPLAY_MODE_VALUES)

class PPPuzzleController : public UserControlledJigsawPuzzle {
public:
    // Side of a target box, as a share of a cell.
    static constexpr float TARGET_BOX_SIZE = 0.2f;
    // Loose pieces step this much nearer the camera, one after another.
    static constexpr float PIECE_DEPTH_STEP = 0.005f;
    // Target boxes lie this much in front of the board.
    static constexpr float TARGET_BOX_DEPTH = 0.1f;

    // --- set in the scene
    EPieceDisplayMode PiecesDisplayMode = EPieceDisplayMode::ShowOnePieceAtATime;
    bool ShufflePieces = true;
    bool ActualImageOnPuzzleComplete = true;
    bool AnimateColorOnWrongPiece = true;
    engine::Color WrongPieceAnimationColor{1, 0, 0, 1};
    float BlinkSpeed = 0.1f;
    int NoOfTimesToBlink = 2;
    std::shared_ptr<engine::AudioClip> PiecePlacedSound, WrongPlacementSound, PiecePickupSound, PuzzleCompletionSound, BackgroundMusic;
    engine::Signal<> OnPuzzleComplete;
    engine::Signal<engine::Object*, int> OnPiecePlaced;

    // A held piece reached the target box of cell ObjNum (`piece` is the piece that entered).
    void PiecePlaceFound(int ObjNum, engine::Object* piece = nullptr);
    // A piece entered the box of another cell: blink and buzz when AnimateColorOnWrongPiece.
    void WrongBoxTouched(engine::Object* piece);
    void PlayWrongPlacementSound();
    void ToggleActualImageOnPuzzleComplete(bool on) { ActualImageOnPuzzleComplete = on; }
    // Starts the same puzzle over: no piece placed, every piece back where the start put it.
    void Reset();
    void MoveSliderUp();
    void MoveSliderDown();
    // An empty hook called on each placement.
    virtual void E_OnPiecePlaced(engine::Object* piece, int number);

    // --- state, for scripts and dumps
    int piecesPlaced() const { return _NoOfPiecesPlaced; }
    int pieceCount() const { return static_cast<int>(_puzzlePieces.size()); }
    bool complete() const { return pieceCount() > 0 && _NoOfPiecesPlaced == pieceCount(); }
    bool started() const { return _started; }
    bool IsPlaced(int index) const;
    engine::Object* actualImage() const { return _actualImage.Get(); }
    AudioManager* audioManager() const { return _audio; }
    ColorAnimator* colorAnimator() const { return _colors; }
    const std::vector<engine::Vec3>& originalPositions() const { return _PuzzlePiecesOrigPos; }

    void Start() override;
    const char* TypeName() const override { return "PPPuzzleController"; }
    std::string DebugText() const override;

private:
    engine::Routine StartPuzzle();
    void ShufflePiecesInPlace();
    void OnPickup(engine::Object* piece);
    void OnDrop(engine::Object* piece);
    void RevealHiddenPiece();
    int IndexOf(const engine::Object* piece) const;

    int _NoOfPiecesPlaced = 0;
    std::vector<engine::Ref<engine::Object>> _ChildColliders;
    std::vector<engine::Vec3> _PuzzlePiecesOrigPos;
    std::vector<bool> _placed;
    engine::Vec3 _pickupPosiiton;
    AudioManager* _audio = nullptr;
    ColorAnimator* _colors = nullptr;
    VerticalObjectSlider* _slider = nullptr;
    engine::Connection _pickupConnection, _dropConnection;
    bool _started = false;
};
