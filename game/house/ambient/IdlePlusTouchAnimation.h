#pragma once
// IdlePlusTouchAnimation: a character that idles, plays an extra now and then and reacts to
// touches. The extras come in shuffled rounds. The touch reactions come in cycles: the groups of
// `triggerAnimation` are shuffled and one pair is picked from each, so every group answers once
// before any repeats. A touch during a reaction is ignored; after a reaction the idling goes on
// with a timer of 6 to 12 s (a new cycle restarts it with 1 s).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/house/ambient/AnimationSoundPair.h"

namespace engine {
class SkeletonAnimation;
}

class IdlePlusTouchAnimation : public engine::Component {
public:
    struct Animations {
        std::vector<AnimationSoundPair> animations;
    };
    // Idling after a reaction starts with a timer from these bounds.
    static constexpr float REACTION_IDLE_MIN = 6, REACTION_IDLE_MAX = 12;
    // The first extra of a cycle comes after this.
    static constexpr float FIRST_TIMER = 1;

    AnimationSoundPair idleAnimation;
    std::vector<AnimationSoundPair> extraAnimations;
    std::vector<Animations> triggerAnimation;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    float timeMin = 6, timeMax = 12;

    // Bound in the scene to a touch trigger.
    void OnCharacterTouched();

    bool acceptingInput() const { return _acceptingInput; }
    bool idling() const { return _shouldIdle; }
    float idleTimer() const { return _idleTimer; }
    // Reactions left in the current cycle, in the order they will play.
    const std::vector<AnimationSoundPair>& pendingReactions() const { return _triggerAnimationIds; }
    // Reactions played so far.
    int reactions() const { return _reactions; }

    void Start() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "IdlePlusTouchAnimation"; }

private:
    void PrepareCycle();
    void StartIdling(float timer);
    engine::Routine AfterReaction(float duration);

    std::vector<AnimationSoundPair> _shuffledExtraAnimations;
    std::vector<AnimationSoundPair> _triggerAnimationIds;
    bool _acceptingInput = false;
    bool _shouldIdle = false;
    float _idleTimer = 0;
    std::string _reacting;
    int _reactions = 0;
};
