/*
 * Steers a visit by turning view signals and dispatcher events into changes of the shared House
 * state. OnRegister connects the handlers and Init arms the alarm, whose end dispatches
 * ALERT_START_ALERT. When the state reaches ReadyForMissionLaunch, the mission scene is selected
 * and the vehicle sent off, and the view's ready signal then leads to the scene change. Going home
 * takes the same last step, and _acceptingInput lets just one of the two departures through until
 * a load fails.
 */
#include "game/house/visit/HouseMediator.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/audio/AudioService.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/Localization.h"
#include "game/core/SceneNames.h"
#include "game/house/visit/House.h"
#include "game/house/visit/HouseView.h"
#include "game/core/Mission.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

namespace {
const std::vector<AudioId> BACKGROUND_MUSIC = {AudioId::MusicHouse01, AudioId::MusicHouse02, AudioId::MusicHouse03};
const std::vector<SkyBackgroundId> SKY_BACKGROUNDS = {SkyBackgroundId::Blue, SkyBackgroundId::Yellow, SkyBackgroundId::Pink};

// The entry after `current` in `list`, wrapping; the first entry when `current` is not listed.
template <class T>
T NextOf(const std::vector<T>& list, T current) {
    // Pink, the last of three skies, has index 2 and gives (2 + 1) % 3 = 0, so Blue follows. The
    // list must not be empty, because front() needs an entry.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == current) return list[(i + 1) % list.size()];
    return list.front();
}
}  // namespace

HouseMediator::HouseMediator(mvc::Injector& injector, HouseView& v)
    : house(injector.Get<House>()),
      configuration(injector.Get<Configuration>()),
      mission(injector.Get<Mission>()),
      audioService(injector.Get<AudioService>()),
      localization(injector.Get<Localization>()),
      uiState(injector.Get<UIState>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _view(v) {}

void HouseMediator::OnRegister() {
    // Connected before Init, which dispatches this event itself. That first call does nothing
    // here, as the state is then HiddenObject.
    _onHouseStateUpdated = _dispatcher.AddListener(EventId::HOUSE_STATE_UPDATED, [this] { OnHouseStateUpdated(); });
    HouseView& v = view();
    _onStart = v.onStart.Connect([this] { OnStart(); });
    _onAlertTimerFinished = v.onAlertTimerFinished.Connect([this] { OnAlertTimerFinished(); });
    _onHomeButtonPressed = v.onHomeButtonPressed.Connect([this] { OnHomeButtonPressed(); });
    _onReadyToLoadMission = v.onReadyToLoadMission.Connect([this] { OnReadyToLoadMission(); });
    _onSwitchBackgroundMusic = v.onSwitchBackgroundMusic.Connect([this] { OnSwitchBackgroundMusic(); });
    Init();
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnHomeButtonPressed(); });
}

// The handlers capture this mediator, so they are disconnected before it goes away. That includes
// the alarm that may still be waiting for a popup, and the back button action.
void HouseMediator::OnRemove() {
    view().ClearAlertTimer();
    _onHouseStateUpdated.Disconnect();
    _startAlertAfterPopupClosed.Disconnect();
    _onStart.Disconnect();
    _onAlertTimerFinished.Disconnect();
    _onHomeButtonPressed.Disconnect();
    _onReadyToLoadMission.Disconnect();
    _onSwitchBackgroundMusic.Disconnect();
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
}

void HouseMediator::Init() {
    float timeout = engine::Random::Shared().Range(configuration.hiddenObject.timeoutMin, configuration.hiddenObject.timeoutMax);
    engine::Log::Info("[HouseMediator::OnRegister] Setting hidden object game timeout to {0}s", timeout);
    view().StartAlertTimer(timeout);
    // The phase is set before the dispatch, so listeners already read HiddenObject.
    house.Reset();
    _dispatcher.Dispatch(EventId::HOUSE_STATE_UPDATED);
    house.currentSkyBackground = NextOf(SKY_BACKGROUNDS, house.currentSkyBackground);
    audioService.PlayMusic(house.currentBackgroundMusic);
    _acceptingInput = true;
}

