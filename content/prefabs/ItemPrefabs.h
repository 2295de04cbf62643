#pragma once
// The item graphics "Prefabs/Items/{id}", one per entry of config/items: an object with a
// HiddenObjectItem whose child "Sprite" draws data/art/items/{id}.svg, as large as the item's
// size class.

#include "game/core/HiddenObjectSizeId.h"

namespace content {

// Registers the template of every item of config/items (entries that do not read are left to
// the configuration's own report).
void RegisterItemPrefabs();
// The side of an item picture in world units by size class: Small (and None) 0.9, Medium 1.3,
// Large 1.9; a room is 19.2 x 10.8 units.
float ItemWorldSize(HiddenObjectSizeId size);

}  // namespace content
