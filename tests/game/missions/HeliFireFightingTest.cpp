// The helicopter's fire fighting in "Mission_Heli_City", played as a child would, at both
// destinations: the helicopter settles at the destination's own position, a finger held on a
// fire sprays water from the nozzle under the helicopter on it until it is out, the rescue
// follows only when every fire is out, the mission finishes once and the helicopter flies off;
// the hint shows after three seconds without a finger; the fire field sizes the smoke; a rooftop
// whose scenery piece is missing still ends.

#include "MissionFixture.h"
#include "SprayFinger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/Animation.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/locations/HeliFireFightingMissionLocation.h"
#include "game/missions/locations/HeliFireFightingTreeMissionLocation.h"
#include "game/missions/scenery/Interpolation2D.h"
#include "game/missions/vehicles/MissionHeliController.h"
#include "game/missions/firefighting/WaterController.h"

namespace {

using Stage = HeliFireFightingMissionLocation::Stage;

struct HeliFireFightingTest : MissionFixture {
    engine::Scene* city() { return runtime->scenes().GetScene(SceneNames::MISSION_HELI_CITY); }
    MissionView& cityView() { return *city()->Find("Mission")->GetComponent<MissionView>(); }
    MissionHeliController& heli() { return *city()->Find("Mission/Helicopter")->GetComponent<MissionHeliController>(); }
    HeliFireFightingMissionLocation& location() { return *dynamic_cast<HeliFireFightingMissionLocation*>(cityView().selectedLocation()); }

    // The helicopter goes out; the other destination's type was played last, so `type` comes.
    void LaunchTo(MissionTypeId type) {
        configuration().mission.missionTravelTimeoutMin = 3;
        configuration().mission.missionTravelTimeoutMax = 3;
        mission().lastMissionType = type == MissionTypeId::HeliFireFighting ? MissionTypeId::HeliFireFightingTree : MissionTypeId::HeliFireFighting;
        LaunchMission(MissionVehicleId::Helicopter);
        ASSERT_NE(city(), nullptr);
        ASSERT_NE(cityView().selectedLocation(), nullptr);
        ASSERT_EQ(cityView().selectedLocation()->type, type);
        finished = 0;
        onFinished = cityView().selectedLocation()->onMissionFinished.Connect([this] { ++finished; });
    }
    void UntilSpraying() {
        ASSERT_GE(FramesUntil("::StartMission] Fire fighting id=" + location().id, 60 * 60), 0);
        ASSERT_EQ(location().stage(), Stage::Spraying);
    }
    SprayFinger Finger() { return SprayFinger{*runtime, *input, *cityView().mainCamera}; }
    static std::string Animation(engine::SkeletonAnimation* skeleton) { return skeleton->state().GetCurrent(0)->animation().name; }

