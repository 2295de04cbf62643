/*
 * Turns place and room ids into calls on the house's rooms and hiding places. SetUpRooms comes
 * first: it numbers the places, fills both lookups and connects the signals that the view passes
 * on. Later calls find a place by index or a room by id and skip those whose reference no longer
 * resolves.
 */
#include "game/hiddenobjects/search/HiddenObjectView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/search/HiddenObjectRoomController.h"

void HiddenObjectView::SetUpRooms(const OrderedMap<RoomData>& rooms) {
    engine::Log::Info("[HiddenObjectView::SetUpRooms] Setting up rooms");
    // Must come before locations is cleared, since it walks that list to reset the old places.
    ResetLocations();
    _locationConnections.clear();
    _roomConnections.clear();
    locations.clear();
    idRoomMap.clear();

    std::string added;
    int counter = 0;
    for (engine::Object* roomObject : engine::Object::FindObjectsWithTag("Room")) {
        HiddenObjectRoomController* room = roomObject->GetComponent<HiddenObjectRoomController>();
        if (!room) continue;
        _roomConnections.push_back(room->onSearchStarted.Connect([this] { OnSearchStarted(); }));
        std::string roomId = room->id();
        if (!rooms.Contains(roomId)) continue;
        for (auto& ref : room->locations) {
            HiddenObjectLocation* place = ref.Get();
            if (!place) continue;
            // The counter moves only when a place is added, so id and index stay equal across
            // rooms: after a room with 3 places (0 to 2) the next room starts at 3.
            place->id = counter++;
            place->roomId = roomId;
            _locationConnections.push_back(place->onLocationTouched.Connect([this](int id) { OnLocationTouched(id); }));
            locations.push_back(place);
        }
        idRoomMap[roomId] = room;
        added += (added.empty() ? "" : ", ") + roomId;
    }
    engine::Log::Info("[HiddenObjectView::GetRooms] Rooms added: {0}", added);
}

void HiddenObjectView::ResetLocations() {
    for (auto& ref : locations)
        if (HiddenObjectLocation* place = ref.Get()) place->Reset();
}

std::vector<LocationData> HiddenObjectView::GetLocations() const {
    std::vector<LocationData> out;
    out.reserve(locations.size());
    for (const auto& ref : locations)
        if (const HiddenObjectLocation* place = ref.Get()) out.push_back(place->ToData());
    return out;
}

void HiddenObjectView::SetItem(int locationId, const std::string& itemId) {
    if (locationId < 0 || locationId >= static_cast<int>(locations.size())) return;
    HiddenObjectLocation* place = locations[locationId].Get();
    if (!place) return;
    // Created under the place's object; if creation yields null, the place is left as it was.
    if (HiddenObjectItem* item = HiddenObjectItem::Create(itemId, place->object())) place->SetItem(item);
}

void HiddenObjectView::AskForItem(const std::string& itemId, const std::string& roomId) {
    auto it = idRoomMap.find(roomId);
    HiddenObjectRoomController* room = it == idRoomMap.end() ? nullptr : it->second.Get();
    if (!room) {
        engine::Log::Warning("[HiddenObjectView::AskForItem] No room {0} set up to ask for {1}", roomId, itemId);
        return;
    }
    // Made fresh for each request, apart from the graphic in the hiding place; the room passes it
    // on or destroys it.
    room->AskForItem(HiddenObjectItem::Create(itemId, room->object()));
}

void HiddenObjectView::ClearAskForItem() {
    // The view does not remember who was asked, so every set-up room is told.
    for (auto& [id, ref] : idRoomMap)
        if (HiddenObjectRoomController* room = ref.Get()) room->ClearAskForItem();
}

void HiddenObjectView::SetLocationActive(int locationIndex) {
    const int count = static_cast<int>(locations.size());
    if (locationIndex < 0 || locationIndex >= count) {
        engine::Log::Warning("[HiddenObjectView::SetLocationActive] Index out of range {0} >= {1}", locationIndex, count);
        // Also the path for an item without a place, for which the mediator passes the place
        // count.
        SetAllLocationsInactive();
        return;
    }
    // One pass arms the chosen place and disarms the rest, so the previously armed one needs no
    // separate call.
    for (int i = 0; i < count; ++i)
        if (HiddenObjectLocation* place = locations[i].Get()) place->SetTouchActive(i == locationIndex);
}

void HiddenObjectView::SetAllLocationsInactive() {
    for (auto& ref : locations)
        if (HiddenObjectLocation* place = ref.Get()) place->SetTouchActive(false);
}

std::string HiddenObjectView::DebugText() const {
    return "rooms=" + std::to_string(idRoomMap.size()) + " places=" + std::to_string(locations.size());
}
