/*
 * Runs the search as a loop over the shared HiddenObjects state and the house view. Registration
 * sets up the rooms, draws a set and hides it; in the hidden-object phase StartSearchForNextItem
 * then picks an item and has it asked for. The view's search-started signal arms the item's place,
 * and a tap there leads to CurrentItemFound, which starts the next round. _itemMap links place ids
 * to items, while _state leaves None once and then alternates between AskedToSearch and Searching.
 */
#include "game/hiddenobjects/search/HiddenObjectMediator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/ListExtensions.h"
#include "game/core/UserState.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "game/house/visit/House.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

RH_ENUM_DEFINE_NAMED(HiddenObjectMediator::State, "HiddenObjectMediator.State", HIDDEN_OBJECT_MEDIATOR_STATE_VALUES)

HiddenObjectMediator::Hiding HiddenObjectMediator::AssignPlaces(const std::vector<LocationData>& places,
                                                               const std::vector<HiddenObjects::Item>& items) {
    Hiding out;
    std::vector<bool> taken(places.size(), false);
    for (const HiddenObjects::Item& item : items) {
        int best = -1;
        for (size_t i = 0; i < places.size(); ++i) {
            // Places too small for the item are passed over. With free places of sizes 3, 1 and 2
            // and an item of size 2, 3 becomes best, 1 is skipped, and 2 replaces 3 and ends the
            // loop.
            if (taken[i] || places[i].size < item.size) continue;
            if (best < 0 || places[i].size < places[best].size) best = static_cast<int>(i);
            if (places[best].size == item.size) break;  // nothing smaller can follow
        }
        if (best < 0) {
            out.failed.push_back(item);
            continue;
        }
        taken[best] = true;
        out.itemMap[places[best].id] = item;
    }
    return out;
}

