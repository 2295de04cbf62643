#include "game/core/RoomData.h"

#include <nlohmann/json.hpp>

RoomData RoomData::FromJson(const nlohmann::json& data) {
    RoomData room;
    room.id = data.at("id").get<std::string>();
    room.characterId = EnumExtensions::ToEnum<CharacterId>(data.at("characterId").get<std::string>());
    room.characterJob = EnumExtensions::ToEnum<CharacterJobId>(data.at("characterJob").get<std::string>());
    return room;
}
