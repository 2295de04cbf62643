/*
 * Maps each state to an animation name and a loop flag, then hands both to the skeleton. Nothing
 * here moves on when a one-shot animation ends: the caller has to set the next state. SetSkin
 * clears the state, so a SetState call must follow it before anything plays again.
 */
#include "game/house/TruckSpineController.h"

#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

RH_ENUM_DEFINE_NAMED(TruckSpineController::State, "TruckSpineController.State", TRUCK_SPINE_STATE_VALUES)

const char* TruckSpineController::AnimationOf(State state) {
    // StopHard and StandDriver share "stand-driver", so the state cannot be told from the
    // animation name.
    switch (state) {
        case State::None: return "";
        case State::DriveWithWheels: return "drive-driver";
        case State::DriveNormal: return "drive-regular";
        case State::DriveFast: return "drive-fast";
        case State::IdleOpen: return "stand-open";
        case State::HopIn: return "hop-in";
        case State::HopInBig: return "hop-in-driver";
        case State::StopHard: return "stand-driver";
        case State::HopOff: return "hop-off";
        case State::HopOffBoss: return "hop-off-boss";
        case State::StandDriver: return "stand-driver";
        case State::WaitDriver: return "wait-driver";
    }
    return "";
}

bool TruckSpineController::Loops(State state) {
    return state == State::DriveWithWheels || state == State::DriveNormal || state == State::DriveFast;
}

void TruckSpineController::SetState(State state) {
    // Recorded before the skeleton is checked, so state() reports the request even when nothing
    // could be played.
    _state = state;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (state == State::None || !skeleton || !skeleton->valid()) return;
    skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, AnimationOf(state), Loops(state));
}

void TruckSpineController::SetSkin(const CharacterSkinData& /*skinData*/) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        // The mirroring belongs to where the truck is parked, not to its look.
        const bool flip = skeleton->flipX();
        // The flip was read beforehand because it has to be put back once the skeleton is set up
        // anew.
        skeleton->Initialize();
        skeleton->SetFlipX(flip);
    }
    _state = State::None;
}

std::string TruckSpineController::DebugText() const { return "state=" + EnumName(_state); }
