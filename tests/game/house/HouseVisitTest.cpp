// One visit of the house on the real game: the radio's stations, the sky of each visit, the
// alarm timer, leaving for home by the button or the back key, and the launch of a vehicle.
#include "HouseFixture.h"

#include "game/ui/UIState.h"

namespace {

// Each tap moves the house music on by one in a ring of three, so four taps prove the wrap: from
// 01 to 02, 03, back to 01, then 02.
TEST_F(HouseFixture, RadioPressedFourTimesCyclesTheHouseMusic) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(house().currentBackgroundMusic, AudioId::MusicHouse01);
    log.Clear();
    for (int i = 0; i < 4; ++i) TapCollider("Radio");
    std::vector<std::string> switched;
    // Picks the switch lines by their fixed start and keeps the word after the last space, the
    // track id; if that log text changes, the list stays empty.
    for (const auto& line : log.Lines())
        if (line.text.rfind("[HouseMediator::OnSwitchBackgroundMusic] Switching background music to ", 0) == 0)
            switched.push_back(line.text.substr(line.text.rfind(' ') + 1));
    EXPECT_EQ(switched, (std::vector<std::string>{"MusicHouse02", "MusicHouse03", "MusicHouse01", "MusicHouse02"}));
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play ChangeRadioStation"), 4);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=ChangeRadioStation")) << "the radio has its sound";
    EXPECT_EQ(house().currentBackgroundMusic, AudioId::MusicHouse02);
    EXPECT_NE(MusicAfterFade().find("music_house_02"), std::string::npos);

    // The choice outlasts the visit.
    UnloadHouse();
    log.Clear();
    LoadHouse();
    EXPECT_NE(MusicAfterFade().find("music_house_02"), std::string::npos);
}

// Visits within one run step through three skies, and the fourth returns to the first. The choice
// is checked in the house state, in the sky view and on the scene objects, where the two other
// skies must also be inactive.
TEST_F(HouseFixture, FourVisitsInOneRunShowYellowPinkBlueYellow) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    const SkyBackgroundId expected[] = {SkyBackgroundId::Yellow, SkyBackgroundId::Pink, SkyBackgroundId::Blue, SkyBackgroundId::Yellow};
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 0) {
            UnloadHouse();
            LoadHouse();
        }
        EXPECT_EQ(house().currentSkyBackground, expected[visit]);
        EXPECT_EQ(sky().activeSky(), expected[visit]);
        for (const char* name : {"Blue", "Yellow", "Pink"})
            EXPECT_EQ(HouseObject(std::string("House/Sky/Sky_") + name)->activeSelf(), EnumName(expected[visit]) == name) << name;
        EXPECT_TRUE(log.Contains("[SkyBackgroundMediator::OnStart] Setting up sky background for id=" + EnumName(expected[visit])));
    }
}

TEST_F(HouseFixture, AlarmStartsExactlyAtTheDrawnDelay) {
    Counter alarms;
    Count(EventId::ALERT_START_ALERT, alarms);
    LoadHouseWithAlarmAfter(60);  // registered in the last of its frames
    EXPECT_TRUE(log.Contains("[HouseMediator::OnRegister] Setting hidden object game timeout to 60s"));
    // 60 s at 60 frames a second is 3600 frames. The load's last frame already counts as one, so
    // 3598 more stop one short of the delay and the single step after them reaches it.
    runtime->StepFrames(60 * 60 - 1 - 1);
    EXPECT_EQ(alarms.count, 0);
    runtime->StepFrames(1);
    EXPECT_EQ(alarms.count, 1);
    EXPECT_TRUE(log.Contains("[HouseMediator::OnAlertTimerFinished] Triggering alert"));
    // Twice the delay again: a timer that repeated would have fired by now.
    Seconds(120);
    EXPECT_EQ(alarms.count, 1) << "once per visit";
}

