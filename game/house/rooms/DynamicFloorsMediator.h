#pragma once
// DynamicFloorsMediator: lays out the floors for the rooms of the room configuration on the
// view's first frame.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class Configuration;
class DynamicFloorsView;

class DynamicFloorsMediator : public mvc::Mediator {
public:
    DynamicFloorsMediator(mvc::Injector& injector, DynamicFloorsView& view);

    DynamicFloorsView& view;
    Configuration& configuration;

    void OnRegister() override;
    void OnRemove() override;
    void OnStart();

private:
    engine::Connection _onStart;
};
