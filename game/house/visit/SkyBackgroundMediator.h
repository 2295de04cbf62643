#pragma once
// SkyBackgroundMediator: shows the visit's sky (House.currentSkyBackground) on the view's first
// frame.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Injector;
}
class House;
class SkyBackgroundView;

class SkyBackgroundMediator : public mvc::Mediator {
public:
    SkyBackgroundMediator(mvc::Injector& injector, SkyBackgroundView& view);

    SkyBackgroundView& view;
    House& house;

    void OnRegister() override;
    void OnRemove() override;
    void OnStart();

private:
    engine::Connection _onStart;
};
