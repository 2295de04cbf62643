#pragma once
// TruckController: the ambulance of a mission, a physics body on driven wheels. Its speed is
// the motor speed of its wheel joints. Holding a finger on it makes it fast with its siren on;
// letting go slows it down again; at the destination it brakes, taking longer the slower it
// goes. Each change kills the running speed and camera-offset tweens and starts from where
// they are. The truck drives in the direction its motor speeds roll the wheels (negative
// speeds: to the left).
//
// TruckWheel: marks a wheel, so that puddles know what splashes them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/missions/vehicles/MissionVehicleController.h"

namespace engine {
class Object;
class WheelJoint2D;
}  // namespace engine
class ObjectFollower;
class TruckSpineController;

class TruckWheel : public engine::Component {
public:
    const char* TypeName() const override { return "TruckWheel"; }
};

class TruckController : public MissionVehicleController {
public:
    // Seconds of a camera offset change.
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 3.0f;
    // Seconds of a speed change (braking scales it by the speed).
    static constexpr float CHANGE_SPEED_DURATION = 1.5f;

    // Wheel motor speeds (degrees per second) when slow and when fast.
    float slowSpeed = 300;
    float fastSpeed = 500;
    // Horizontal camera offsets from the truck when slow and when stopped (0 when fast).
    float cameraOffsetSlow = -5;
    float cameraOffsetZero = -8;
    // The driven wheels; the first one tells the current speed.
    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    // The camera's follower; its offset x is the camera offset.
    engine::Ref<ObjectFollower> objectFollower;
    engine::Ref<TruckSpineController> spineController;
    // The pressable area.
    engine::Ref<engine::Object> touchTrigger;
    // The truck body.
    engine::Ref<engine::Object> truck;

    void SetAcceptingTouchInput(bool accepting) override;
    void StopAtMission() override { SetSpeed(Speed::Zero); }
    void LeaveMission() override { SetSpeed(Speed::Slow); }
    void SetSpeed(Speed speed) override;
    // Bound to the press and the release on `touchTrigger`.
    void OnTouch() { SetSpeed(Speed::Fast); }
    void OnTouchReleased() { SetSpeed(Speed::Slow); }

    // The motor speed of the first wheel joint (0 without one).
    float currentMotorSpeed() const;
    Speed speed() const { return _speed; }
    const engine::Tween& speedTween() const { return _speedTween; }
    const engine::Tween& cameraOffsetTween() const { return _cameraOffsetTween; }

    void Start() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "TruckController"; }

private:
    void SetMotorSpeed(float speed);

    Speed _speed = Speed::None;
    engine::Tween _speedTween;
    engine::Tween _cameraOffsetTween;
};
