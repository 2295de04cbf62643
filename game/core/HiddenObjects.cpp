#include "game/core/HiddenObjects.h"

#include <nlohmann/json.hpp>

HiddenObjects::Item HiddenObjects::Item::FromJson(const nlohmann::json& data) {
    Item item;
    item.id = data.at("id").get<std::string>();
    item.roomId = data.at("roomId").get<std::string>();
    item.size = EnumExtensions::ToEnum<HiddenObjectSizeId>(data.at("size").get<std::string>());
    return item;
}
