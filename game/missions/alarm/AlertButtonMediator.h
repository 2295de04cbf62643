#pragma once
// AlertButtonMediator: shows the alarm button with the station's alarm bell when an alarm
// starts, hides it once a vehicle has been chosen, and answers a press by taking the camera to
// an alarm point.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class AlertButtonView;
class AudioService;
class House;

class AlertButtonMediator : public mvc::Mediator {
public:
    AlertButtonMediator(mvc::Injector& injector, AlertButtonView& view);

    AlertButtonView& view;
    House& house;

    void OnRegister() override;
    void OnRemove() override;
    void OnStartAlert();
    void OnHouseStateUpdated();
    void OnPressed();

private:
    mvc::Dispatcher& _dispatcher;
    AudioService& _audioService;
    engine::Connection _onStartAlert, _onHouseStateUpdated, _onPressed;
};
