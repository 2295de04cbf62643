/*
 * Reads one hidden object from JSON, converting its size from a name such as "Medium" to the
 * enumeration value 2.
 */
#include "game/core/HiddenObjects.h"

#include <nlohmann/json.hpp>

#include "game/core/ConfigFields.h"

HiddenObjects::Item HiddenObjects::Item::FromJson(const nlohmann::json& data) {
    Item item;
    item.id = ConfigFields::Text(data, "id");
    item.roomId = ConfigFields::Text(data, "roomId");
    item.size = ConfigFields::Enum<HiddenObjectSizeId>(data, "size");
    return item;
}
