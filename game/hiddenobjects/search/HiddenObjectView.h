#pragma once
// HiddenObjectView: the hidden-object search's view in the house. It gathers the rooms that take
// part and their hiding places, puts item graphics into places and hands them to askers, arms
// one place at a time and forwards the taps and the askers' "search started".

#include <map>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/OrderedMap.h"
#include "game/core/RoomData.h"
#include "game/hiddenobjects/items/LocationData.h"
#include "mvc/View.h"

class HiddenObjectLocation;
class HiddenObjectRoomController;

class HiddenObjectView : public mvc::View {
public:
    // A hiding place was tapped (its id).
    engine::Signal<int> onLocationTouched;
    // A room's asker has finished asking.
    engine::Signal<> onSearchStarted;
    // The rooms set up for the game, by room id.
    std::map<std::string, engine::Ref<HiddenObjectRoomController>> idRoomMap;
    // Every hiding place of those rooms; a place's id is its index here.
    std::vector<engine::Ref<HiddenObjectLocation>> locations;

    // Gathers the rooms tagged "Room" whose id is a key of `rooms`, and their places.
    void SetUpRooms(const OrderedMap<RoomData>& rooms);
    // Resets every place.
    void ResetLocations();
    // One record per place, in `locations` order.
    std::vector<LocationData> GetLocations() const;
    // Puts a fresh graphic of `itemId` into place `locationId`.
    void SetItem(int locationId, const std::string& itemId);
    // Hands a fresh graphic of `itemId` to the asker of `roomId`.
    void AskForItem(const std::string& itemId, const std::string& roomId);
    // Clears the asker of every set-up room.
    void ClearAskForItem();
    // Arms exactly the place `locationIndex` (every place disarmed when out of range).
    void SetLocationActive(int locationIndex);
    void SetAllLocationsInactive();
    void OnLocationTouched(int id) { onLocationTouched.Raise(id); }
    void OnSearchStarted() { onSearchStarted.Raise(); }

    const char* TypeName() const override { return "HiddenObjectView"; }
    // "rooms=12 places=74".
    std::string DebugText() const override;

private:
    std::vector<engine::Connection> _locationConnections;
    std::vector<engine::Connection> _roomConnections;
};
