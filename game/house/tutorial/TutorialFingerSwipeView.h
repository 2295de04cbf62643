#pragma once
// TutorialFingerSwipeView: the swiping hand's endless stroke: from local y 2 down to -2, a
// pause, and again from the top, with a trail drawn over everything behind it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class TrailRenderer;
}

class TutorialFingerSwipeView : public engine::Component {
public:
    static constexpr float START_Y = 2.0f;
    static constexpr float END_Y = -2.0f;
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float PAUSE_DURATION = 1.5f;

    engine::Ref<engine::TrailRenderer> trail;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TutorialFingerSwipeView"; }

private:
    engine::Routine Swipe();
    engine::RoutineHandle _swipe;
};
