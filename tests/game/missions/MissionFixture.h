#pragma once
// A mission reached as from the house: the real start-up headless, the home screen, then the
// vehicle of the alarm, MISSION_SELECT_SCENE and the scene change behind the curtain, on fixed
// frames of 1/60 s. Until the house scene is part of the game, a plain stand-in is registered
// under its name so that leaving the mission has somewhere to go.

#include "../frontend/HomeFixture.h"
#include "engine/core/Camera.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/house/CameraNode.h"
#include "game/house/ObjectFollower.h"
#include "game/missions/MissionLocation.h"
#include "game/missions/MissionMediator.h"
#include "game/missions/MissionView.h"
#include "game/missions/SceneryElementSpawner.h"
#include "game/missions/TruckController.h"

struct MissionFixture : HomeAudioFixture {
    bool standInHouse = false;

    MissionFixture() {
        if (!engine::SceneRegistry::Has(SceneNames::HOUSE)) {
            standInHouse = true;
            engine::SceneRegistry::Register(SceneNames::HOUSE, [](engine::Scene& scene) { scene.CreateRoot("StandInHouse"); });
        }
    }
    ~MissionFixture() override {
        if (standInHouse) engine::SceneRegistry::Unregister(SceneNames::HOUSE);
    }

    Mission& mission() { return context().injector().Get<Mission>(); }
    Configuration& configuration() { return context().injector().Get<Configuration>(); }
    engine::Scene* missionScene() { return runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE); }
    MissionView& view() { return *missionScene()->Find("Mission")->GetComponent<MissionView>(); }
    MissionMediator& mediator() { return *dynamic_cast<MissionMediator*>(context().GetMediator(view())); }
    TruckController& truck() { return *missionScene()->Find("Mission/Truck")->GetComponent<TruckController>(); }
    engine::Camera& camera() { return *view().mainCamera; }
    AudioServiceComponent& audioComponent() { return *context().injector().Get<AudioService>().component(); }

    // The alarm was answered with the truck: the scene is chosen and loaded behind the curtain
    // in place of the home screen (the house's part), and the curtain lifts.
    void LaunchTruckMission() { LaunchMission(MissionVehicleId::Truck); }
    void LaunchMission(MissionVehicleId vehicle) {
        LoadHome();
        log.Clear();
        mission().selectedVehicle = vehicle;
        context().dispatcher().Dispatch(EventId::MISSION_SELECT_SCENE);
        std::string target = mission().selectedScene.name;
        HomeView* home = &homeView();
        uiState().continueAction = [home, target] { home->SwitchToScene(target); };
        context().dispatcher().Dispatch(EventId::UI_TRANSITION_SHOW);
        for (int i = 0; i < 120 && !log.Contains("[MissionMediator::InitializeTimer]"); ++i) runtime->StepFrames(1);
    }
    // Steps until a line containing `text` is logged; the number of frames it took, or -1.
    int FramesUntil(const std::string& text, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (log.Contains(text)) return i;
            runtime->StepFrames(1);
        }
        return log.Contains(text) ? limit : -1;
    }
    // A finger held on (or lifted from) the centre of the truck's pressable area.
    engine::Vec2 TruckOnScreen() {
        engine::Object* area = truck().touchTrigger.Get();
        return camera().WorldToScreenPoint(area->transform.position());
    }
    void PressTruck() {
        input->InjectTouchDown(1, TruckOnScreen());
        runtime->StepFrames(1);
    }
    void ReleaseTruck() {
        input->InjectTouchUp(1, TruckOnScreen());
        runtime->StepFrames(1);
    }
};