HiddenObjectMediator::HiddenObjectMediator(mvc::Injector& injector, HiddenObjectView& v)
    : house(injector.Get<House>()),
      configuration(injector.Get<Configuration>()),
      hiddenObjects(injector.Get<HiddenObjects>()),
      userState(injector.Get<UserState>()),
      uiState(injector.Get<UIState>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _hiddenObjectView(v) {}

void HiddenObjectMediator::OnRegister() {
    _onSearchStarted = view().onSearchStarted.Connect([this] { OnSearchStarted(); });
    _onLocationTouched = view().onLocationTouched.Connect([this](int id) { OnLocationTouched(id); });
    _onHouseStateUpdated = _dispatcher.AddListener(EventId::HOUSE_STATE_UPDATED, [this] { OnHouseStateUpdated(); });
    InitializeGame();
    // The house may already be in its hidden-object phase, so the check does not wait for the next
    // update.
    OnHouseStateUpdated();
}

void HiddenObjectMediator::OnRemove() {
    _onSearchStarted.Disconnect();
    _onLocationTouched.Disconnect();
    _onHouseStateUpdated.Disconnect();
}

void HiddenObjectMediator::InitializeGame() {
    // The order matters: hiding needs the places gathered by SetUpRooms and the set drawn from the
    // available items.
    view().SetUpRooms(configuration.hiddenObject.rooms);
    _dispatcher.Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
    _dispatcher.Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
    InitializeHiddenObjects();
}

void HiddenObjectMediator::InitializeHiddenObjects() {
    _itemMap.clear();
    view().ResetLocations();
    std::vector<LocationData> places = view().GetLocations();
    // AssignPlaces takes the first of equally small places, so shuffling varies the hiding spots;
    // each record carries its place id, so the order is free to change.
    Quillmoss::Shared::Extensions::ListExtensions::Shuffle(places);

    // A reference to the shared set, so items dropped below are gone for the searches that follow
    // too.
    std::vector<HiddenObjects::Item>& items = hiddenObjects.currentItems;
    if (places.size() < items.size()) {
        engine::Log::Warning("[HiddenObjectMediator::InitializeHiddenObjects] Not enough locations ({0}) to hide all objects ({1}) -> Removing extra items",
                             places.size(), items.size());
        // Keeps the front of the set: with 5 places and 7 items the last 2 are dropped.
        items.resize(places.size());
    }
    Hiding hiding = AssignPlaces(places, items);
    for (const HiddenObjects::Item& item : items) {
        auto placed = std::find_if(hiding.itemMap.begin(), hiding.itemMap.end(), [&item](const auto& entry) { return entry.second == item; });
        if (placed == hiding.itemMap.end()) {
            engine::Log::Warning("[HiddenObjectMediator::InitializeHiddenObjects] Failed to find location for item={0} size={1}", item.id, item.size);
            continue;
        }
        view().SetItem(placed->first, item.id);
        engine::Log::Info("[HiddenObjectMediator::InitializeHiddenObjects] Hiding {0} in {1}", item.id, placed->first);
    }
    _itemMap = std::move(hiding.itemMap);
    if (hiding.failed.empty()) return;
    const bool currentFailed = hiddenObjects.currentItem &&
                               std::find(hiding.failed.begin(), hiding.failed.end(), *hiddenObjects.currentItem) != hiding.failed.end();
    std::erase_if(items, [&hiding](const HiddenObjects::Item& item) {
        return std::find(hiding.failed.begin(), hiding.failed.end(), item) != hiding.failed.end();
    });
    // Sent after the erase, since the command takes the front of the set and could otherwise pick
    // an item that has no place.
    if (currentFailed) _dispatcher.Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
}

void HiddenObjectMediator::OnHouseStateUpdated() {
    // The None check keeps further house updates from restarting a search that is under way.
    if (house.state == House::State::HiddenObject && _state == State::None) StartSearchForNextItem();
}

void HiddenObjectMediator::StartSearchForNextItem() {
    engine::Log::Info("[HouseMediator::StartSearchForNextItem] Starting new search");
    _dispatcher.Dispatch(EventId::HO_SET_NEW_CURRENT_ITEM);
    if (hiddenObjects.currentItem) view().AskForItem(hiddenObjects.currentItem->id, hiddenObjects.currentItem->roomId);
    // Taps are ignored in this state until the asker has finished and OnSearchStarted runs.
    _state = State::AskedToSearch;
}

void HiddenObjectMediator::OnSearchStarted() {
    engine::Log::Info("[HouseMediator::OnSearchStarted] Search started");
    int index = -1;
    std::string roomId;
    if (hiddenObjects.currentItem)
        for (const auto& [placeId, item] : _itemMap)
            if (item.id == hiddenObjects.currentItem->id) {
                index = placeId;
                break;
            }
    // An unplaced item gives the place count as index, which is out of range and makes the view
    // disarm every place.
    view().SetLocationActive(index < 0 ? static_cast<int>(view().locations.size()) : index);
    const std::vector<LocationData> places = view().GetLocations();
    // This is the room the item is hidden in, which can differ from the item's own room, whose
    // asker asked for it.
    if (index >= 0 && index < static_cast<int>(places.size())) roomId = places[index].roomId;
    _dispatcher.Dispatch(EventId::HO_SEARCH_STARTED);
    _dispatcher.Dispatch(EventId::ROOM_HIGHLIGHT, roomId);
    _state = State::Searching;
}

void HiddenObjectMediator::OnLocationTouched(int id) {
    engine::Log::Info("[HouseMediator::OnLocationTouched] Location touched id={0}", id);
    if (_state != State::Searching || !hiddenObjects.currentItem) return;
    auto it = _itemMap.find(id);
    if (it != _itemMap.end() && it->second == *hiddenObjects.currentItem) CurrentItemFound();
}

void HiddenObjectMediator::CurrentItemFound() {
    engine::Log::Info("[HouseMediator::CurrentItemFound] Item found id={0}", hiddenObjects.currentItem ? hiddenObjects.currentItem->id : std::string());
    _dispatcher.Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    _dispatcher.Dispatch(EventId::HO_ITEM_FOUND);
    view().SetAllLocationsInactive();
    view().ClearAskForItem();
    // Outside the hidden-object phase the find is still booked, but no new search starts.
    if (house.state != House::State::HiddenObject) return;
    // Checked after the collect event, because the found item stays in the set until then; a new
    // set must be drawn and hidden before the next item is picked.
    if (hiddenObjects.currentItems.empty()) {
        _dispatcher.Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        InitializeHiddenObjects();
    }
    StartSearchForNextItem();
}
