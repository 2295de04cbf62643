/*
 * Sits between the view and one room's asker: item requests go down to the asker, and its
 * search-started signal comes back up through the room's own signal.
 */
#include "game/hiddenobjects/search/HiddenObjectRoomController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"
#include "game/house/rooms/RoomId.h"

std::string HiddenObjectRoomController::id() const {
    const RoomId* roomId = GetComponent<RoomId>();
    return roomId ? roomId->id : std::string();
}

void HiddenObjectRoomController::Awake() {
    locations.clear();
    for (HiddenObjectLocation* place : object()->GetComponentsInChildren<HiddenObjectLocation>(true)) locations.push_back(place);
}

void HiddenObjectRoomController::OnEnable() {
    // Connected only while the room is enabled; a room without an asker has nothing to forward.
    if (ItemAskerController* asker = itemAsker.Get())
        _onAskerSearchStarted = asker->onSearchStarted.Connect([this] { onSearchStarted.Raise(); });
}

void HiddenObjectRoomController::OnDisable() { _onAskerSearchStarted.Disconnect(); }

void HiddenObjectRoomController::AskForItem(HiddenObjectItem* item) {
    engine::Log::Info("[HiddenObjectRoomController::AskForItem] id={0}", id());
    if (ItemAskerController* asker = itemAsker.Get()) {
        asker->AskForItem(item);
    } else if (item) {
        engine::Log::Warning("[HiddenObjectRoomController::AskForItem] Room {0} has no asker", id());
        // The view creates this item for the request and keeps no hold on it, so with nobody to
        // take it over it is destroyed here instead of staying under the room.
        engine::Destroy(item->object());
    }
}

void HiddenObjectRoomController::ClearAskForItem() {
    if (ItemAskerController* asker = itemAsker.Get()) asker->Clear();
}

std::string HiddenObjectRoomController::DebugText() const { return "places=" + std::to_string(locations.size()); }
