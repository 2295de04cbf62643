#include "game/ui/ConnectBackButton.h"

#include "game/core/EventId.h"
#include "game/ui/BackButtonService.h"
#include "mvc/Dispatcher.h"

ConnectBackButton::ConnectBackButton(mvc::Injector& injector) : backButtonService(injector.Get<BackButtonService>()) {}

void ConnectBackButton::Execute() {
    // The service and the dispatcher both belong to this context and go with it.
    mvc::Dispatcher& events = dispatcher();
    backButtonService.onBackButtonPressed.Connect([&events] { events.Dispatch(EventId::BACK_BUTTON_PRESSED); }).Release();
}
