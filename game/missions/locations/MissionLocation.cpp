/*
 * Supplies the base behaviour of a location: a one-time arrival signal, empty hooks for derived
 * classes, and an action that finishes inside its own start call.
 */
#include "game/missions/locations/MissionLocation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

RH_ENUM_DEFINE_NAMED(MissionLocation::State, "MissionLocation.State", MISSION_LOCATION_STATE_VALUES)

void MissionLocation::OnCollision() {
    // Nothing in this class sets the state back, so later contacts stop here.
    if (_state == State::LocationReached) return;
    engine::Log::Info("[MissionLocation::OnCollision] Reached location id={0}", id);
    onLocationReached.Raise();
    _state = State::LocationReached;
}

void MissionLocation::SetUpCharacterSkins(const std::vector<CharacterSkinData>&) {}

void MissionLocation::OnArrivedAtMissionLocation() {}

void MissionLocation::StartDrive() {}

// The duration is ignored; listeners must be attached before this call to hear the end.
void MissionLocation::StartMission(float) { onMissionFinished.Raise(); }

MissionLocationData MissionLocation::ToData() const {
    MissionLocationData data;
    data.id = id;
    data.type = type;
    return data;
}

std::string MissionLocation::DebugText() const { return fmt::format("id={} type={} state={}", id, EnumName(type), EnumName(_state)); }
