/*
 * Links the alarm button's view with the dispatcher, the house's state and the audio service. An
 * alarm shows the button, a house state that belongs to a launch hides it, and a press is handed
 * to the view's camera tour.
 */
#include "game/missions/alarm/AlertButtonMediator.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/house/visit/House.h"
#include "game/missions/alarm/AlertButtonView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

AlertButtonMediator::AlertButtonMediator(mvc::Injector& injector, AlertButtonView& v)
    : view(v),
      house(injector.Get<House>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _audioService(injector.Get<AudioService>()) {}

void AlertButtonMediator::OnRegister() {
    _onStartAlert = _dispatcher.AddListener(EventId::ALERT_START_ALERT, [this] { OnStartAlert(); });
    _onHouseStateUpdated = _dispatcher.AddListener(EventId::HOUSE_STATE_UPDATED, [this] { OnHouseStateUpdated(); });
    _onPressed = view.onPressed.Connect([this] { OnPressed(); });
}

void AlertButtonMediator::OnRemove() {
    // The listeners capture this, so they must not outlive the mediator.
    _onStartAlert.Disconnect();
    _onHouseStateUpdated.Disconnect();
    _onPressed.Disconnect();
}

void AlertButtonMediator::OnStartAlert() {
    // An alarm that comes while the button is already shown is ignored, so the bell does not ring
    // again.
    if (view.isShown()) return;
    engine::Log::Info("[AlertButtonMediator::OnStartAlert] Showing the alarm button");
    view.Show();
    _audioService.PlayEffect(AudioId::StationAlert);
}

void AlertButtonMediator::OnHouseStateUpdated() {
    // Both states are tested because the house may have moved on to the second within the same
    // event.
    if (house.state == House::State::ReadyForMissionLaunch || house.state == House::State::TransitionToMission) view.Hide();
}

void AlertButtonMediator::OnPressed() {
    _audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    view.ShowAlarmPoints();
}
