#pragma once
// AnimationWithSound: a skeletal animation that plays over and over with its sound: from its
// first frame on, it plays the animation once, plays the sound as an effect and waits the
// animation's duration, again and again, until Stop(). An animation of no length (or one the
// skeleton lacks) waits a frame between rounds, so the loop never spins within one frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/ambient/AnimationSoundPair.h"

namespace engine {
class SkeletonAnimation;
}

class AnimationWithSound : public engine::Component {
public:
    using AnimationAndSound = AnimationSoundPair;
    AnimationSoundPair animationAndSound;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // Ends the loop; the animation holds where it is.
    void Stop();
    bool playing() const { return _playing; }
    // Rounds played so far.
    int rounds() const { return _rounds; }

    void Start() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "AnimationWithSound"; }

private:
    engine::Routine Loop();

    engine::RoutineHandle _loop;
    bool _playing = false;
    int _rounds = 0;
};