void HouseMediator::OnStart() {
    CharacterSkinData skinData;
    skinData.uniform = localization.uniformId;
    skinData.region = localization.regionId;
    view().Setup(skinData);
    _dispatcher.Dispatch(EventId::UI_TRANSITION_HIDE);
}

void HouseMediator::OnAlertTimerFinished() {
    // The timer keeps running when the visit moves on, so an alarm that comes due in another phase
    // is dropped.
    if (house.state != House::State::HiddenObject) return;
    engine::Log::Info("[HouseMediator::OnAlertTimerFinished] Triggering alert");
    if (!uiState.popupActive()) {
        StartAlert();
        return;
    }
    // The alarm is held back until the popup status changes. The listener disconnects itself
    // first, so later popups do not start the alarm again.
    _startAlertAfterPopupClosed = _dispatcher.AddListener(EventId::UI_POPUP_STATUS_CHANGED, [this] {
        _startAlertAfterPopupClosed.Disconnect();
        StartAlert();
    });
}

void HouseMediator::StartAlert() { _dispatcher.Dispatch(EventId::ALERT_START_ALERT); }

void HouseMediator::OnHouseStateUpdated() {
    if (house.state != House::State::ReadyForMissionLaunch) return;
    engine::Log::Info("[HouseMediator::OnHouseStateUpdated] Launching mission vehicle");
    // Selected while the vehicle is still parked, because OnReadyToLoadMission reads the scene's
    // name once the vehicle has left, and a vehicle may report that at once.
    SelectMissionScene();
    // Moved on without a dispatch. Leaving ReadyForMissionLaunch before the launch means another
    // HOUSE_STATE_UPDATED cannot start the vehicle twice.
    house.state = House::State::TransitionToMission;
    audioService.PlayMusic(AudioId::MusicMission01);
    view().StartVehicle(mission.selectedVehicle);
}

void HouseMediator::SelectMissionScene() { _dispatcher.Dispatch(EventId::MISSION_SELECT_SCENE); }

void HouseMediator::OnReadyToLoadMission() {
    // A home press may already have claimed the departure while the vehicle was driving off; its
    // scene change then stands.
    if (!_acceptingInput) return;
    _acceptingInput = false;
    UITransitionAndLoadScene(mission.selectedScene.name);
}

void HouseMediator::OnHomeButtonPressed() {
    if (!_acceptingInput) return;
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    _acceptingInput = false;
    UITransitionAndLoadScene(SceneNames::Home);
}

// Reopens what the departure closed: the view releases the camera lock of a started vehicle, and
// the home button and the ready signal are accepted again.
void HouseMediator::OnSceneLoadFailed() {
    view().OnLeaveFailed();
    _acceptingInput = true;
}

void HouseMediator::OnSwitchBackgroundMusic() {
    // Stored in the shared House, so Init of the next visit starts with the chosen station's
    // music.
    house.currentBackgroundMusic = NextOf(BACKGROUND_MUSIC, house.currentBackgroundMusic);
    audioService.PlayMusic(house.currentBackgroundMusic);
    audioService.PlayEffect(AudioId::ChangeRadioStation);
    engine::Log::Info("[HouseMediator::OnSwitchBackgroundMusic] Switching background music to {0}", house.currentBackgroundMusic);
}

void HouseMediator::UITransitionAndLoadScene(const std::string& sceneName) {
    AudioService* audio = &audioService;
    engine::Ref<HouseView> viewRef(&view());
    // The action is stored to run later, so it holds its own copy of the scene name and a Ref that
    // tells whether the view still exists. It is set before the dispatch, so whoever handles the
    // event finds this destination.
    uiState.continueAction = [this, audio, viewRef, sceneName] {
        audio->StopAllLoops();
        if (viewRef) viewRef->LoadScene(sceneName, [this] { OnSceneLoadFailed(); });
    };
    _dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}
