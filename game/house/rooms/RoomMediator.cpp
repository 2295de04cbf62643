/*
 * Turns two dispatcher events into calls on one room's view. A highlight request counts only if it
 * carries this room's id, while a found item hides the highlight whichever room it belongs to.
 */
#include "game/house/rooms/RoomMediator.h"

#include <string>

#include "game/core/EventId.h"
#include "game/house/rooms/RoomView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

RoomMediator::RoomMediator(mvc::Injector& injector, RoomView& v) : view(v), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void RoomMediator::OnRegister() {
    view.ShowContent();
    view.HideHighlight();
    _onRoomHighlight = _dispatcher.AddListener(EventId::ROOM_HIGHLIGHT, [this](const mvc::Event& event) { ShowHighlight(event); });
    _onItemFound = _dispatcher.AddListener(EventId::HO_ITEM_FOUND, [this] { HideHighlight(); });
}

void RoomMediator::OnRemove() {
    // Both listeners capture this, so they must not outlive the registration.
    _onRoomHighlight.Disconnect();
    _onItemFound.Disconnect();
}

void RoomMediator::ShowHighlight(const mvc::Event& event) {
    const std::string* roomId = event.PayloadAs<std::string>();
    if (roomId && *roomId == view.id()) view.ShowHighlight();
}

void RoomMediator::HideHighlight() { view.HideHighlight(); }