    int finished = 0;
    engine::Connection onFinished;
};

// Both destinations, the rooftop and the tree.
struct HeliFireFightingPlayTest : HeliFireFightingTest, ::testing::WithParamInterface<MissionTypeId> {};

TEST_P(HeliFireFightingPlayTest, TheFiresGoOutUnderTheHeldFingerThenTheRescueAndTheHelicopterFliesOff) {
    MissionTypeId type = GetParam();
    LaunchTo(type);
    HeliFireFightingMissionLocation& at = location();
    ASSERT_EQ(at.fires.size(), 3u);
    ASSERT_FALSE(at.onlookers.empty());
    // The helicopter flies slowly to this destination's own settling point.
    Seconds(0.5);
    EXPECT_EQ(heli().state(), MissionHeliController::State::Flying);
    ASSERT_EQ(heli().missionPosition.Get(), at.missionPosition.Get());
    ASSERT_GE(FramesUntil("[MissionView::OnLocationReached] Target location reached", 60 * 60), 0);
    EXPECT_FALSE(heli().acceptingTouchInput());
    UntilSpraying();
    EXPECT_EQ(heli().state(), MissionHeliController::State::Mission);
    engine::Vec3 settled = heli().container->transform.position();
    engine::Vec3 target = at.missionPosition->transform().position();
    EXPECT_NEAR(settled.x, target.x, 1e-3);
    EXPECT_NEAR(settled.y, target.y, 1e-3);
    EXPECT_TRUE(log.Contains("Fire fighting id=" + at.id + " fires=3"));

    // No finger, no water.
    Seconds(0.5);
    EXPECT_FALSE(at.spraying());
    EXPECT_EQ(at.water->liveParticles(), 0);

    // A finger held on the first fire: water flies from under the helicopter, only that fire weakens.
    Finger().Down(*at.fires[0]);
    Seconds(1);
    EXPECT_TRUE(at.spraying());
    EXPECT_TRUE(audioComponent().IsLooping(AudioId::WaterHoseSpraying));
    EXPECT_GT(at.water->liveParticles(), 5);
    EXPECT_LT(at.fires[0]->strength(), 1);
    EXPECT_FLOAT_EQ(at.fires[1]->strength(), 1);
    engine::Vec3 nozzle = at.water->spawnPoint->transform.position();
    EXPECT_NEAR(nozzle.x, settled.x, 2.0f);
    EXPECT_LT(nozzle.y, settled.y);
    EXPECT_GT(Finger().HoldUntilOut(*at.fires[0]), 0);
    // Two still burn: nothing is saved yet, even after a while without a finger.
    Finger().Up();
    Seconds(2);
    EXPECT_EQ(at.stage(), Stage::Spraying);
    EXPECT_FALSE(at.personSaved());
    EXPECT_EQ(finished, 0);

    Finger().Down(*at.fires[1]);
    EXPECT_GT(Finger().HoldUntilOut(*at.fires[1]), 0);
    Finger().To(*at.fires[2]);
    EXPECT_GE(Finger().HoldUntilOut(*at.fires[2]), 0);
    EXPECT_TRUE(log.Contains("::OnFireOut] Fire out id=" + at.id + " left=0"));
    // All out: the water stops though the finger is still down, the onlookers cheer.
    runtime->StepFrames(1);
    EXPECT_EQ(at.stage(), Stage::Rescue);
    EXPECT_FALSE(at.spraying());
    EXPECT_FALSE(audioComponent().IsLooping(AudioId::FireBurning));
    for (const auto& onlooker : at.onlookers) EXPECT_EQ(Animation(onlooker.Get()), HeliFireFightingMissionLocation::CHEER_ANIMATION);
    Finger().Up();

    ASSERT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 8), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(at.personSaved());
    if (type == MissionTypeId::HeliFireFighting) {
        // The person went up the rope into the helicopter; the rope is wound up.
        EXPECT_FALSE(at.person->object()->activeSelf());
        EXPECT_FALSE(at.rope->activeSelf());
        EXPECT_TRUE(log.Contains("[HeliFireFightingMissionLocation::Rescue] Person saved id=rooftop_fire"));
    } else {
        // The cat family sits on the lawn.
        auto& tree = dynamic_cast<HeliFireFightingTreeMissionLocation&>(at);
        ASSERT_EQ(tree.animals.size(), 3u);
        for (size_t i = 0; i < tree.animals.size(); ++i) {
            engine::Vec3 cat = tree.animals[i]->transform.position();
            engine::Vec3 landing = tree.animalLandings[i]->transform.position();
            EXPECT_NEAR(cat.x, landing.x, 1e-3) << i;
            EXPECT_NEAR(cat.y, landing.y, 1e-3) << i;
        }
        EXPECT_TRUE(log.Contains("[HeliFireFightingTreeMissionLocation::Rescue] Animals safe id=park_tree_fire animals=3"));
    }
    // The helicopter flies off; the mission finished once.
    Seconds(2);
    EXPECT_TRUE(heli().isMoving());
    EXPECT_LT(heli().container->transform.position().x, settled.x - 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("[MissionMediator::OnMissionFinished] Mission finished"), 1);
    EXPECT_TRUE(log.Contains("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"));
}

INSTANTIATE_TEST_SUITE_P(Destinations, HeliFireFightingPlayTest, ::testing::Values(MissionTypeId::HeliFireFighting, MissionTypeId::HeliFireFightingTree),
                         [](const ::testing::TestParamInfo<MissionTypeId>& p) { return std::string(EnumName(p.param)); });

