/*
 * Turns the house's zoom events into showing and hiding the hint. The progress marker in the user
 * state, not a local flag, decides whether a zoom-in is the first. Both listeners capture this, so
 * they live just from OnRegister to OnRemove.
 */
#include "game/house/tutorial/TutorialZoomOutMediator.h"

#include "game/core/EventId.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/UserState.h"
#include "game/house/tutorial/TutorialZoomOutButtonView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

TutorialZoomOutMediator::TutorialZoomOutMediator(mvc::Injector& injector, TutorialZoomOutButtonView& v)
    : view(v), userState(injector.Get<UserState>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void TutorialZoomOutMediator::OnRegister() {
    _onZoomIn = _dispatcher.AddListener(EventId::HOUSE_ZOOM_IN, [this] { OnZoomIn(); });
    _onZoomOut = _dispatcher.AddListener(EventId::HOUSE_ZOOM_OUT, [this] { view.SetTutorialActive(false); });
}

void TutorialZoomOutMediator::OnRemove() {
    _onZoomIn.Disconnect();
    _onZoomOut.Disconnect();
}

void TutorialZoomOutMediator::OnZoomIn() {
    if (userState.HasProgressMarker(ProgressMarkerId::ZOOM_OUT_TUTORIAL_FINISHED)) return;
    // Added before the save event, so the save can include it even if the player quits while the
    // hint is showing.
    userState.AddProgressMarker(ProgressMarkerId::ZOOM_OUT_TUTORIAL_FINISHED);
    _dispatcher.Dispatch(EventId::SAVE_USER_STATE);
    view.SetTutorialActive(true);
}
