#pragma once
// CharacterSetupMediator: dresses a room's staff character from the room's record (character
// and job) when it registers, and again on every HOUSE_UPDATE_STAFF_SKIN.

#include "engine/core/Connection.h"
#include "mvc/Dispatcher.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class CharacterSetupView;
class Configuration;

class CharacterSetupMediator : public mvc::Mediator {
public:
    CharacterSetupMediator(mvc::Injector& injector, CharacterSetupView& view);

    CharacterSetupView& view;
    Configuration& configuration;
    mvc::Dispatcher& dispatcher;

    void OnRegister() override;
    // Applies the look of the view's room; a room without a record keeps the default look.
    void SetSkin();

private:
    engine::Connection _onUpdateStaffSkin;
};