// The fire fighting starts once: a second start while the fires burn leaves the round as it is
// (a weakened fire stays weakened), and one after the last fire is out starts no second rescue.
TEST_F(HeliFireFightingTest, TheFireFightingStartsOnceHoweverOftenItIsStarted) {
    LaunchTo(MissionTypeId::HeliFireFighting);
    UntilSpraying();
    HeliFireFightingMissionLocation& at = location();
    const std::string started = "::StartMission] Fire fighting id=" + at.id;
    Finger().Down(*at.fires[0]);
    Seconds(1);
    Finger().Up();
    runtime->StepFrames(2);
    const float weakened = at.fires[0]->strength();
    ASSERT_LT(weakened, 1);
    at.StartMission(cityView().missionDuration());
    EXPECT_EQ(log.Count(started), 1);
    EXPECT_EQ(at.stage(), Stage::Spraying);
    EXPECT_FLOAT_EQ(at.fires[0]->strength(), weakened) << "the round is not begun again";
    Finger().Down(*at.fires[0]);
    for (size_t i = 0; i < at.fires.size(); ++i) {
        if (i > 0) Finger().To(*at.fires[i]);
        ASSERT_GE(Finger().HoldUntilOut(*at.fires[i]), 0);
    }
    Finger().Up();
    runtime->StepFrames(1);
    ASSERT_EQ(at.stage(), Stage::Rescue);
    at.StartMission(cityView().missionDuration());
    EXPECT_EQ(log.Count(started), 1);
    ASSERT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 8), 0);
    Seconds(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("[HeliFireFightingMissionLocation::Rescue] Person saved id=rooftop_fire"), 1);
}

TEST_F(HeliFireFightingTest, AChildWhoDoesNotTouchForThreeSecondsIsShownTheHandOverABurningFire) {
    LaunchTo(MissionTypeId::HeliFireFighting);
    UntilSpraying();
    HeliFireFightingMissionLocation& at = location();
    runtime->StepFrames(60 * 3 - 3);
    EXPECT_FALSE(at.hintShown());
    runtime->StepFrames(4);
    ASSERT_TRUE(at.hintShown());
    EXPECT_NEAR(at.hint->transform.position().x, at.fires[0]->transform().position().x, 1e-3);
    EXPECT_TRUE(log.Contains("[HeliFireFightingMissionLocation::ShowHint] Showing the hint id=rooftop_fire"));
    // A touch hides it; three more seconds without one bring it back over a fire still burning.
    Finger().Down(*at.fires[0]);
    EXPECT_FALSE(at.hintShown());
    EXPECT_GT(Finger().HoldUntilOut(*at.fires[0]), 0);
    Finger().Up();
    Seconds(2.9);
    EXPECT_FALSE(at.hintShown());
    Seconds(0.2);
    ASSERT_TRUE(at.hintShown());
    EXPECT_NEAR(at.hint->transform.position().x, at.fires[1]->transform().position().x, 1e-3);
}

TEST_F(HeliFireFightingTest, EachFireSmokesAsTheFireFieldGivesAtItsFoot) {
    LaunchTo(MissionTypeId::HeliFireFighting);
    UntilSpraying();
    HeliFireFightingMissionLocation& at = location();
    const Interpolation2D* field = at.fireField.Get();
    ASSERT_NE(field, nullptr);
    std::vector<float> rates;
    for (const auto& fire : at.fires) {
        engine::Vec3 foot = fire->transform().position();
        ASSERT_NE(fire->smoke.Get(), nullptr);
        // Untouched fires burn at full strength, so their smoke is the field's value.
        EXPECT_FLOAT_EQ(fire->smoke->rateOverTime, field->GetValue(foot.x, foot.y, 1)) << fire->object()->name;
        rates.push_back(fire->smoke->rateOverTime);
    }
    // The shipped field is not flat: the fires along the roof smoke differently.
    EXPECT_NE(rates.front(), rates.back());
}

TEST_F(HeliFireFightingTest, ARooftopWithoutItsSceneryPieceIsReachedWhereTheHelicopterIsAndStillEnds) {
    LaunchTo(MissionTypeId::HeliFireFighting);
    HeliFireFightingMissionLocation& at = location();
    at.scenery = nullptr;
    ASSERT_GE(FramesUntil("[MissionMediator::OnTimerFinished] Spawning mission location", 60 * 5), 0);
    EXPECT_TRUE(log.Contains("[MissionView::FinishSpawningWithSelectedLocation] Location id=rooftop_fire has no scenery"));
    UntilSpraying();
    Seconds(2.5);  // the camera has arrived over the roof
    for (const auto& fire : at.fires) {
        Finger().Down(*fire);
        EXPECT_GT(Finger().HoldUntilOut(*fire), 0);
        Finger().Up();
    }
    EXPECT_GE(FramesUntil("[MissionMediator::OnMissionFinished] Mission finished", 60 * 8), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(at.personSaved());
}

}  // namespace
