#pragma once
// A mission reached from the house: the real start-up headless, the home screen, the play
// button, the house; then the alarm's vehicle is ready to leave, the house dispatches
// MISSION_SELECT_SCENE, the vehicle departs and the mission scene replaces the house behind the
// curtain, on fixed frames of 1/60 s.

#include "../house/HouseFixture.h"
#include "engine/core/Camera.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/visit/House.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/missions/locations/MissionLocation.h"
#include "game/missions/MissionMediator.h"
#include "game/missions/MissionView.h"
#include "game/missions/scenery/SceneryElementSpawner.h"
#include "game/missions/vehicles/TruckController.h"

struct MissionFixture : HouseFixture {
    MissionFixture() : HouseFixture(true) {}


    engine::Scene* missionScene() { return runtime->scenes().GetScene(SceneNames::MISSION_AMBULANCE_COUNTRYSIDE); }
    MissionView& view() { return *missionScene()->Find("Mission")->GetComponent<MissionView>(); }
    MissionMediator& mediator() { return *dynamic_cast<MissionMediator*>(context().GetMediator(view())); }
    TruckController& truck() { return *missionScene()->Find("Mission/Truck")->GetComponent<TruckController>(); }
    engine::Camera& missionCamera() { return *view().mainCamera; }
    AudioServiceComponent& audioComponent() { return *context().injector().Get<AudioService>().component(); }

    // The alarm was answered with `vehicle`: the house chooses the scene, sends the vehicle out
    // and leaves for the mission; this returns in the frame the mission's mediator registered.
    // The scene is the one of `queued` (the countryside for the truck); without one, the house
    // chooses among the vehicle's scenes (the home screen's queued desert is taken back).
    void LaunchTruckMission(const std::string& sceneId = "ambulance_default") { LaunchMission(MissionVehicleId::Truck, {sceneId}); }
    void LaunchMission(MissionVehicleId vehicle, std::vector<std::string> queued = {}) {
        EnterHouse();
        log.Clear();
        mission().suggestedSceneIds = std::move(queued);
        mission().selectedVehicle = vehicle;
        house().state = House::State::ReadyForMissionLaunch;
        dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
        for (int i = 0; i < 600 && !log.Contains("[MissionMediator::InitializeTimer]"); ++i) runtime->StepFrames(1);
        ASSERT_TRUE(log.Contains("[MissionMediator::InitializeTimer]"));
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
        return missionCamera().WorldToScreenPoint(area->transform.position());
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
