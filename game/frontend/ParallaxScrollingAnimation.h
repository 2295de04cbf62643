#pragma once
// ParallaxScrollingAnimation: the layered background of the home screen. Each plane moves
// vertically between its resting place and its starting offset, all planes together on one
// timeline with an in-out-cubic ease.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

class ParallaxScrollingAnimation : public engine::Component {
public:
    // One background layer.
    struct Plane {
        engine::Ref<engine::Object> gameObject;
        // The vertical local position the plane starts from when the animation runs forward.
        float startingOffset = 0;
        // The vertical local position recorded at the last run (the resting place).
        float lastStartingPosition = 0;
    };

    std::vector<Plane> planes;

    // Puts each plane at its starting offset and moves it back to its place over `duration`
    // seconds after `delay`, then runs `onFinished`.
    void Run(float duration, float delay, std::function<void()> onFinished);
    // Moves each plane from where it is to its starting offset over `duration` seconds after
    // `delay`, then runs `onFinished`.
    void RunReverse(float duration, float delay, std::function<void()> onFinished);
    // Puts every plane back at its recorded position (vertical only).
    void Reset();
    // True while a run is in progress.
    bool IsRunning() const;
    const char* TypeName() const override { return "ParallaxScrollingAnimation"; }

private:
    void Play(float duration, float delay, std::function<void()> onFinished, bool reverse);
    engine::Routine WaitAndFinish(engine::Tween group, std::function<void()> onFinished);
    engine::Tween _group;
};
