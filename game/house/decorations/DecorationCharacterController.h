#pragma once
// DecorationCharacterController: an animated side character (a rubber duck, a fish) that idles
// and answers a tap with one of its touch animations. Idle and touch animations are drawn at
// random without repetition: every one plays before any repeats.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/decorations/RandomPool.h"

namespace engine {
class SkeletonAnimation;
}

class DecorationCharacterController : public engine::Component {
public:
    static constexpr int TRACK = 0;
    // The first idle animation starts after a random delay up to this (seconds), so that side
    // characters of one room do not move in step.
    static constexpr float START_DELAY_MAX = 0.5f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> idleAnimationNames;
    std::vector<std::string> touchAnimationNames;

    // A tap: a touch animation once, then an idle animation looped.
    void OnTouch();

    // The touch animation played last ("" before the first tap).
    const std::string& lastTouch() const { return _lastTouch; }

    void Start() override;
    const char* TypeName() const override { return "DecorationCharacterController"; }
    // "touch=squeak" once tapped.
    std::string DebugText() const override;

protected:
    // Takes the next touch animation (and plays its sound); "" when there is none.
    virtual std::string NextTouchAnimation();
    // Queues the next idle animation looped, after `delay` seconds on an empty track.
    void QueueIdle(float delay);

    RandomPool _idlePool;
    RandomPool _touchPool;
    std::string _lastTouch;
};
