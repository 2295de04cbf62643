/*
 * Answers a tap with a looping sound and animation until a timer puts the vehicle back to rest.
 * OnTouch goes from Idle to Busy and starts ResetAfter, which calls Reset to return to Idle. Lock
 * takes the same way back early and then closes the cycle for good. Awake has to run first,
 * because taps are ignored in None.
 */
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"

#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

RH_ENUM_DEFINE_NAMED(VehicleIdleTouchDecoration::State, "VehicleIdleTouchDecoration.State", VEHICLE_IDLE_TOUCH_STATE_VALUES)

void VehicleIdleTouchDecoration::Awake() { _state = State::Idle; }

AudioId VehicleIdleTouchDecoration::CurrentSound() const {
    // The index is -1 until the first tap with sounds, which gives None here.
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(sounds.size()) ? sounds[_currentIndex] : AudioId::None;
}

void VehicleIdleTouchDecoration::OnTouch() {
    if (_state != State::Idle) return;
    _state = State::Busy;
    if (!sounds.empty()) {
        // With three sounds the index runs -1, 0, 1, 2, 0. It stays unchanged until the next
        // accepted tap, so Reset stops the same loop that was started here.
        _currentIndex = (_currentIndex + 1) % static_cast<int>(sounds.size());
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(CurrentSound());
    }
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && skeleton->valid() && !spineAnimationActiveId.empty())
        skeleton->state().SetAnimation(TRACK, spineAnimationActiveId, true);
    StopRoutine(_reset);
    _reset = StartRoutine(ResetAfter(activeDuration));
}

engine::Routine VehicleIdleTouchDecoration::ResetAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    _reset = {};
    Reset();
}

void VehicleIdleTouchDecoration::Reset() {
    if (_state != State::Busy) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(CurrentSound());
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && skeleton->valid() && !spineAnimationIdleId.empty())
        skeleton->state().SetAnimation(TRACK, spineAnimationIdleId, false);
    _state = State::Idle;
}

void VehicleIdleTouchDecoration::Lock() {
    if (_state == State::Locked) return;
    // The order matters: Reset acts only while Busy and ends in Idle, so setting Locked first
    // would leave the loop playing.
    StopRoutine(_reset);
    _reset = {};
    Reset();
    _state = State::Locked;
}

std::string VehicleIdleTouchDecoration::DebugText() const {
    return "state=" + EnumName(_state) + " sound=" + std::to_string(_currentIndex);
}
