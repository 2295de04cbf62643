#pragma once
// The collections popup's item cell "Prefabs/CollectionItem": a white card 230 canvas units
// square with a warm glow while its item is collected, the item's picture (darkened while it is
// missing), the presets "scale_up" and "bounce", and twinkling sparkles for a highlighted cell.

namespace content {

// Side of a cell in canvas units.
constexpr float COLLECTION_CELL_SIZE = 230;

void RegisterCollectionItemPrefab();

}  // namespace content
