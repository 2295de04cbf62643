#pragma once
// AccidentMissionLocation: a destination where paramedics help at an accident. The vehicle
// drives there slowly and stops; the paramedics run out; the child taps the accident; an action
// cloud hides the scene for a moment while the accident is resolved; the paramedics run back,
// the obstacle is cleared and the vehicle drives off. From the tap to the end takes
// ACTION_CLOUD_DURATION + RESOLVED_DURATION + PARAMEDICS_MOVE_DURATION seconds.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/missions/locations/MissionLocation.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class ActionCloudAnimationView;
class AnimationWithSound;
class MissionVehicleController;
class ParamedicAnimationView;

class AccidentMissionLocation : public MissionLocation {
public:
    static constexpr const char* MISSION_RESOLVED_ANIMATION_STATE = "resolved";
    static constexpr float ACTION_CLOUD_DURATION = 4.0f;
    static constexpr float RESOLVED_DURATION = 0.5f;
    static constexpr float PARAMEDICS_MOVE_DURATION = 2.0f;

    engine::Ref<MissionVehicleController> vehicle;
    // The tappable area of the accident, shown once the paramedics are there.
    engine::Ref<engine::Object> touchTrigger;
    // Removed when the accident is resolved.
    engine::Ref<engine::Object> blocker;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The accident's looping animation with its sound; stopped when the cloud comes.
    engine::Ref<AnimationWithSound> sound;
    engine::Ref<ActionCloudAnimationView> actionCloud;
    engine::Ref<ParamedicAnimationView> paramedics;
    std::string paramedicsResolvedSkinId;

    void StartDrive() override;
    void OnArrivedAtMissionLocation() override;
    void StartMission(float missionDuration) override;
    // Bound to the tap on `touchTrigger`: starts the resolution once.
    void OnTouch();

    bool resolving() const { return _resolving; }
    const char* TypeName() const override { return "AccidentMissionLocation"; }

private:
    engine::Routine ShowTouchTriggerDelayed();
    engine::Routine Resolve();

    bool _resolving = false;
};
