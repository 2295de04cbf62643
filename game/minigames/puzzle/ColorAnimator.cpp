/*
 * Fades a piece between white and an effect colour, one step per frame. StartEffect sets the state
 * that Update works through, and ResetAnimator ends the run. The current colour is stored only on
 * the piece's renderer, which Update reads and writes back.
 */
#include "game/minigames/puzzle/ColorAnimator.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Does not stop at the target: a value already there steps below it, so a fade ends through the
// tolerance in Near, not by equality.
float Towards(float value, float target, float step) { return value < target ? value + step : value - step; }

bool Near(const engine::Color& c, const engine::Color& target) {
    return std::abs(c.r - target.r) <= 0.3f && std::abs(c.g - target.g) <= 0.3f && std::abs(c.b - target.b) <= 0.3f;
}

}  // namespace

engine::Color ColorAnimator::PieceColor(const engine::Object& piece) {
    auto* r = piece.GetComponent<engine::MeshRenderer>();
    return r ? r->color : engine::Color::White();
}

void ColorAnimator::SetPieceColor(engine::Object& piece, engine::Color colour) {
    if (auto* r = piece.GetComponent<engine::MeshRenderer>()) r->color = colour;
    for (engine::Object* child : piece.Children())
        if (auto* r = child->GetComponent<engine::MeshRenderer>()) r->color = colour;
}

void ColorAnimator::StartEffect(engine::Object* piece, engine::Color colour, int blinks, float speed) {
    if (blinks <= 0 || speed <= 0 || !piece) return;
    // A restart on the same piece skips this and fades on from its present tint.
    if (engine::Object* previous = _pieceObjForAnimation.Get(); previous && previous != piece) SetPieceColor(*previous, engine::Color::White());
    _pieceObjForAnimation = engine::Ref<engine::Object>(piece);
    _effectColor = colour;
    _noOfTimesToBlink = blinks;
    _blinkSpeed = speed;
    _currentBlinkNo = 0;
    _isThisBlinkHigh = true;
    _playEffect = true;
    ++_effectsStarted;
}

void ColorAnimator::ResetAnimator() {
    _playEffect = false;
    _isThisBlinkHigh = true;
    _currentBlinkNo = 0;
    if (engine::Object* piece = _pieceObjForAnimation.Get()) SetPieceColor(*piece, engine::Color::White());
    _pieceObjForAnimation.Reset();
}

void ColorAnimator::Update(float dt) {
    if (!_playEffect) return;
    engine::Object* piece = _pieceObjForAnimation.Get();
    if (!piece) {
        ResetAnimator();
        return;
    }
    // With dt 0.02 and speed 5 the step is 0.2: from white to red, green and blue reach 0.2 on the
    // fourth frame, which is Near.
    const float d = dt * _blinkSpeed * 2;
    engine::Color c = PieceColor(*piece);
    const engine::Color target = _isThisBlinkHigh ? _effectColor : engine::Color::White();
    c = {Towards(c.r, target.r, d), Towards(c.g, target.g, d), Towards(c.b, target.b, d), c.a};
    SetPieceColor(*piece, c);
    if (Near(c, target)) {
        // A blink counts once its return to white ends, not at its peak.
        if (!_isThisBlinkHigh) ++_currentBlinkNo;
        _isThisBlinkHigh = !_isThisBlinkHigh;
    }
    // Fades may end up to 0.3 short of white; the reset sets it exactly.
    if (_currentBlinkNo > _noOfTimesToBlink) ResetAnimator();
}
