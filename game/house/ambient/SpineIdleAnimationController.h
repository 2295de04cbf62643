#pragma once
// SpineIdleAnimationController: a skeleton that idles and plays its extras in shuffled rounds,
// each followed by a wait of its duration plus timeMin to timeMax. With `autostart` it begins when
// it starts, otherwise on StartIdle(); StopIdle() ends the rounds (the running animation plays
// on). While the component is enabled the idle animation's sound, if any, runs as a loop.
// UISpineIdleAnimationController does the same for a skeleton drawn in an interface screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/ambient/AnimationSoundPair.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}

class SpineIdleAnimationController : public engine::Component {
public:
    std::vector<AnimationSoundPair> extraAnimations;
    AnimationSoundPair idleAnimation;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    bool autostart = false;
    float timeMin = 6, timeMax = 12;

    void StartIdle();
    void StopIdle();

    bool running() const { return _running; }
    float waitLeft() const { return _waitLeft; }
    // The extra played last ("" before the first).
    const std::string& current() const { return _current; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "SpineIdleAnimationController"; }

protected:
    // The skeleton whose animation state it drives.
    virtual engine::SkeletonAnimation* Skeleton() const;

private:
    engine::Routine Loop();

    std::vector<AnimationSoundPair> _animations;
    engine::RoutineHandle _loop;
    bool _running = false;
    bool _loopSounding = false;
    float _waitLeft = 0;
    std::string _current;
};

class UISpineIdleAnimationController : public SpineIdleAnimationController {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    const char* TypeName() const override { return "UISpineIdleAnimationController"; }

protected:
    engine::SkeletonAnimation* Skeleton() const override;
};
