#pragma once
// ColorAnimator: blinks a piece towards a colour and back to white, a number of times.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Object;
}

class ColorAnimator : public engine::Component {
public:
    // Starts a blink of `piece` towards `colour`; ignored when blinks <= 0, speed <= 0 or no piece.
    // A blink still running on another piece is reset first, so no piece stays tinted.
    void StartEffect(engine::Object* piece, engine::Color colour, int blinks, float speed);
    // Stops the blink and turns the piece white again.
    void ResetAnimator();

    bool IsPlaying() const { return _playEffect; }
    engine::Object* piece() const { return _pieceObjForAnimation.Get(); }
    // Blinks started so far.
    int effectsStarted() const { return _effectsStarted; }

    void Update(float dt) override;
    const char* TypeName() const override { return "ColorAnimator"; }

    // The colour of a piece: its own and its knobs' (they are one piece to the eye).
    static engine::Color PieceColor(const engine::Object& piece);
    static void SetPieceColor(engine::Object& piece, engine::Color colour);

private:
    engine::Ref<engine::Object> _pieceObjForAnimation;
    int _noOfTimesToBlink = 3;
    bool _playEffect = false;
    float _blinkSpeed = 9;
    engine::Color _effectColor{1, 0, 0, 1};
    int _currentBlinkNo = 0;
    bool _isThisBlinkHigh = true;
    int _effectsStarted = 0;
};
