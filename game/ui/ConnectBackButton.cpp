#include "game/ui/ConnectBackButton.h"

#include "game/core/EventId.h"
#include "game/ui/BackButtonService.h"
#include "mvc/Context.h"

ConnectBackButton::ConnectBackButton(mvc::Injector& injector) : backButtonService(injector.Get<BackButtonService>()) {}

void ConnectBackButton::Execute() {
    // The service outlives contexts (tests make several): dispatch on the one current now.
    backButtonService.onBackButtonPressed.Connect([] {
        if (mvc::Context* context = mvc::Context::Current()) context->dispatcher().Dispatch(EventId::BACK_BUTTON_PRESSED);
    });
}