// The timer still runs out under a popup, as its log line shows, but the event is held back. The
// next change in the popup count releases it, once.
TEST_F(HouseFixture, AlarmDuringAPopupWaitsForTheNextPopupChange) {
    LoadHouseWithAlarmAfter(5);
    Counter alarms;
    Count(EventId::ALERT_START_ALERT, alarms);
    uiState().AddActivePopup();
    Seconds(6);
    EXPECT_TRUE(log.Contains("[HouseMediator::OnAlertTimerFinished] Triggering alert"));
    EXPECT_EQ(alarms.count, 0);
    uiState().AddActivePopup();  // another popup opens: the change counts, open or close
    EXPECT_EQ(alarms.count, 1);
    uiState().RemoveActivePopup();
    EXPECT_EQ(alarms.count, 1);
}

TEST_F(HouseFixture, NoAlarmOnceTheVisitLeftTheHiddenObjectPhase) {
    LoadHouseWithAlarmAfter(2);
    Counter alarms;
    Count(EventId::ALERT_START_ALERT, alarms);
    // Changes the state while the 2 s timer is still pending. Unlike the popup case, even the log
    // line stays away, so the alarm is dropped and not kept for later.
    house().state = House::State::TransitionToMission;
    Seconds(3);
    EXPECT_EQ(alarms.count, 0);
    EXPECT_FALSE(log.Contains("Triggering alert"));
}

TEST_F(HouseFixture, HomeButtonOrBackKeyLeavesForHomeOnce) {
    enum class Way { HomeButton, BackKey };
    for (Way way : {Way::HomeButton, Way::BackKey}) {
        SCOPED_TRACE(way == Way::HomeButton ? "home button" : "back key");
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        Counter shows;
        Count(EventId::UI_TRANSITION_SHOW, shows);
        log.Clear();
        // The second press comes while the first one's transition is under way and must add
        // neither another transition nor another click sound. The back key is expected to sound
        // like the button.
        for (int i = 0; i < 2; ++i) {
            if (way == Way::HomeButton) Tap("HomeButton");
            else {
                input->InjectBackKey();
                runtime->StepFrames(1);
            }
        }
        EXPECT_EQ(shows.count, 1);
        EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UIButtonClickedStandard"), 1);
        // Stops as soon as the house is gone; the limit of 200 frames, about 3.3 s, turns a
        // departure that never happens into a failed check instead of an endless loop.
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::Home));
        // Home's own back action must be the sole one left; one still held by the house would show
        // up here.
        EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{"home"});
        Seconds(1.2);
    }
}

