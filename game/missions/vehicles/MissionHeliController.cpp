/*
 * Splits the flight between tweens and Update: tweens change the speed, the tilt and the camera
 * offset, while Update turns the speed into x movement and eases y toward the finger. `_state`
 * decides whether touches count, and `_isMoving` whether Update moves the body. Start builds the
 * bobbing and calls Fly; presses and releases then switch between FlyFast and FlySlow.
 * StopAtMission brakes to zero and, when that tween completes, hands the body to a landing tween
 * that ends in State::Mission.
 */
#include "game/missions/vehicles/MissionHeliController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/vehicles/HeliSpineController.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/missions/vehicles/VehicleSounds.h"
#include "game/ui/TouchFollower.h"

RH_ENUM_DEFINE_NAMED(MissionHeliController::State, "MissionHeliController.State", MISSION_HELI_STATE_VALUES)

namespace {
AudioId HeliSiren() { return VehicleSounds::Siren(AudioId::HelicopterAlarmEU, AudioId::HelicopterAlarm); }
}  // namespace

void MissionHeliController::Start() {
    if (engine::Object* hoover = hooverContainer.Get()) {
        engine::Sequence bobbing = engine::Tweens::CreateSequence();
        bobbing.Append(engine::Tweens::LocalMoveY(hoover, hooverDistance * 0.5f, 1.5f).SetEase(engine::Ease::InOutSine));
        // Left paused because FlySlow, reached through Fly at the end of Start, sets it playing;
        // the sequence must exist before that call.
        bobbing.SetLoops(-1, engine::LoopType::Yoyo).Pause();
        _hoverSequence = bobbing;
    }
    if (ObjectFollower* follower = objectFollower.Get()) follower->offset.x = cameraOffsetSlow;
    SetAcceptingTouchInput(true);
    Fly();
}

void MissionHeliController::SetAcceptingTouchInput(bool accepting) {
    MissionVehicleController::SetAcceptingTouchInput(accepting);
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(accepting);
}

void MissionHeliController::Fly() {
    _state = State::Flying;
    FlySlow();
    if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Fly);
}

void MissionHeliController::Tilt(float angle, float duration) {
    engine::Object* body = container.Get();
    if (!body) return;
    // A tilt still running would write the same angles as the new one. Only z gets a new target; x
    // and y are aimed at their present values.
    _rotationTween.Kill();
    engine::Vec3 euler = body->transform.localEulerAngles();
    _rotationTween = engine::Tweens::LocalRotate(body, {euler.x, euler.y, angle}, duration)
                         .SetEase(engine::Ease::InOutQuad)
                         .OnComplete([this] { _rotationTween = {}; });
}

void MissionHeliController::TweenCameraOffset(float offset) {
    ObjectFollower* follower = objectFollower.Get();
    if (!follower) return;
    _cameraOffsetTween.Kill();
    _cameraOffsetTween = engine::Tweens::To(&follower->offset.x, offset, CHANGE_CAMERA_OFFSET_DURATION, follower).SetEase(engine::Ease::InOutQuad);
}

void MissionHeliController::TweenSpeed(float speed, float duration, std::function<void()> onComplete) {
    // The new tween starts from the present `_currentSpeed`, so a press in the middle of slowing
    // down causes no jump.
    _speedTween.Kill();
    _speedTween = engine::Tweens::To(&_currentSpeed, speed, duration, this).SetEase(engine::Ease::Linear);
    if (onComplete) _speedTween.OnComplete(std::move(onComplete));
}

void MissionHeliController::FlySlow() {
    _isMoving = true;
    // StopAtMission kills the sequence, and this check then keeps LeaveMission, which also comes
    // through here, from playing it again.
    if (_hoverSequence.IsActive()) _hoverSequence.Play();
    Tilt(0, CHANGE_SPEED_DURATION);
    TweenCameraOffset(cameraOffsetSlow);
    TweenSpeed(speedSlow, CHANGE_SPEED_DURATION, nullptr);
    VehicleSounds::StopLoop(AudioId::HelicopterAccelerate);
    VehicleSounds::StopLoop(HeliSiren());
}

void MissionHeliController::FlyFast() {
    _isMoving = true;
    Tilt(FAST_TILT, CHANGE_SPEED_DURATION);
    TweenCameraOffset(cameraOffsetFast);
    TweenSpeed(speedFast, CHANGE_SPEED_DURATION, nullptr);
    VehicleSounds::PlayLoop(AudioId::HelicopterAccelerate);
    VehicleSounds::PlayLoop(HeliSiren());
}

void MissionHeliController::SetSpeed(Speed speed) {
    switch (speed) {
        case Speed::Slow: FlySlow(); break;
        case Speed::Fast: FlyFast(); break;
        case Speed::Zero:
        case Speed::None:
            // Halts the body at once, without braking, because Update skips it; the state also
            // makes later touches do nothing.
            _state = State::None;
            _isMoving = false;
            break;
    }
}

void MissionHeliController::OnTouch() {
    if (_state == State::Flying) FlyFast();
}

void MissionHeliController::OnTouchRelease() {
    if (_state != State::Flying) return;
    FlySlow();
    TouchFollower* follower = touchFollower.Get();
    // Moving the steering point instead of the body lets Update bring the helicopter back
    // gradually: limits at 6 and 2 put the point at 4.
    if (follower && movementLimitTop && movementLimitBottom) follower->position.y = (movementLimitTop->y() + movementLimitBottom->y()) / 2;
}

void MissionHeliController::StopAtMission() {
    _hoverSequence.Kill();
    // Set before the braking starts, so that a press or release during it cannot replace the speed
    // tween.
    _state = State::MovingToMissionPosition;
    float ratio = speedFast != 0 ? _currentSpeed / speedFast : 0.0f;
    // Used as seconds: with the default speeds, braking from -8 takes 1 second and from -4 only
    // 0.25.
    float r = ratio * ratio;
    Tilt(0, r);
    VehicleSounds::StopLoop(AudioId::HelicopterAccelerate);
    TweenSpeed(0, r, [this] {
        // Until now Update has carried the body along at the falling speed; it must let go before
        // the landing tween moves the same object.
        _isMoving = false;
        if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Land);
        engine::Object* body = container.Get();
        CharacterMovementPosition* target = missionPosition.Get();
        if (!body || !target) return;
        _landingTween = engine::Tweens::Move(body, target->transform().position(), MOVE_TO_MISSION_DURATION)
                            .SetEase(engine::Ease::InOutQuad)
                            .OnComplete([this] { _state = State::Mission; });
    });
}

void MissionHeliController::LeaveMission() {
    if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Start);
    SetSpeed(Speed::Slow);
}

void MissionHeliController::Update(float dt) {
    engine::Object* body = container.Get();
    if (!_isMoving || !body) return;
    engine::Vec3 p = body->transform.position();
    p.x += _currentSpeed * dt;
    TouchFollower* follower = touchFollower.Get();
    if (follower && movementLimitTop && movementLimitBottom) {
        // std::clamp requires that the bottom limit is not above the top one.
        float target = std::clamp(follower->position.y, movementLimitBottom->y(), movementLimitTop->y());
        // Covers a share `dt` of the remaining gap, so the approach slows near the target: 2 units
        // away, a `dt` of 0.02 gives a step of 0.04.
        p.y += dt * (target - p.y);
    }
    body->transform.SetPosition(p);
}

std::string MissionHeliController::DebugText() const {
    return fmt::format("state={} speed={:.2f} moving={} touch={}", EnumName(_state), _currentSpeed, _isMoving ? "True" : "False",
                       _acceptingTouchInput ? "True" : "False");
}
