#pragma once
// SetUpAvailableItems (HO_SET_UP_AVAILABLE_ITEMS): fills HiddenObjects::availableItems with the
// configured items whose room is configured, in configuration order. An item of an unknown room
// is left out with a warning.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class Configuration;
class HiddenObjects;

class SetUpAvailableItems : public mvc::Command {
public:
    explicit SetUpAvailableItems(mvc::Injector& injector);
    void Execute() override;

    HiddenObjects& hiddenObjects;
    Configuration& configuration;
};
