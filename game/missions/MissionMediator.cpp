/*
 * Steers one mission scene by answering its view's signals. On registration it picks a location,
 * hands it to the view and starts the travel timer; when the timer ends the view spawns the
 * location, and when that is reached the mission starts with a duration set by its type. The picks
 * are recorded in the shared Mission record, which is how later scenes avoid repeats. The home
 * button and the back button lead to one exit path, which can be armed again.
 */
#include "game/missions/MissionMediator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioService.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/ListExtensions.h"
#include "game/core/Mission.h"
#include "game/missions/ForcedMission.h"
#include "game/missions/MissionView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

using Quillmoss::Shared::Extensions::ListExtensions;

// ForcedMission is optional: where it is not bound the pointer stays null and SelectLocation makes
// its normal choice.
MissionMediator::MissionMediator(mvc::Injector& injector, MissionView& v)
    : view(v),
      mission(injector.Get<Mission>()),
      configuration(injector.Get<Configuration>()),
      audioService(injector.Get<AudioService>()),
      uiState(injector.Get<UIState>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _forced(injector.Has<ForcedMission>() ? &injector.Get<ForcedMission>() : nullptr) {}

// Some types share one setting. A value that matches no case falls through to the last return and
// gives 0.
float MissionMediator::ActionDuration(const Configuration& configuration, MissionTypeId type) {
    const Configuration::Mission& m = configuration.mission;
    switch (type) {
        case MissionTypeId::ExtinguishFire: return m.fireFightDuration;
        case MissionTypeId::RescueCat: return m.catRescueDuration;
        case MissionTypeId::HeliFireFighting:
        case MissionTypeId::HeliFireFightingTree: return m.heliFireFightDuration;
        case MissionTypeId::Accident: return m.boatFireFightDuration;  // also BoatFireFighting
        case MissionTypeId::None: return 0;
    }
    return 0;
}

void MissionMediator::OnRegister() {
    // The signals are connected before a location is chosen and the timer started, so nothing
    // these steps set off goes unheard.
    _onStart = view.onStart.Connect([this] { OnStart(); });
    _onTimerFinished = view.onTimerFinished.Connect([this] { OnTimerFinished(); });
    _onLocationReached = view.onLocationReached.Connect([this] { OnLocationReached(); });
    _onMissionFinished = view.onMissionFinished.Connect([this] { OnMissionFinished(); });
    SelectLocation();
    InitializeTimer();
    ListenToHomeButton();
}

// Kept apart from OnRegister because the exit path calls it again to arm both buttons.
void MissionMediator::ListenToHomeButton() {
    _onHomeButtonPressed = view.onHomeButtonPressed.Connect([this] { OnHomeButtonPressed(); });
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnHomeButtonPressed(); });
}

void MissionMediator::OnRemove() {
    view.ClearTimer();
    _onStart.Disconnect();
    _onTimerFinished.Disconnect();
    _onLocationReached.Disconnect();
    _onHomeButtonPressed.Disconnect();
    _onMissionFinished.Disconnect();
    // The stored action captures this mediator, so it must not stay in the UI state after removal.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void MissionMediator::SelectLocation() {
    std::vector<MissionLocationData> all = view.GetLocations();
    std::vector<std::string> recent = mission.recentLocationIds();
    std::vector<MissionLocationData> fresh;
    for (const MissionLocationData& location : all)
        if (std::find(recent.begin(), recent.end(), location.id) == recent.end() && location.type != mission.lastMissionType)
            fresh.push_back(location);
    if (fresh.empty()) {
        // With nothing fresh, this scene's locations are forgotten and those of other scenes kept.
        // If the scene has A and B and the record holds A, B and X, only X remains.
        std::erase_if(mission.recentLocations, [&all](const MissionLocationData& played) {
            return std::any_of(all.begin(), all.end(), [&played](const MissionLocationData& own) { return own.id == played.id; });
        });
        // The type rule is dropped here too, so a scene with a single type still gets a mission.
        fresh = all;
    }
    // After the shuffle the front element is the random pick.
    ListExtensions::Shuffle(fresh);
    if (fresh.empty()) {
        engine::Log::Error("[MissionMediator::SelectLocation] Failed to select location. Available locations count is zero.");
        return;
    }
    _selectedLocation = fresh.front();
    if (_forced && !_forced->locationId.empty()) {
        // Searched among all locations, not just the fresh ones, so a forced one is found even if
        // it was played recently or has the last type.
        auto it = std::find_if(all.begin(), all.end(), [this](const MissionLocationData& own) { return own.id == _forced->locationId; });
        if (it == all.end()) {
            engine::Log::Warning("[MissionMediator::SelectLocation] Forced location id={0} is not in this scene; the normal choice stands", _forced->locationId);
        } else {
            engine::Log::Warning("[MissionMediator::SelectLocation] Forced location id={0}", _forced->locationId);
            _selectedLocation = *it;
        }
    }
    // Recorded as soon as it is chosen, so a mission that is left early still counts as played.
    mission.recentLocations.push_back(_selectedLocation);
    mission.lastMissionType = _selectedLocation.type;
    view.SetLocation(_selectedLocation);
    engine::Log::Info("[MissionMediator::SelectLocation] Selected location id={0}, type={1}", _selectedLocation.id, _selectedLocation.type);
}

void MissionMediator::InitializeTimer() {
    // The travel time is drawn anew for each scene between the configured bounds.
    float duration = engine::Random::Shared().Range(configuration.mission.missionTravelTimeoutMin, configuration.mission.missionTravelTimeoutMax);
    engine::Log::Info("[MissionMediator::InitializeTimer] Starting timer with duration={0}", duration);
    view.StartTimer(duration);
}

void MissionMediator::OnStart() {
    // The drive starts before the transition is told to hide, so the vehicle is already on its way
    // when the scene comes into view.
    view.StartDrive();
    _dispatcher.Dispatch(EventId::UI_TRANSITION_HIDE);
}

void MissionMediator::OnTimerFinished() {
    engine::Log::Info("[MissionMediator::OnTimerFinished] Spawning mission location");
    view.FinishSpawningWithSelectedLocation();
}

void MissionMediator::OnLocationReached() { view.StartMission(ActionDuration(configuration, _selectedLocation.type)); }

void MissionMediator::OnHomeButtonPressed() {
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    // Both ways in are closed at once, so a second press cannot begin a second exit. The callback
    // handed to Exit opens them again through ListenToHomeButton.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    _onHomeButtonPressed.Disconnect();
    engine::Log::Info("[MissionMediator::OnHomeButtonPressed] OnHomeButtonPressed");
    engine::Ref<MissionView> target(&view);
    AudioService* audio = &audioService;
    // Stored before the transition is dispatched, so it is in place when the transition looks for
    // it. The sound stops when this action runs, not at the press, and the view is left alone if
    // it has gone by then.
    uiState.continueAction = [this, target, audio] {
        audio->StopAllLoops();
        audio->StopMusic();
        if (target) target->Exit([this] { ListenToHomeButton(); });
    };
    _dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}

void MissionMediator::OnMissionFinished() {
    engine::Log::Info("[MissionMediator::OnMissionFinished] Mission finished");
    _dispatcher.Dispatch(EventId::MISSION_FINISHED);
}
