#pragma once
// HiddenObjects: the run-time model of the hidden-object search: the objects that may be drawn,
// the set being searched, the object searched now and the ids drawn recently.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/HiddenObjectSizeId.h"

class HiddenObjects {
public:
    // One hidden object as the "items" configuration lists it.
    struct Item {
        std::string id;
        std::string roomId;
        HiddenObjectSizeId size = HiddenObjectSizeId::None;

        // Reads {"id", "roomId", "size"}; a missing key, a wrong JSON type or an unknown size
        // name throws.
        static Item FromJson(const nlohmann::json& data);
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> availableItems;
    std::vector<Item> currentItems;
    std::optional<Item> currentItem;
    std::vector<std::string> itemHistory;
};
