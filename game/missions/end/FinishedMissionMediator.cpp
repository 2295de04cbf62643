/*
 * Runs the end of a mission around two pieces of state, the _acceptingInput gate and the
 * _celebration routine. MISSION_FINISHED shows the view and starts the routine, which opens the
 * gate and later continues by itself; a tap reaches the same OnContinue through the view's signal.
 * Leaving has two steps: OnContinue stores an action in uiState and asks for the curtain, and that
 * action, when run, swaps the scenes.
 */
#include "game/missions/end/FinishedMissionMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "game/missions/end/FinishedMissionView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

FinishedMissionMediator::FinishedMissionMediator(mvc::Injector& injector, FinishedMissionView& v)
    : view(v),
      mission(injector.Get<Mission>()),
      uiState(injector.Get<UIState>()),
      audioService(injector.Get<AudioService>()),
      _dispatcher(injector.Get<mvc::Dispatcher>()),
      _sceneFlow(injector.Get<SceneFlow>()) {}

void FinishedMissionMediator::OnRegister() {
    _onMissionFinished = _dispatcher.AddListener(EventId::MISSION_FINISHED, [this] { OnMissionFinished(); });
    _onContinue = view.onContinue.Connect([this] { OnContinue(); });
}

void FinishedMissionMediator::OnRemove() {
    _onMissionFinished.Disconnect();
    _onContinue.Disconnect();
    view.StopRoutine(_celebration);
}

void FinishedMissionMediator::OnMissionFinished() {
    engine::Log::Info("[FinishedMissionMediator::OnMissionFinished] Showing the end screen");
    view.Show();
    // A repeated MISSION_FINISHED replaces the wait under way, so that two sequences do not run
    // side by side.
    view.StopRoutine(_celebration);
    _celebration = view.StartRoutine(CelebrationSequence());
}

engine::Routine FinishedMissionMediator::CelebrationSequence() {
    co_await engine::WaitSeconds(CELEBRATION_DURATION_MINIMUM);
    _acceptingInput = true;
    // Waits only for the rest of the time: 4 + 11 gives 15 seconds in all.
    co_await engine::WaitSeconds(CELEBRATION_DURATION_MAXIMUM - CELEBRATION_DURATION_MINIMUM);
    // Cleared first, so that OnContinue does not stop the very routine it is running in.
    _celebration = {};
    OnContinue();
}

void FinishedMissionMediator::OnContinue() {
    if (!_acceptingInput) return;
    _acceptingInput = false;
    view.StopRoutine(_celebration);
    _celebration = {};
    engine::Scene* own = view.object()->scene();
    std::string missionScene = own ? own->name() : std::string();
    engine::Log::Info("[FinishedMissionMediator::OnContinue] Leaving {0} for the house", missionScene);
    AudioService* audio = &audioService;
    SceneFlow* flow = &_sceneFlow;
    engine::Ref<FinishedMissionView> target(&view);
    // Stored before the dispatch, so it is in place when the curtain is asked for. The scene name
    // is copied and the services are held by pointer, so leaving reads no member; the failure
    // callback does touch one, and checks the view first.
    uiState.continueAction = [this, audio, flow, target, missionScene] {
        LeaveForHouse(audio, flow, missionScene, [this, target] {
            if (target) _acceptingInput = true;
        });
    };
    _dispatcher.Dispatch(EventId::UI_TRANSITION_SHOW);
}

void FinishedMissionMediator::LeaveForHouse(AudioService* audio, SceneFlow* flow, const std::string& missionScene, const std::function<void()>& onFailed) {
    audio->StopAllLoops();
    audio->StopMusic();
    // Without a house to go to, the mission stays: unloading it would leave the child under a
    // curtain that never opens.
    flow->Replace(missionScene, SceneNames::HOUSE, onFailed);
}
