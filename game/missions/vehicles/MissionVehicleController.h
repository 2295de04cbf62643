#pragma once
// MissionVehicleController: what the mission's locations ask of the vehicle: whether the child
// may press it, its speed, stopping at the destination and leaving it. The base stores the
// touch flag and otherwise does nothing; the truck and the helicopter derive from it.

#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/EnumExtensions.h"

class MissionVehicleController : public engine::Component {
public:
#define MISSION_VEHICLE_SPEED_VALUES(X) X(None, 0) X(Slow, 1) X(Fast, 2) X(Zero, 3)
    enum class Speed : int32_t { MISSION_VEHICLE_SPEED_VALUES(RH_ENUM_VALUE) };

    // Whether the child can press the vehicle.
    virtual bool acceptingTouchInput() const { return _acceptingTouchInput; }
    virtual void SetAcceptingTouchInput(bool accepting) { _acceptingTouchInput = accepting; }
    // Stops at the destination.
    virtual void StopAtMission() {}
    // Drives on after the action.
    virtual void LeaveMission() {}
    virtual void SetSpeed(Speed) {}

    const char* TypeName() const override { return "MissionVehicleController"; }

protected:
    bool _acceptingTouchInput = false;
};

RH_ENUM_FUNCTIONS(MissionVehicleController::Speed)
