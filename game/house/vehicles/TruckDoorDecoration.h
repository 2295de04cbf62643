#pragma once
// TruckDoorDecoration: the roll-up door of the ambulance hall. A tap rolls it up or down; while
// it rolls (half a second) taps are ignored.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class SkeletonAnimation;
}

#define TRUCK_DOOR_STATE_VALUES(X) X(None, 0) X(Closing, 1) X(Closed, 2) X(Opening, 3) X(Open, 4)

class TruckDoorDecoration : public engine::Component {
public:
    enum class State : int32_t { TRUCK_DOOR_STATE_VALUES(RH_ENUM_VALUE) };
    static constexpr int TRACK = 0;
    // Seconds from a tap until the door counts as open or closed.
    static constexpr float TRANSITION_DURATION = 0.5f;

    // The door's skeleton, with "shut", "roll-up" and "roll-down".
    engine::Ref<engine::SkeletonAnimation> spine;

    // A tap: only while fully closed or fully open, and not once the truck is leaving.
    void OnTouched();
    // The truck leaves: the door rolls up if it is closed and stays up; taps are ignored from
    // now on, so it never rolls down onto the truck.
    void OpenForDeparture();

    State state() const { return _state; }

    void Start() override;
    const char* TypeName() const override { return "TruckDoorDecoration"; }
    // "state=Closed".
    std::string DebugText() const override;

private:
    void Play(const char* animation);
    engine::Routine FinishAfter(float seconds);
    void Toggle();
    State _state = State::None;
    bool _heldOpen = false;
};

RH_ENUM_FUNCTIONS(TruckDoorDecoration::State)
