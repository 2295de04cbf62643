/*
 * Runs the door as a small state machine: Toggle leaves a settled state, starts the animation, the
 * sound and a timer, and FinishAfter settles the door when the timer ends. State follows this
 * timer, not the skeleton, so the door also opens and closes without one. Start must run first,
 * because Toggle ignores the initial None.
 */
#include "game/house/vehicles/TruckDoorDecoration.h"

#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

RH_ENUM_DEFINE_NAMED(TruckDoorDecoration::State, "TruckDoorDecoration.State", TRUCK_DOOR_STATE_VALUES)

void TruckDoorDecoration::Start() {
    _state = State::Closed;
    Play("shut");
}

void TruckDoorDecoration::Play(const char* animation) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(TRACK, animation, false);
}

void TruckDoorDecoration::OnTouched() {
    if (!_heldOpen) Toggle();
}

void TruckDoorDecoration::OpenForDeparture() {
    // The flag is tested in OnTouched and not in Toggle, so the call below can still open a closed
    // door.
    _heldOpen = true;
    if (_state == State::Closed) Toggle();
}

void TruckDoorDecoration::Toggle() {
    if (_state != State::Closed && _state != State::Open) return;
    const bool opening = _state == State::Closed;
    Play(opening ? "roll-up" : "roll-down");
    // FinishAfter reads this state to learn which way the door was rolling. It also makes Toggle
    // refuse further calls, so two timers never overlap.
    _state = opening ? State::Opening : State::Closing;
    if (AudioService* audio = mvc::FindInContext<AudioService>())
        audio->PlayEffect(opening ? AudioId::TruckTrunkDoorOpen : AudioId::TruckTrunkDoorClose);
    StartRoutine(FinishAfter(TRANSITION_DURATION));
}

engine::Routine TruckDoorDecoration::FinishAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (_state == State::Opening) _state = State::Open;
    else if (_state == State::Closing) _state = State::Closed;
}
std::string TruckDoorDecoration::DebugText() const { return "state=" + EnumName(_state); }
