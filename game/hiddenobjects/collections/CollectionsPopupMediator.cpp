/*
 * Links the collections popup to the rest of the game. Two events open it, one for a found item
 * and one for browsing; if the view agrees to show, the popup is counted in UIState and a back key
 * action is added. Closing always starts in the view, whose onClose signal leads back here to undo
 * both and ask for the home screen.
 */
#include "game/hiddenobjects/collections/CollectionsPopupMediator.h"

#include "game/audio/AudioService.h"
#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "game/ui/UIScreenId.h"
#include "game/ui/UIState.h"
#include "mvc/Injector.h"

CollectionsPopupMediator::CollectionsPopupMediator(mvc::Injector& injector, CollectionsPopupView& v)
    : view(v),
      uiState(injector.Get<UIState>()),
      audioService(injector.Get<AudioService>()),
      dispatcher(injector.Get<mvc::Dispatcher>()) {
    // The view gets its data here, before OnRegister calls Init, which reads the configuration to
    // build the room list.
    view.userState = &injector.Get<UserState>();
    view.configuration = &injector.Get<Configuration>();
    view.hiddenObjects = &injector.Get<HiddenObjects>();
    view.configurationService = &injector.Get<ConfigService>();
    view.audioService = &audioService;
}

void CollectionsPopupMediator::OnRegister() {
    view.Init();
    _foundToken = dispatcher.AddListener(EventId::HO_ITEM_FOUND, [this] { OnHiddenItemFound(); });
    _openToken = dispatcher.AddListener(EventId::OPEN_COLLECTION_POPUP, [this] { ShowPopup(); });
    _closeToken = view.onClose.Connect([this] { OnClose(); });
    _completedToken = view.onCollectionCompleted.Connect([this] { OnCollectionCompleted(); });
}

void CollectionsPopupMediator::OnRemove() {
    // The back key action holds a plain pointer to the view, so it must not outlive this
    // mediator's registration.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void CollectionsPopupMediator::OnHiddenItemFound() {
    // A refused Show ends here, so there is no sound and no popup is counted that would never be
    // closed.
    if (!view.Show(true)) return;
    audioService.PlayEffect(AudioId::UICollectionSuccess);
    Opened();
}

void CollectionsPopupMediator::ShowPopup() {
    if (!view.Show(false)) return;
    Opened();
}

void CollectionsPopupMediator::Opened() {
    uiState.AddActivePopup();
    CollectionsPopupView* v = &view;
    // The back key calls the view's OnClose, not the one here, so it takes the same path as the
    // view's own closing: hide first, then signal.
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [v] { v->OnClose(); });
}

void CollectionsPopupMediator::OnClose() {
    uiState.RemoveActivePopup();
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Home});
}

void CollectionsPopupMediator::OnCollectionCompleted() { dispatcher.Dispatch(EventId::HOUSE_UPDATE_STAFF_SKIN); }
