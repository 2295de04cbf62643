/*
 * Rebuilds the pool of items that may be hidden by filtering the configured items through the
 * configured rooms, and logs what was skipped.
 */
#include "game/hiddenobjects/items/SetUpAvailableItems.h"

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/HiddenObjects.h"

SetUpAvailableItems::SetUpAvailableItems(mvc::Injector& injector)
    : hiddenObjects(injector.Get<HiddenObjects>()), configuration(injector.Get<Configuration>()) {}

void SetUpAvailableItems::Execute() {
    engine::Log::Info("[SetupAvailableItems::Execute] Setting up available items ...");
    const Configuration::HiddenObject& config = configuration.hiddenObject;
    // Cleared first, so a repeated run replaces the list instead of adding the items again.
    hiddenObjects.availableItems.clear();
    for (const auto& [id, item] : config.items) {
        // An item needs its room because that room's asker is the one who asks for it.
        if (config.rooms.Contains(item.roomId)) {
            hiddenObjects.availableItems.push_back(item);
        } else {
            engine::Log::Warning("[SetupAvailableItems::Execute] Skipped item id={0} of config/items.json: no room with id={1}", id, item.roomId);
        }
    }
    engine::Log::Info("[SetupAvailableItems::Execute] Added {0} items", hiddenObjects.availableItems.size());
    if (hiddenObjects.availableItems.empty())
        engine::Log::Warning("[SetupAvailableItems::Execute] No items available: config/items.json holds no item of a configured room");
}
