/*
 * Replaces the open-ended search with a fixed run of two items, the first hidden in the initial
 * room and the second in the second room. The base class still hides items, arms places and checks
 * taps, while the overrides here choose the items and add timed hints. _amountItemsFound steers
 * the run: 0 allows the ask hint at the start of a search, 1 unlocks the camera, and the second
 * find ends the search and starts the alert.
 */
#include "game/hiddenobjects/search/TutorialHiddenObjectMediator.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/hiddenobjects/search/TutorialHiddenObjectView.h"
#include "mvc/Dispatcher.h"

TutorialHiddenObjectMediator::TutorialHiddenObjectMediator(mvc::Injector& injector, TutorialHiddenObjectView& v)
    : HiddenObjectMediator(injector, v), _tutorialView(v) {}

HiddenObjectView& TutorialHiddenObjectMediator::hiddenObjectView() { return tutorialHiddenObjectView(); }
HiddenObjectView& TutorialHiddenObjectMediator::view() { return tutorialHiddenObjectView(); }

void TutorialHiddenObjectMediator::OnRemove() {
    _onPopupStatusChanged.Disconnect();
    HiddenObjectMediator::OnRemove();
}

void TutorialHiddenObjectMediator::InitializeGame() {
    const Configuration::HiddenObject& config = configuration.hiddenObject;
    OrderedMap<RoomData> rooms;
    if (const RoomData* reception = config.rooms.Find(INITIAL_ROOM_ID)) rooms[INITIAL_ROOM_ID] = *reception;
    hiddenObjects.availableItems.clear();
    for (const auto& [id, item] : config.items)
        if (rooms.Contains(item.roomId)) hiddenObjects.availableItems.push_back(item);
    // The draw leaves out recently found items, so the history is emptied before it.
    hiddenObjects.itemHistory.clear();
    _dispatcher.Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);

    // Added after the draw, so the items all belong to the first room while places in both rooms
    // can hide them.
    if (const RoomData* op = config.rooms.Find(SECOND_ROOM_ID)) rooms[SECOND_ROOM_ID] = *op;
    view().SetUpRooms(rooms);
    InitializeHiddenObjects();

    const std::vector<LocationData> places = view().GetLocations();
    std::vector<HiddenObjects::Item> inReception, inOp;
    // The map runs in order of place id, so the front of each list is the item in that room's
    // lowest used place: with items in reception places 2 and 4 and second-room place 7, those in
    // 2 and 7 are kept.
    for (const auto& [placeId, item] : itemMap()) {
        if (placeId < 0 || placeId >= static_cast<int>(places.size())) continue;
        if (places[placeId].roomId == INITIAL_ROOM_ID) inReception.push_back(item);
        else if (places[placeId].roomId == SECOND_ROOM_ID) inOp.push_back(item);
    }
    engine::Log::Info("[TutorialHiddenObjectMediator::InitializeGame] locationItemsMap[INITIAL_ROOM_ID]={0}, locationItemsMap[SECOND_ROOM_ID]={1}",
                      inReception.size(), inOp.size());
    if (inReception.empty() || inOp.empty()) {
        engine::Log::Error("[TutorialHiddenObjectMediator::InitializeGame] Failed to set up tutorial hidden object game");
        return;
    }
    // Replaces the drawn set, whose other items stay in their places but are not asked for. The
    // reception item comes first because each search takes the front of the set.
    hiddenObjects.currentItems = {inReception.front(), inOp.front()};
    hiddenObjects.currentItem = hiddenObjects.currentItems.front();
}

void TutorialHiddenObjectMediator::StartSearchForNextItem() {
    HiddenObjectMediator::StartSearchForNextItem();
    if (_amountItemsFound == 0 && !_skipAskHintTimer) StartAskHintTimer();
}

void TutorialHiddenObjectMediator::StartAskHintTimer() {
    engine::Log::Info("[TutorialHiddenObjectMediator] Initializing item ask hint delay={0}", ITEM_ASK_HINT_DURATION);
    TutorialHiddenObjectView& v = tutorialHiddenObjectView();
    v.ClearAllHints();
    v.ClearAllTimers();
    engine::Ref<TutorialHiddenObjectView> ref(&v);
    // The callback holds a reference it can check, since the view may be gone when the timer
    // fires.
    v.StartAskerHintTimer(ITEM_ASK_HINT_DURATION, [ref] {
        if (ref) ref->ShowAskerHint();
    });
}

void TutorialHiddenObjectMediator::OnSearchStarted() {
    HiddenObjectMediator::OnSearchStarted();
    engine::Log::Info("[TutorialHiddenObjectMediator] Initializing item find hint delay={0}", ITEM_FIND_HINT_DURATION);
    int index = -1;
    if (hiddenObjects.currentItem)
        for (const auto& [placeId, item] : itemMap())
            if (item.id == hiddenObjects.currentItem->id) {
                index = placeId;
                break;
            }
    TutorialHiddenObjectView& v = tutorialHiddenObjectView();
    v.ClearAllHints();
    v.ClearAllTimers();
    engine::Ref<TutorialHiddenObjectView> ref(&v);
    v.StartTimer(ITEM_FIND_HINT_DURATION, [ref, index] {
        if (ref) ref->ShowFindHint(index);
    });
    // In the second search the item is in the other room, so the camera is freed; the hint comes
    // after ClearAllHints, which would clear it.
    if (_amountItemsFound == 1) {
        v.SetCameraInput(true);
        v.ShowSwipingHint();
    }
}

void TutorialHiddenObjectMediator::CurrentItemFound() {
    TutorialHiddenObjectView& v = tutorialHiddenObjectView();
    v.ClearAllHints();
    v.ClearAllTimers();
    // Raised before the next search starts, since StartSearchForNextItem and OnSearchStarted read
    // it.
    ++_amountItemsFound;
    engine::Log::Info("[HouseMediator::CurrentItemFound] Item found id={0}", hiddenObjects.currentItem ? hiddenObjects.currentItem->id : std::string());
    _dispatcher.Dispatch(EventId::HO_COLLECT_CURRENT_ITEM);
    _dispatcher.Dispatch(EventId::HO_ITEM_FOUND);
    v.SetAllLocationsInactive();
    v.ClearAskForItem();
    if (_amountItemsFound == 1) {
        _skipAskHintTimer = true;
        StartSearchForNextItem();
        _skipAskHintTimer = false;
        // For the second item the ask hint timer waits for the next popup status change instead of
        // starting with the search.
        _onPopupStatusChanged = _dispatcher.AddListener(EventId::UI_POPUP_STATUS_CHANGED, [this] {
            _onPopupStatusChanged.Disconnect();
            StartAskHintTimer();
        });
        return;
    }
    // After the second find no further search starts: the camera moves out, its input is switched
    // off and the alert is dispatched.
    v.ClearAllHints();
    v.ClearAllTimers();
    v.MoveCameraOut();
    v.SetCameraInput(false);
    _dispatcher.Dispatch(EventId::ALERT_START_ALERT);
}
