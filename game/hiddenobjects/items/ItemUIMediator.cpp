/*
 * Ties two search events to the item display between OnRegister and OnRemove, reading the item
 * from the shared HiddenObjects.
 */
#include "game/hiddenobjects/items/ItemUIMediator.h"

#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/hiddenobjects/items/ItemUIView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

ItemUIMediator::ItemUIMediator(mvc::Injector& injector, ItemUIView& v)
    : view(v), hiddenObjects(injector.Get<HiddenObjects>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void ItemUIMediator::OnRegister() {
    _onSearchStarted = _dispatcher.AddListener(EventId::HO_SEARCH_STARTED, [this] { OnSearchStarted(); });
    _onItemFound = _dispatcher.AddListener(EventId::HO_ITEM_FOUND, [this] { OnItemFound(); });
}

void ItemUIMediator::OnSearchStarted() {
    // With no current item the display stays as it was.
    if (hiddenObjects.currentItem) view.ShowItem(hiddenObjects.currentItem->id);
}

void ItemUIMediator::OnItemFound() { view.ClaimCurrentItem(); }

void ItemUIMediator::OnRemove() {
    // Both listeners capture this mediator, so they must not outlive its registration.
    _onSearchStarted.Disconnect();
    _onItemFound.Disconnect();
}
