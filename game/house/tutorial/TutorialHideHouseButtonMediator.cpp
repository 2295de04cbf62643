/*
 * Hides the house button on the first registration only: a missing marker hides it, and the marker
 * is then added and a save requested, so later registrations show it.
 */
#include "game/house/tutorial/TutorialHideHouseButtonMediator.h"

#include "game/core/EventId.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/UserState.h"
#include "game/house/tutorial/TutorialHideHouseButtonView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

TutorialHideHouseButtonMediator::TutorialHideHouseButtonMediator(mvc::Injector& injector, TutorialHideHouseButtonView& v)
    : view(v), userState(injector.Get<UserState>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void TutorialHideHouseButtonMediator::OnRegister() {
    // Read before the marker is added, or the button would never be hidden.
    const bool shown = userState.HasProgressMarker(ProgressMarkerId::TUTORIAL_MISSION_HOUSE_BUTTON);
    view.SetHouseButtonVisible(shown);
    if (shown) return;
    userState.AddProgressMarker(ProgressMarkerId::TUTORIAL_MISSION_HOUSE_BUTTON);
    _dispatcher.Dispatch(EventId::SAVE_USER_STATE);
}
