/*
 * Runs one alarm point as a two-state machine between its view, the house and the mission. An
 * alarm arms an idle point; a touch on an armed one stores the vehicle, starts the siren, sets the
 * house's state and dispatches HOUSE_STATE_UPDATED. The other points hear that event and disarm
 * themselves, so they coordinate through house.state without knowing each other.
 */
#include "game/missions/alarm/AlertMediator.h"

#include "engine/core/Log.h"
#include "game/audio/AudioIdHelper.h"
#include "game/audio/AudioService.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/house/visit/House.h"
#include "game/language/Language.h"
#include "game/missions/alarm/AlertView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

RH_ENUM_DEFINE_NAMED(AlertMediator::State, "AlertMediator.State", ALERT_MEDIATOR_STATE_VALUES)

namespace {
// True once the house has taken up a touched alarm: the launch is announced or under way.
bool LaunchUnderWay(House::State state) {
    return state == House::State::ReadyForMissionLaunch || state == House::State::TransitionToMission;
}
}  // namespace

AlertMediator::AlertMediator(mvc::Injector& injector, AlertView& v)
    : view(v),
      house(injector.Get<House>()),
      mission(injector.Get<Mission>()),
      configuration(injector.Get<Configuration>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _audioService(injector.Get<AudioService>()),
      _language(injector.Get<Language>()) {}

void AlertMediator::OnRegister() {
    _onStartAlert = _dispatcher.AddListener(EventId::ALERT_START_ALERT, [this] { OnStartAlert(); });
    _onHouseStateUpdated = _dispatcher.AddListener(EventId::HOUSE_STATE_UPDATED, [this] { OnHouseStateUpdated(); });
    _onTriggerTouched = view.onTriggerTouched.Connect([this](const std::string& roomId) { OnTriggerTouched(roomId); });
}

void AlertMediator::OnRemove() {
    _onStartAlert.Disconnect();
    _onHouseStateUpdated.Disconnect();
    _onTriggerTouched.Disconnect();
    // The siren loops from the touch until this removal. None means that this point was not chosen
    // or its vehicle has no siren.
    if (_siren != AudioId::None) _audioService.StopLoop(_siren);
}

void AlertMediator::OnStartAlert() {
    if (_state != State::Idle) return;
    _state = State::ReadyToTriggerMission;
    engine::Log::Info("[AlertMediator::OnStartAlert] Alarm point of vehicle={0} in room={1} is blinking", view.vehicle, view.roomId);
    view.StartAlert();
}

void AlertMediator::OnHouseStateUpdated() {
    // The house mediator hears the same event first and moves on to TransitionToMission within
    // it, so both states mean that another point has been chosen.
    if (_state == State::ReadyToTriggerMission && LaunchUnderWay(house.state)) _state = State::Idle;
}

void AlertMediator::OnTriggerTouched(const std::string& roomId) {
    if (_state != State::ReadyToTriggerMission) return;
    // Goes idle before anything else, because the dispatch at the end also reaches this point's
    // own listener, and a further touch must find it disarmed.
    _state = State::Idle;
    mission.selectedVehicle = view.vehicle;
    engine::Log::Info("[AlertMediator::OnTriggerTouched] Selected vehicle={0} in room={1}", view.vehicle, roomId);
    _siren = SirenOf(view.vehicle, _language.GetCurrent());
    if (_siren != AudioId::None) _audioService.PlayLoop(_siren);
    // The state and the selected vehicle must be in place before the dispatch: the event carries
    // no data, and listeners read house.state to decide what to do.
    house.state = House::State::ReadyForMissionLaunch;
    _dispatcher.Dispatch(EventId::HOUSE_STATE_UPDATED);
}

// Truck with "de" gives TruckAlarmEU, and with a language outside the European group TruckAlarm.
// Vehicles without a case give None, which OnTriggerTouched and OnRemove test before they use the
// loop.
AudioId AlertMediator::SirenOf(MissionVehicleId vehicle, const std::string& language) {
    bool european = AudioIdHelper::UseEuropeanSound(language);
    switch (vehicle) {
        case MissionVehicleId::Truck: return european ? AudioId::TruckAlarmEU : AudioId::TruckAlarm;
        case MissionVehicleId::Helicopter: return european ? AudioId::HelicopterAlarmEU : AudioId::HelicopterAlarm;
        default: return AudioId::None;
    }
}
