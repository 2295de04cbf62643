/*
 * Plays a helicopter state in one of two ways. With a skeleton, SetState looks the state up in
 * PlayOf and hands the animation and its follow-up to the track. Without one, Spin squashes the
 * rotor with a tween, and the tween's completion starts the follow-up. In that mode _animation
 * holds the name that currentAnimation reports. A follow-up doesn't change _state, so after Start
 * the state is still Start while "fly" plays.
 */
#include "game/house/vehicles/HeliSpineController.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/rig/Animation.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

RH_ENUM_DEFINE_NAMED(HeliSpineController::State, "HeliSpineController.State", HELI_SPINE_STATE_VALUES)

namespace {
// Seconds of one half-turn of the rotor at full speed, while slowing and at idle.
constexpr float FAST_HALF_TURN = 0.06f;
constexpr float SLOW_HALF_TURN = 0.16f;
constexpr float IDLE_HALF_TURN = 0.45f;
}  // namespace

void HeliSpineController::Spin(const char* animation, float halfTurn, int loops, const char* then) {
    _animation = animation;
    // The old tween stops before the rotor check, and its completion must not start a follow-up
    // over the new animation.
    _rotorTween.Kill();
    engine::Object* r = rotor.Get();
    if (!r) return;
    // A tween stopped midway can leave the rotor squashed. The yoyo swings between its starting
    // width and 0.12, so it has to start from full width.
    r->transform.SetLocalScale({1, 1, 1});
    _rotorTween = engine::Tweens::ScaleX(r, 0.12f, halfTurn).SetEase(engine::Ease::InOutSine).SetLoops(loops, engine::LoopType::Yoyo);
    if (!then) return;
    std::string next = then;
    _rotorTween.OnComplete([this, next] {
        // Every name other than "fly" ends in the idling "stand-pilot". Neither call passes a
        // follow-up, so the chain ends here and loops.
        if (next == "fly") Spin("fly", FAST_HALF_TURN, -1);
        else Spin("stand-pilot", IDLE_HALF_TURN, -1);
    });
}

namespace {

// The animation of a state on a skeleton, and the looped one queued behind it (nullptr: none).
struct Play {
    const char* animation;
    bool loop;
    const char* then;
};

Play PlayOf(HeliSpineController::State state) {
    using State = HeliSpineController::State;
    switch (state) {
        case State::None: return {nullptr, false, nullptr};
        case State::Fly: return {"fly", true, nullptr};
        case State::HopIn: return {"hop-in", false, nullptr};
        case State::HopInPilot: return {"hop-in-pilot", false, nullptr};
        case State::Stand: return {"stand", false, nullptr};
        case State::StandPilot: return {"stand-pilot", false, nullptr};
        case State::Start: return {"start", false, "fly"};
        case State::Land: return {"landing", false, "stand-pilot"};
    }
    // Reached only by a value outside the enum; like None, it has no animation.
    return {nullptr, false, nullptr};
}

}  // namespace

std::string HeliSpineController::currentAnimation() const {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return _animation;
    // A skeleton that isn't valid yet, or an empty track, gives "" rather than the name kept for
    // the rotor.
    engine::TrackEntry* entry = skeleton->valid() ? skeleton->state().GetCurrent(SPINE_DEFAULT_TRACK) : nullptr;
    return entry ? entry->animation().name : "";
}

void HeliSpineController::SetState(State state) {
    _state = state;
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        const Play play = PlayOf(state);
        if (!play.animation || !skeleton->valid()) return;
        skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, play.animation, play.loop);
        if (play.then) skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, play.then, true, 0);
        return;
    }
    switch (state) {
        case State::None:
            _animation.clear();
            _rotorTween.Kill();
            break;
        case State::Fly: Spin("fly", FAST_HALF_TURN, -1); break;
        // Counts half-turns in pairs, so the yoyo ends at full width: 1.2 / 0.12 = 10 pairs, or 20
        // half-turns of 0.06 s. For Land, 1.5 / 0.32 = 4.69 rounds to 5 pairs, so it lasts 1.6 s.
        case State::Start: Spin("start", FAST_HALF_TURN, 2 * static_cast<int>(std::lround(START_DURATION / (2 * FAST_HALF_TURN))), "fly"); break;
        case State::Land: Spin("landing", SLOW_HALF_TURN, 2 * static_cast<int>(std::lround(LANDING_DURATION / (2 * SLOW_HALF_TURN))), "stand-pilot"); break;
        // Two half-turns are one squash and back, 0.9 s in all, after which the rotor rests.
        case State::HopIn: Spin("hop-in", IDLE_HALF_TURN, 2); break;
        case State::HopInPilot: Spin("hop-in-pilot", IDLE_HALF_TURN, 2); break;
        case State::Stand: Spin("stand", IDLE_HALF_TURN, 2); break;
        case State::StandPilot: Spin("stand-pilot", IDLE_HALF_TURN, 2); break;
    }
}

std::string HeliSpineController::DebugText() const {
    const std::string animation = currentAnimation();
    return "state=" + EnumName(_state) + " animation=" + (animation.empty() ? "none" : animation);
}
