#pragma once
// LocationData: a hiding place of the house: its number, the size of object it takes and its room.

#include <cstdint>
#include <string>

#include "game/core/HiddenObjectSizeId.h"

struct LocationData {
    int32_t id = 0;
    HiddenObjectSizeId size = HiddenObjectSizeId::None;
    std::string roomId;
};
