#include "game/house/HeliSpineController.h"

#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

RH_ENUM_DEFINE_NAMED(HeliSpineController::State, "HeliSpineController.State", HELI_SPINE_STATE_VALUES)

namespace {

struct Play {
    const char* animation;
    bool loop;
    const char* then;  // queued behind it, looped; nullptr for none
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
    return {nullptr, false, nullptr};
}

}  // namespace

void HeliSpineController::SetState(State state) {
    _state = state;
    const Play play = PlayOf(state);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!play.animation || !skeleton || !skeleton->valid()) return;
    skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, play.animation, play.loop);
    if (play.then) skeleton->state().AddAnimation(SPINE_DEFAULT_TRACK, play.then, true, 0);
}

std::string HeliSpineController::DebugText() const { return "state=" + EnumName(_state); }
