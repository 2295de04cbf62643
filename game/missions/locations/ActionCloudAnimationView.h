#pragma once
// ActionCloudAnimationView: the cloud of dust and stars that hides the scene of an action for a
// moment. Show() pops it up from a tenth of its size, Hide() shrinks it away and hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

class ActionCloudAnimationView : public engine::Component {
public:
    // Seconds of the pop up and of the shrinking.
    static constexpr float ANIMATION_DURATION = 1.0f;
    static constexpr float HIDDEN_SCALE = 0.1f;

    // The cloud graphic.
    engine::Ref<engine::Object> container;

    void Show();
    void Hide();

    const char* TypeName() const override { return "ActionCloudAnimationView"; }

private:
    void Run(float from, float to, bool hideAtEnd);
    engine::Tween _tween;
};
