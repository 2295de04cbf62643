#pragma once
// FinishedMissionMediator: opens the end screen on MISSION_FINISHED and leads back to the house.
// The child may continue after CELEBRATION_DURATION_MINIMUM seconds (a tap before that only
// stops the cheering); after CELEBRATION_DURATION_MAXIMUM seconds the game continues by itself.
// Continuing happens once: the curtain covers the screen, then every loop and the music stop,
// "05_House" is loaded and the mission scene unloaded. A mission changes no saved progress.

#include <functional>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Routine.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}  // namespace mvc
class AudioService;
class FinishedMissionView;
class SceneFlow;
class Mission;
class UIState;

class FinishedMissionMediator : public mvc::Mediator {
public:
    // Seconds before the child may continue.
    static constexpr float CELEBRATION_DURATION_MINIMUM = 4.0f;
    // Seconds after which the game continues by itself.
    static constexpr float CELEBRATION_DURATION_MAXIMUM = 15.0f;

    FinishedMissionMediator(mvc::Injector& injector, FinishedMissionView& view);

    FinishedMissionView& view;
    // The mission record; the end screen does not read it.
    Mission& mission;
    UIState& uiState;
    AudioService& audioService;

    void OnRegister() override;
    void OnRemove() override;

    // Shows the end screen and starts the celebration sequence.
    void OnMissionFinished();
    // Leaves for the house, once, and only while input is accepted.
    void OnContinue();
    // True from CELEBRATION_DURATION_MINIMUM seconds after MISSION_FINISHED until continuing.
    bool acceptingInput() const { return _acceptingInput; }

private:
    engine::Routine CelebrationSequence();
    // The continue action: stops the sound and replaces `missionScene` with the house; a house
    // that cannot be loaded leaves the mission where it is, and `onFailed` runs.
    static void LeaveForHouse(AudioService* audio, SceneFlow* flow, const std::string& missionScene, const std::function<void()>& onFailed);

    mvc::Dispatcher& _dispatcher;
    SceneFlow& _sceneFlow;
    bool _acceptingInput = false;
    engine::RoutineHandle _celebration;
    engine::Connection _onMissionFinished, _onContinue;
};
