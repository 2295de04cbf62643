/*
 * Turns touches, arrival and departure into SetSpeed calls, each of which retargets the wheel
 * motors, the camera offset, the animation and the sounds together. The current speed is not
 * stored here: the tween reads it from the first wheel joint and writes it to every joint that
 * exists, so a new change carries on from the real motor speed. `_speed` holds only the last
 * request.
 */
#include "game/missions/vehicles/TruckController.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/tween/Tweens.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/house/vehicles/TruckSpineController.h"
#include "game/missions/vehicles/VehicleSounds.h"

namespace {
AudioId TruckSiren() { return VehicleSounds::Siren(AudioId::TruckAlarmEU, AudioId::TruckAlarm); }
}  // namespace

void TruckController::Start() {
    // Places the camera at its slow offset without a tween. Start requests no speed, so the motors
    // keep what their joints were set to.
    if (ObjectFollower* follower = objectFollower.Get()) follower->offset.x = cameraOffsetSlow;
    SetAcceptingTouchInput(true);
}

void TruckController::SetAcceptingTouchInput(bool accepting) {
    MissionVehicleController::SetAcceptingTouchInput(accepting);
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(accepting);
}

float TruckController::currentMotorSpeed() const {
    engine::WheelJoint2D* first = wheelJoints.empty() ? nullptr : wheelJoints.front().Get();
    return first ? first->motorSpeed() : 0.0f;
}

void TruckController::SetMotorSpeed(float speed) {
    for (const auto& joint : wheelJoints)
        if (joint) joint->SetMotorSpeed(speed);
}

void TruckController::SetSpeed(Speed speed) {
    _speed = speed;
    // Zero and None both aim for 0, but None takes the plain CHANGE_SPEED_DURATION and, further
    // down, the slow camera offset and the normal driving animation.
    float target = speed == Speed::Fast ? fastSpeed : speed == Speed::Slow ? slowSpeed : 0.0f;

    _speedTween.Kill();
    float duration = CHANGE_SPEED_DURATION;
    if (speed == Speed::Zero) {
        // Braking takes longer the slower the truck goes; a standing truck has nothing to brake.
        float current = currentMotorSpeed();
        // With the default speeds, braking from 500 gives a ratio of 1 and takes 1.5 seconds; from
        // 300 the ratio is about 1.67, its square about 2.78, and braking takes about 4.2 seconds.
        // The check for 0 avoids a division by zero and makes the duration 0.
        float ratio = current != 0 ? fastSpeed / current : 0.0f;
        duration = ratio * ratio * CHANGE_SPEED_DURATION;
    }
    _speedTween = engine::Tweens::To(
                      this, [this] { return currentMotorSpeed(); }, [this](float v) { SetMotorSpeed(v); }, target, duration)
                      .SetEase(engine::Ease::Linear);

    _cameraOffsetTween.Kill();
    if (ObjectFollower* follower = objectFollower.Get()) {
        float offset = speed == Speed::Fast ? 0.0f : speed == Speed::Zero ? cameraOffsetZero : cameraOffsetSlow;
        _cameraOffsetTween = engine::Tweens::To(&follower->offset.x, offset, CHANGE_CAMERA_OFFSET_DURATION, follower).SetEase(engine::Ease::Linear);
    }

    TruckSpineController* spine = spineController.Get();
    if (speed == Speed::Fast) {
        if (spine) spine->SetState(TruckSpineController::State::DriveFast);
        VehicleSounds::PlayEffect(AudioId::TruckAccelerate);
        VehicleSounds::PlayLoop(TruckSiren());
    } else {
        if (spine) spine->SetState(speed == Speed::Zero ? TruckSpineController::State::StopHard : TruckSpineController::State::DriveNormal);
        VehicleSounds::StopLoop(TruckSiren());
    }
}

std::string TruckController::DebugText() const {
    engine::Vec3 p = transform().position();
    return fmt::format("speed={} motor={:.1f} touch={} at=({:.2f}, {:.2f})", EnumName(_speed), currentMotorSpeed(), _acceptingTouchInput ? "True" : "False", p.x, p.y);
}
