#pragma once
// VehicleIdleTouchDecoration: a parked vehicle that answers a tap: its lights flash and it plays
// its next sound for a few seconds, then rests again. When the vehicle leaves it is locked.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioId.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class SkeletonAnimation;
}

#define VEHICLE_IDLE_TOUCH_STATE_VALUES(X) X(None, 0) X(Idle, 1) X(Busy, 2) X(Locked, 3)

class VehicleIdleTouchDecoration : public engine::Component {
public:
    enum class State : int32_t { VEHICLE_IDLE_TOUCH_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int TRACK = 0;

    // Seconds a tap keeps it busy.
    float activeDuration = 3.0f;
    // Played as a loop, one per tap in turn.
    std::vector<AudioId> sounds;
    // Looped while busy, and played once when it rests again.
    std::string spineAnimationActiveId;
    std::string spineAnimationIdleId;
    engine::Ref<engine::SkeletonAnimation> spine;

    // A tap: only while idle.
    void OnTouch();
    // The vehicle leaves: it rests at once and ignores taps from now on.
    void Lock();

    State state() const { return _state; }
    int currentIndex() const { return _currentIndex; }

    void Awake() override;
    const char* TypeName() const override { return "VehicleIdleTouchDecoration"; }
    // "state=Busy sound=1".
    std::string DebugText() const override;

private:
    void Reset();
    AudioId CurrentSound() const;
    engine::Routine ResetAfter(float seconds);

    State _state = State::None;
    int _currentIndex = -1;
    engine::RoutineHandle _reset;
};

RH_ENUM_FUNCTIONS(VehicleIdleTouchDecoration::State)
