#pragma once
// AlertMediator: one alarm point of the house. On ALERT_START_ALERT an idle point starts
// blinking; the first point touched while blinking picks its vehicle for the mission and moves
// the house to ReadyForMissionLaunch. Every other point then falls back to idle, so a second
// touch, however quick, changes nothing.

#include <cstdint>
#include <string>

#include "engine/core/Connection.h"
#include "game/audio/AudioId.h"
#include "game/core/EnumExtensions.h"
#include "game/core/MissionVehicleId.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class AlertView;
class AudioService;
class Configuration;
class House;
class Language;
class Mission;

class AlertMediator : public mvc::Mediator {
public:
    // Idle: waiting for an alarm. ReadyToTriggerMission: blinking and touchable.
#define ALERT_MEDIATOR_STATE_VALUES(X) X(Idle, 0) X(ReadyToTriggerMission, 1)
    enum class State : int32_t { ALERT_MEDIATOR_STATE_VALUES(RH_ENUM_VALUE) };

    AlertMediator(mvc::Injector& injector, AlertView& view);

    AlertView& view;
    House& house;
    Mission& mission;
    Configuration& configuration;

    void OnRegister() override;
    void OnRemove() override;

    // ALERT_START_ALERT: an idle point starts blinking; a blinking one carries on.
    void OnStartAlert();
    // HOUSE_STATE_UPDATED: once a launch is under way, a point still blinking goes idle.
    void OnHouseStateUpdated();
    // The view's trigger was touched: only a blinking point launches its vehicle.
    void OnTriggerTouched(const std::string& roomId);

    State state() const { return _state; }

    // The siren of `vehicle` as the player's language hears it (European sirens for de, fr, it,
    // nl and sv); None for a vehicle without one.
    static AudioId SirenOf(MissionVehicleId vehicle, const std::string& language);

private:
    State _state = State::Idle;
    mvc::Dispatcher& _dispatcher;
    AudioService& _audioService;
    Language& _language;
    // The siren this point started when it was chosen, stopped when the point goes away.
    AudioId _siren = AudioId::None;
    engine::Connection _onStartAlert, _onHouseStateUpdated, _onTriggerTouched;
};

RH_ENUM_FUNCTIONS(AlertMediator::State)
