/*
 * Reads config/items and registers one prefab per item id, each of which builds a root with a
 * HiddenObjectItem and a child that draws the picture. The size class is turned into a world size,
 * which sets the picture's pixels per unit. Broken entries are skipped one by one, while an
 * unreadable file registers nothing.
 */
#include "content/prefabs/ItemPrefabs.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ConfigService.h"
#include "game/core/HiddenObjects.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"

namespace content {

namespace {

// The pictures are drawn 256 pixels square.
constexpr float PICTURE_PIXELS = 256;

void BuildItem(engine::Object& root, const std::string& id, HiddenObjectSizeId size) {
    engine::Object* sprite = root.CreateChild("Sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    // Dividing the picture's pixels by the wanted side gives its pixels per unit: a Large item has
    // 256 / 1.9, about 135, a Small one 256 / 0.9, about 284.
    renderer->sprite = engine::Sprite::FromPath("items/" + id, PICTURE_PIXELS / ItemWorldSize(size));
    root.AddComponent<HiddenObjectItem>();
}

}  // namespace

float ItemWorldSize(HiddenObjectSizeId size) {
    switch (size) {
        case HiddenObjectSizeId::Large: return 1.9f;
        case HiddenObjectSizeId::Medium: return 1.3f;
        default: return 0.9f;
    }
}

void RegisterItemPrefabs() {
    std::optional<std::string> text = engine::Resources::LoadText("config/items");
    // A file beyond the configuration's limits is reported by ConfigService; no prefabs then.
    if (!text || text->size() > ConfigService::MAX_FILE_BYTES || engine::JsonDepthExceededAt(*text, ConfigService::MAX_DEPTH) != std::string_view::npos) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends at the next check.
    nlohmann::json entries = nlohmann::json::parse(*text, nullptr, false);
    if (!entries.is_array()) return;
    // An id is entered after its entry has been read, so a broken entry doesn't block a later good
    // one with the same id.
    std::set<std::string> registered;
    for (const nlohmann::json& entry : entries) {
        HiddenObjects::Item item;
        try {
            item = HiddenObjects::Item::FromJson(entry);
        } catch (const std::exception&) {
            continue;
        }
        if (!registered.insert(item.id).second) continue;  // the first entry of an id counts
        // The id and size are captured by copy, because `item` is gone by the time the template is
        // filled.
        engine::Prefab::Register("Prefabs/Items/" + item.id,
                                 [id = item.id, size = item.size](engine::Object& root) { BuildItem(root, id, size); });
    }
}

}  // namespace content
