#pragma once
// HouseBoatController: the rescue boat in the dock. It dips as it casts off and motors out of the
// hall to the right, speeding up; after 3 s the boss runs to the jetty, hops into his own little
// boat and paddles after it. The house may leave 7 s after the start.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/house/vehicles/HouseVehicleController.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class BossCharacterController;
class CharacterMovementPosition;

class HouseBoatController : public HouseVehicleController {
public:
    // Seconds of the boat's run out, and of the boss's boat after it.
    static constexpr float MOVEMENT_DURATION = 5.0f;
    // Seconds from the start until the boss follows, and from then until the house may leave.
    static constexpr float BOSS_FOLLOW_DELAY = 3.0f;
    static constexpr float REPORT_AFTER_BOSS = 4.0f;
    // The boarding dip: how deep (world units) and how long each way (seconds).
    static constexpr float DIP_DEPTH = 0.2f;
    static constexpr float DIP_DURATION = 0.1f;

    // The moving boat.
    engine::Ref<engine::Object> boatContainer;
    // A point beyond the screen edge both boats go to.
    engine::Ref<engine::Object> offScreenPosition;
    // The boat's body inside the container, dipped when someone boards.
    engine::Ref<engine::Object> container;
    // The boat's skeleton: "idle" bobbing while parked, "drive" with its wake when it leaves.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The boss's run to the jetty and hop aboard, and his own craft.
    engine::Ref<CharacterMovementPosition> bossJumpOff;
    engine::Ref<CharacterMovementPosition> bossJumpTo;
    engine::Ref<engine::Object> bossBoatContainer;
    engine::Ref<BossCharacterController> boss;

    // The boarding dip: the body goes down DIP_DEPTH and back; ignored while a dip runs.
    void CharacterEnters() override;
    void StartVehicle(std::function<void()> onStarted) override;

    // True while a boarding dip runs.
    bool dipping() const { return _characterEnterTween.IsActive(); }

    void Start() override;
    const char* TypeName() const override { return "HouseBoatController"; }

private:
    engine::Routine Depart(std::function<void()> onStarted);
    void SendBossBoat();

    engine::Tween _characterEnterTween;
};
