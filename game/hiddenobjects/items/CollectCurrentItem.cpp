/*
 * Books the found item in the player's collection for its room, the current set and the item
 * history. The collection comes first, because completion is judged on the list with the new item
 * in it; the save is requested last, once the changes are made. Without a current item nothing
 * changes and no save is requested.
 */
#include "game/hiddenobjects/items/CollectCurrentItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"

CollectCurrentItem::CollectCurrentItem(mvc::Injector& injector)
    : hiddenObjects(injector.Get<HiddenObjects>()), configuration(injector.Get<Configuration>()), userState(injector.Get<UserState>()) {}

void CollectCurrentItem::Execute() {
    engine::Log::Info("[CollectCurrentItem::Execute] Collecting current item");
    if (!hiddenObjects.currentItem) {
        engine::Log::Warning("[CollectCurrentItem::Execute] No current item to collect");
        return;
    }
    const HiddenObjects::Item item = *hiddenObjects.currentItem;
    const std::string& collectionId = item.roomId;
    // Must run before the lookup: the code below relies on the room having a record by then.
    userState.AddItemToCollection(item.id, collectionId);
    auto record = std::find_if(userState.collections.begin(), userState.collections.end(),
                               [&](const UserState::Collection& c) { return c.id == collectionId; });

    // A room without a configured item list has no collection to complete.
    const std::vector<std::string>* members = configuration.hiddenObject.collections.Find(collectionId);
    if (!members) {
        engine::Log::Warning("[CollectCurrentItem::Execute] No collection configured for id={0}", collectionId);
    } else {
        const std::vector<std::string>& collected = record->collectedItems;
        // Each configured id must be among the collected ones: with a, b and c configured, a and c
        // alone do not complete it. An empty configured list counts as complete.
        bool complete = std::all_of(members->begin(), members->end(),
                                    [&](const std::string& id) { return std::find(collected.begin(), collected.end(), id) != collected.end(); });
        if (complete) {
            // Up to the last badge; a stored level beyond it stays as it is (and never overflows).
            if (record->upgradeLevel < MAX_UPGRADE_LEVEL) ++record->upgradeLevel;
            record->collectedItems.clear();
            engine::Log::Info("[CollectCurrentItem::Execute] Upgraded collection id={0} to level={1}", collectionId, record->upgradeLevel);
        }
    }

    std::vector<HiddenObjects::Item>& current = hiddenObjects.currentItems;
    if (auto found = std::find(current.begin(), current.end(), item); found != current.end()) current.erase(found);

    std::vector<std::string>& history = hiddenObjects.itemHistory;
    // The oldest ids drop out first: with a length of 3, a fourth id pushes out the first. A
    // length of 0 or less empties the history.
    history.push_back(item.id);
    while (!history.empty() && static_cast<int64_t>(history.size()) > configuration.hiddenObject.itemHistoryLength) history.erase(history.begin());

    dispatcher().Dispatch(EventId::SAVE_USER_STATE);
}
