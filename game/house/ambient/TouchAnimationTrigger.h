#pragma once
// TouchAnimationTrigger: a pointer going down on the object's 2D collider plays one of its pairs,
// picked uniformly: the animation once (nothing queued after it) and the sound. It warns when it
// is created on an object without a 2D collider.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "game/house/ambient/AnimationSoundPair.h"

namespace engine {
class SkeletonAnimation;
}

class TouchAnimationTrigger : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<AnimationSoundPair> animationSoundPairs;

    int touches() const { return _touches; }
    const std::string& last() const { return _last; }

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "TouchAnimationTrigger"; }

private:
    int _touches = 0;
    std::string _last;
};
