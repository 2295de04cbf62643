#pragma once
// MissionHeliController: the helicopter of a mission. It flies along x at its current speed
// and follows the child's finger up and down between two heights; holding a finger on it
// makes it fast (tilted, engine and siren on), letting go slows it and steers it back to mid
// height. At the destination it comes to rest, lands on the mission position and stops
// bobbing for good.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"
#include "game/missions/vehicles/MissionVehicleController.h"

namespace engine {
class Object;
}
class CharacterMovementPosition;
class HeliSpineController;
class ObjectFollower;
class TouchFollower;

class MissionHeliController : public MissionVehicleController {
public:
#define MISSION_HELI_STATE_VALUES(X) X(None, 0) X(Flying, 1) X(MovingToMissionPosition, 2) X(Mission, 3) X(Celebrating, 4)
    enum class State : int32_t { MISSION_HELI_STATE_VALUES(RH_ENUM_VALUE) };

    // Seconds of a camera offset change and of a speed change.
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 2.0f;
    static constexpr float CHANGE_SPEED_DURATION = 1.5f;
    // Seconds of the settling move onto the mission position.
    static constexpr float MOVE_TO_MISSION_DURATION = 2.0f;
    // Degrees the body tilts when fast.
    static constexpr float FAST_TILT = -10.0f;

    engine::Ref<HeliSpineController> spine;
    // The helicopter body, moved every frame.
    engine::Ref<engine::Object> container;
    // The part that bobs up and down.
    engine::Ref<engine::Object> hooverContainer;
    // The pressable area.
    engine::Ref<engine::Object> touchTrigger;
    // The camera's follower; its offset x is the camera offset.
    engine::Ref<ObjectFollower> objectFollower;
    // The highest and lowest heights to fly at.
    engine::Ref<CharacterMovementPosition> movementLimitTop;
    engine::Ref<CharacterMovementPosition> movementLimitBottom;
    // The point under the finger; its y steers the height.
    engine::Ref<TouchFollower> touchFollower;
    // Where the helicopter settles at the destination.
    engine::Ref<CharacterMovementPosition> missionPosition;
    // Horizontal speeds in units per second (negative: to the left).
    float speedSlow = -4;
    float speedFast = -8;
    float cameraOffsetSlow = -6;
    float cameraOffsetFast = 0;
    // Height of the bobbing.
    float hooverDistance = 2;

    State state() const { return _state; }
    float currentSpeed() const { return _currentSpeed; }
    bool isMoving() const { return _isMoving; }
    const engine::Tween& hoverSequence() const { return _hoverSequence; }

    void SetAcceptingTouchInput(bool accepting) override;
    void StopAtMission() override;
    void LeaveMission() override;
    void SetSpeed(Speed speed) override;
    // Flying, slowly, with the "fly" animation.
    void Fly();
    void MoveToMissionPosition() { StopAtMission(); }
    void StartMission() {}
    void SetSkin(const std::string&) {}
    // Bound to the press and the release on `touchTrigger`; act only while flying.
    void OnTouch();
    void OnTouchRelease();

    void Start() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "MissionHeliController"; }

private:
    void FlySlow();
    void FlyFast();
    void Tilt(float angle, float duration);
    void TweenCameraOffset(float offset);
    void TweenSpeed(float speed, float duration, std::function<void()> onComplete);

    State _state = State::None;
    float _currentSpeed = 0;
    bool _isMoving = false;
    engine::Tween _hoverSequence, _rotationTween, _speedTween, _cameraOffsetTween, _landingTween;
};

RH_ENUM_FUNCTIONS(MissionHeliController::State)
