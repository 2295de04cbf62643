#pragma once
// CollectionsPopupMediator: opens the collections popup on every find (on the found item's
// collection) and on the home screen's request (for browsing), counts it as an open popup with
// the back key closing it, dresses the house's staff anew after a completed collection, and asks
// for the home screen when it closes.

#include "engine/core/Connection.h"
#include "mvc/Dispatcher.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class AudioService;
class CollectionsPopupView;
class UIState;

class CollectionsPopupMediator : public mvc::Mediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "collections";

    CollectionsPopupMediator(mvc::Injector& injector, CollectionsPopupView& view);

    CollectionsPopupView& view;
    UIState& uiState;
    AudioService& audioService;
    mvc::Dispatcher& dispatcher;

    void OnRegister() override;
    void OnRemove() override;

    // HO_ITEM_FOUND: the found item's collection, the item highlighted.
    void OnHiddenItemFound();
    // OPEN_COLLECTION_POPUP: browsing from the second room.
    void ShowPopup();
    void OnClose();
    void OnCollectionCompleted();

private:
    void Opened();
    engine::Connection _foundToken, _openToken, _closeToken, _completedToken;
};
