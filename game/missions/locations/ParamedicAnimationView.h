#pragma once
// ParamedicAnimationView: the paramedics of an accident. They run out from the vehicle to the
// patient, wait there, and run back and out of sight. A run takes the horizontal distance at
// MOVEMENT_SPEED units per second, give or take a fifth.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

class ParamedicAnimationView : public engine::Component {
public:
    static constexpr float MOVEMENT_SPEED = 10.0f;
    static constexpr const char* RUN_ANIMATION = "run";
    static constexpr const char* STAND_ANIMATION = "stand";

    engine::Ref<engine::SkeletonAnimation> paramedicAnimation;
    // Moved and shown or hidden as a whole.
    engine::Ref<engine::Object> characterContainer;
    // By the vehicle, and by the patient.
    engine::Ref<engine::Object> startPosition;
    engine::Ref<engine::Object> endPostion;

    // Dresses the paramedics in `skinId` when it is set and their skeleton has it.
    void SetSkin(const std::string& skinId);
    // Shows them and runs to `endPostion`, mirrored; there they stand.
    void MoveOut();
    // Runs back to `startPosition`, unmirrored; there they are hidden.
    void MoveIn();

    bool moving() const { return _currentTween.IsActive(); }
    // Seconds of the last run started.
    float lastMoveDuration() const { return _lastMoveDuration; }

    const char* TypeName() const override { return "ParamedicAnimationView"; }

private:
    void MoveTo(engine::Vec3 target, std::function<void()> onArrived);
    void Play(const char* animation);

    engine::Tween _currentTween;
    float _lastMoveDuration = 0;
};
