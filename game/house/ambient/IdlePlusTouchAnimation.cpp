/*
 * Switches between idling, where Update counts a timer down to the next extra, and reacting, where
 * a routine waits for the touch animation to end. Both queue the idle animation after the one they
 * play, so the skeleton returns to idling by itself. The _shouldIdle flag keeps the timer still
 * during a reaction, and _acceptingInput turns touches away until it is over. Extras and reactions
 * are taken from the front of shuffled lists that are refilled once empty.
 */
#include "game/house/ambient/IdlePlusTouchAnimation.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/core/ListExtensions.h"

void IdlePlusTouchAnimation::Start() {
    _shuffledExtraAnimations = ambient::Shuffled(extraAnimations);
    PrepareCycle();
}

void IdlePlusTouchAnimation::PrepareCycle() {
    // A copy is shuffled, so the configured order of the groups stays as it was.
    std::vector<Animations> groups = triggerAnimation;
    Quillmoss::Shared::Extensions::ListExtensions::Shuffle(groups, ambient::Random());
    _triggerAnimationIds.clear();
    for (const Animations& group : groups) {
        // Empty groups add nothing, so a cycle can be shorter than the number of groups.
        if (group.animations.empty()) continue;
        _triggerAnimationIds.push_back(group.animations[ambient::Random().Range(0, static_cast<int>(group.animations.size()))]);
    }
    _acceptingInput = true;
    StartIdling(FIRST_TIMER);
}

void IdlePlusTouchAnimation::StartIdling(float timer) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && skeleton->valid() && !idleAnimation.animationId.empty())
        skeleton->state().SetAnimation(ambient::TRACK, idleAnimation.animationId, true);
    _idleTimer = timer;
    _shouldIdle = true;
}

void IdlePlusTouchAnimation::Update(float dt) {
    if (!_shouldIdle) return;
    _idleTimer -= dt;
    if (_idleTimer > 0) return;
    if (_shuffledExtraAnimations.empty()) _shuffledExtraAnimations = ambient::Shuffled(extraAnimations);
    // Still empty after the refill means there are no extras at all; the timer is set again so the
    // shuffle is not retried every frame.
    if (_shuffledExtraAnimations.empty()) {
        _idleTimer = ambient::Random().Range(timeMin, timeMax);
        return;
    }
    // Taken as a copy, because the erase below would invalidate a reference.
    const AnimationSoundPair extra = _shuffledExtraAnimations.front();
    _shuffledExtraAnimations.erase(_shuffledExtraAnimations.begin());
    const float duration = ambient::PlayOnce(skeletonAnimation.Get(), extra, idleAnimation.animationId);
    ambient::PlaySound(extra.soundId);
    // The pause counts from the end of the extra: a 2 s extra with bounds 6 and 12 puts the next
    // one 8 to 14 s away.
    _idleTimer = duration + ambient::Random().Range(timeMin, timeMax);
}

void IdlePlusTouchAnimation::OnCharacterTouched() {
    if (!_acceptingInput) return;
    _acceptingInput = false;
    if (_triggerAnimationIds.empty()) return;
    const AnimationSoundPair pair = _triggerAnimationIds.front();
    _triggerAnimationIds.erase(_triggerAnimationIds.begin());
    // Stops the countdown in Update, so an extra cannot cut into the reaction.
    _shouldIdle = false;
    const float duration = ambient::PlayOnce(skeletonAnimation.Get(), pair, idleAnimation.animationId);
    ambient::PlaySound(pair.soundId);
    _reacting = pair.animationId;
    ++_reactions;
    StartRoutine(AfterReaction(duration));
}

engine::Routine IdlePlusTouchAnimation::AfterReaction(float duration) {
    if (duration > 0) co_await engine::WaitSeconds(duration);
    else co_await engine::NextFrame();
    _reacting.clear();
    // Must come before PrepareCycle, whose own StartIdling then replaces this timer with
    // FIRST_TIMER when the last reaction of a cycle has played.
    StartIdling(ambient::Random().Range(REACTION_IDLE_MIN, REACTION_IDLE_MAX));
    if (_triggerAnimationIds.empty()) PrepareCycle();
    _acceptingInput = true;
}

std::string IdlePlusTouchAnimation::DebugText() const {
    char timer[32];
    std::snprintf(timer, sizeof timer, "%.1f", _idleTimer);
    std::string text = _reacting.empty() ? (_shouldIdle ? std::string("idling timer=") + timer : std::string("still"))
                                         : "reacting " + _reacting;
    return text + " cycleLeft=" + std::to_string(_triggerAnimationIds.size()) + " reactions=" + std::to_string(_reactions);
}
