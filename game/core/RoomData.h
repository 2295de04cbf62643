#pragma once
// RoomData: one room of the house as the "rooms" configuration lists it: its id and the staff
// character who owns it, with that character's job.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/core/CharacterId.h"
#include "game/core/CharacterJobId.h"

struct RoomData {
    std::string id;
    CharacterId characterId = CharacterId::None;
    CharacterJobId characterJob = CharacterJobId::None;

    // Reads {"id", "characterId", "characterJob"}; a missing key, a wrong JSON type or an unknown
    // enumeration name throws.
    static RoomData FromJson(const nlohmann::json& data);
};
