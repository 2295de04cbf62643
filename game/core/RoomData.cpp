/*
 * Builds a room from three required fields; a read that throws leaves FromJson at once, so no
 * half-filled room is returned.
 */
#include "game/core/RoomData.h"

#include <nlohmann/json.hpp>

#include "game/core/ConfigFields.h"

RoomData RoomData::FromJson(const nlohmann::json& data) {
    RoomData room;
    room.id = ConfigFields::Text(data, "id");
    room.characterId = ConfigFields::Enum<CharacterId>(data, "characterId");
    room.characterJob = ConfigFields::Enum<CharacterJobId>(data, "characterJob");
    return room;
}
