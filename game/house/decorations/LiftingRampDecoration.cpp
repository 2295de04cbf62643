/*
 * Each tap sends the ramp to the other end with a tween and starts a looping sound that ends with
 * the move.
 */
#include "game/house/decorations/LiftingRampDecoration.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void LiftingRampDecoration::OnTouch() {
    const float target = isAtTopPosition ? BOTTOM_POSITION : TOP_POSITION;
    isAtTopPosition = !isAtTopPosition;
    AudioService* audio = mvc::FindInContext<AudioService>();
    // count still holds the moves made before this tap, so the test is true at 4, on the fifth
    // tap. count then rises past 4, so the tilt is added once.
    if (count == static_cast<int>(BREAK_AMOUNT) - 1) {
        _broken = true;
        if (audio) audio->PlayEffect(audioBreak);
        engine::Vec3 rotation = object()->transform.localEulerAngles();
        rotation.z += BROKEN_TILT;
        object()->transform.SetLocalEulerAngles(rotation);
    }
    ++count;
    // The old move goes first, or two tweens would drive the same y.
    if (_move.IsActive()) _move.Kill(false);
    if (audio) audio->PlayLoop(audioMove);
    const AudioId loop = audioMove;
    _move = engine::Tweens::LocalMoveY(object(), target, MOVE_DURATION).SetEase(engine::Ease::OutSine).OnComplete([loop] {
        if (AudioService* a = mvc::FindInContext<AudioService>()) a->StopLoop(loop);
    });
}

void LiftingRampDecoration::OnDestroy() {
    if (_move.IsActive()) _move.Kill(false);
    // The killed tween can no longer stop the loop at its end, so it is stopped here.
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(audioMove);
}

std::string LiftingRampDecoration::DebugText() const {
    std::string text = std::string(isAtTopPosition ? "top" : "bottom") + " touches=" + std::to_string(count);
    if (_broken) text += " broken";
    return text;
}
