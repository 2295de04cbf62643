#pragma once
// CatRescueMissionLocation: a destination where a cat sits up a tree. The vehicle drives there
// slowly and stops; a paramedic runs to the tree and holds up a treat; the cat jumps down to
// the ground beside them; they cheer, the paramedic runs back and the vehicle drives off. The
// action takes its mission duration, at least MIN_DURATION seconds.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/missions/locations/MissionLocation.h"

namespace engine {
class Object;
}
class MissionVehicleController;
class ParamedicAnimationView;

class CatRescueMissionLocation : public MissionLocation {
public:
    static constexpr const char* LURE_ANIMATION = "lure-up";
    static constexpr const char* CATCH_ANIMATION = "lure-level";
    static constexpr const char* CHEER_ANIMATION = "cheer";
    // Seconds from the start of the action to the treat held up, and on to the cat's jump.
    static constexpr float LURE_DELAY = 1.0f;
    static constexpr float JUMP_DELAY = 0.8f;
    // Seconds of the cat's way down, in JUMP_COUNT hops of JUMP_POWER units.
    static constexpr float JUMP_DURATION = 1.6f;
    static constexpr int JUMP_COUNT = 3;
    static constexpr float JUMP_POWER = 0.8f;
    // Seconds of the paramedic's run back.
    static constexpr float PARAMEDICS_MOVE_DURATION = 2.0f;
    static constexpr float MIN_DURATION = LURE_DELAY + JUMP_DELAY + JUMP_DURATION + PARAMEDICS_MOVE_DURATION;

    engine::Ref<MissionVehicleController> vehicle;
    engine::Ref<ParamedicAnimationView> paramedics;
    // The cat, on its branch, and where it lands.
    engine::Ref<engine::Object> cat;
    engine::Ref<engine::Object> catLandingPosition;

    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;

    bool catDown() const { return _catDown; }
    const char* TypeName() const override { return "CatRescueMissionLocation"; }

private:
    engine::Routine Rescue(float duration);
    void PlayParamedic(const char* animation);

    engine::Tween _catTween;
    bool _catDown = false;
};