TEST_F(HouseFixture, AcceptedAlarmSendsTheVehicleOutAndLeavesForItsMission) {
    // reportAfter is the time in seconds from launch to the transition, checked to the frame: 4.0
    // s is 240 frames, so nothing may show after 239 and the transition must show on the next; 5.5
    // s gives 329 and 1.
    struct Case { MissionVehicleId vehicle; const char* zoomNode; double reportAfter; const char* scene; };
    // The truck's first mission is the desert the home screen queued for this new player.
    for (const Case& c : {Case{MissionVehicleId::Truck, "Vehicle_TruckZoomInNode", 4.0, SceneNames::MISSION_AMBULANCE_DESERT},
                          Case{MissionVehicleId::Helicopter, "Vehicle_HelicopterZoomInNode", 5.5, SceneNames::MISSION_HELI_CITY}}) {
        SCOPED_TRACE(EnumName(c.vehicle));
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        mission().selectedVehicle = c.vehicle;
        Counter selects, shows;
        Count(EventId::MISSION_SELECT_SCENE, selects);
        Count(EventId::UI_TRANSITION_SHOW, shows);
        // The state is set first because the handler of the event acts on it. No frame is stepped
        // before the checks, so the scene choice, the state change and the camera lock must all
        // happen within Dispatch.
        house().state = House::State::ReadyForMissionLaunch;
        dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
        EXPECT_EQ(selects.count, 1);
        EXPECT_EQ(mission().selectedScene.name, c.scene);
        EXPECT_EQ(house().state, House::State::TransitionToMission);
        EXPECT_TRUE(log.Contains("[HouseMediator::OnHouseStateUpdated] Launching mission vehicle"));
        EXPECT_EQ(controller().lockCount(), 1);
        EXPECT_EQ(controller().currentNode(), HouseObject("House/" + std::string(c.zoomNode))->GetComponent<CameraNode>());
        runtime->StepFrames(static_cast<int>(c.reportAfter * 60) - 1);
        EXPECT_EQ(shows.count, 0);
        runtime->StepFrames(1);
        EXPECT_EQ(shows.count, 1);
        // Home is no longer accepted: the house leaves once, for the mission, behind the curtain.
        houseView().OnHome();
        EXPECT_EQ(shows.count, 1);
        EXPECT_NE(MusicAfterFade().find("music_mission_01"), std::string::npos);
        for (int i = 0; i < 120 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        EXPECT_TRUE(runtime->scenes().IsLoaded(c.scene));
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        // The mission's home button leads back to the house.
        Seconds(1.2);
        Tap("MissionHomeButton");
        for (int i = 0; i < 200 && !runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        Seconds(0.2);
        EXPECT_FALSE(runtime->scenes().IsLoaded(c.scene));
        Seconds(1.2);
        Tap("HomeButton");
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        LoadHome();  // back home for the next case, once the curtain has opened
        Seconds(1.2);
    }
}

// A mission whose scene is not in the game: the choice finds nothing to load, the house's load
// fails and is logged, the curtain opens on the house, and the child can zoom out and go home.
TEST_F(HouseFixture, AMissionWithoutABuiltSceneKeepsTheChildInTheHouse) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    // A reference, so the edits reach the configuration the game reads. The real scenes must go
    // first, or the truck could still find one of them.
    auto& scenes = configuration().mission.idMissionSceneMap;
    scenes.clear();
    // A scene of the configuration that no builder makes.
    scenes["ambulance_harbour"] = {"ambulance_harbour", "Mission_Ambulance_Harbour", MissionVehicleId::Truck};
    mission().selectedVehicle = MissionVehicleId::Truck;
    house().state = House::State::ReadyForMissionLaunch;
    dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
    // The truck does have an entry in the map, yet the choice reports none: an entry whose scene
    // cannot be loaded does not count.
    EXPECT_TRUE(log.Contains("[SelectMissionScene::Execute] No mission scene for vehicle=Truck"));
    // The truck reports after 4.0 s; the other 0.6 s leaves time for the load to fail and the
    // curtain to be told to open.
    Seconds(4.6);
    EXPECT_TRUE(log.Contains("[SceneFlow::Replace] Could not load '': staying in '05_House'"));
    EXPECT_TRUE(log.Contains("[UITransitionMediator::Hide] Hiding UI transition"));
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    // A launch locks the camera, so a failed departure has to give the lock back before the child
    // can zoom out.
    EXPECT_EQ(controller().lockCount(), 0);
    Seconds(1.2);
    Tap("ZoomOutButton");
    Seconds(1.2);
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
    Tap("HomeButton");
    for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
}

TEST_F(HouseFixture, AVehicleWithoutItsEntryStaysAndLogsTheError) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    mission().selectedVehicle = MissionVehicleId::Boat;  // no boat launches from this house
    house().state = House::State::ReadyForMissionLaunch;
    dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
    EXPECT_TRUE(log.Contains("[HouseView::StartVehicle] Failed to find vehicle/driver for vehicleId=Boat"));
    // Even without a vehicle the state moves on, but the camera must not be left locked.
    EXPECT_EQ(house().state, House::State::TransitionToMission);
    EXPECT_EQ(controller().lockCount(), 0);
    // Longer than the slowest launch, 5.5 s for the helicopter, so a late departure would be
    // caught.
    Seconds(8);
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
}

}  // namespace
