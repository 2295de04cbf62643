// A scene change whose scene cannot be loaded, started by the player from every scene that leads
// somewhere: the scene stays, one error line names the scene, the curtain opens again (where the
// change went behind it) and the same button leaves once the scene can be loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../minigames/MiniGameFixture.h"
#include "../missions/MissionFixture.h"
#include "game/core/EventId.h"
#include "game/core/SceneNames.h"
#include "game/minigames/whackamole/WhackAMole.h"
#include "game/missions/end/FinishedMissionMediator.h"

namespace {

struct Row;

struct SceneChangeFailureTest : MiniGameFixtureOn<MissionFixture>, ::testing::WithParamInterface<Row> {
    // The scenes a change can start from, reached as a player reaches them.
    void AtHome() {
        userState().AddProgressMarker("tuth0f");  // past the tutorial: the play button leads to the house
        LoadHome();
        Seconds(1.2);
    }
    void InHouse() { EnterHouse(); }
    void InMission() {
        LaunchTruckMission();
        Seconds(1.2);
    }
    void OnEndScreen() {
        LaunchTruckMission();
        dispatcher().Dispatch(EventId::MISSION_FINISHED);
        Seconds(FinishedMissionMediator::CELEBRATION_DURATION_MINIMUM + 0.5);
    }
    void InMiniGame() {
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        EnterGame(PROBE);
    }
    void ByTheDentistsChair() {
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        ZoomIntoDentist();
    }
    void InWhackAMole() {
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        EnterGame(SceneNames::GAME_WHACK_A_MOLE);
    }
    void AtWhackAMolesEnd() {
        InWhackAMole();
        ASSERT_FALSE(HasFatalFailure());
        const WhackAMole* game = engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE)->GetComponent<WhackAMole>();
        for (int i = 0; i < 40 * 60 && !game->finished(); ++i) runtime->StepFrames(1);
        Seconds(0.6);  // the end panel has popped up
    }
};

using Enter = void (SceneChangeFailureTest::*)();

struct Row {
    const char* from;
    Enter enter;
    const char* button;  // what the player taps to leave
    const char* target;  // the scene the change goes to
    const char* stays;   // the scene the player is in
    bool inTheWorld = false;  // the button is an object of the world (a collider), not of the interface
    bool curtain = true;      // the change goes behind the curtain (a direct way out has none to open)
};

// One row a scene; each mini-game may add its own line (the frame alone stands in for them here).
const Row ROWS[] = {
    {"home", &SceneChangeFailureTest::AtHome, "PlayButton", SceneNames::HOUSE, SceneNames::Home},
    {"house", &SceneChangeFailureTest::InHouse, "HomeButton", SceneNames::Home, SceneNames::HOUSE},
    {"mission", &SceneChangeFailureTest::InMission, "MissionHomeButton", SceneNames::HOUSE, SceneNames::MISSION_AMBULANCE_COUNTRYSIDE},
    {"end screen", &SceneChangeFailureTest::OnEndScreen, "ContinueButton", SceneNames::HOUSE, SceneNames::MISSION_AMBULANCE_COUNTRYSIDE},
    {"mini-game", &SceneChangeFailureTest::InMiniGame, "MiniGameBackButton", SceneNames::HOUSE, MiniGameFixture::PROBE},
    {"house entrance", &SceneChangeFailureTest::ByTheDentistsChair, MiniGameFixture::ENTRANCE, SceneNames::GAME_WHACK_A_MOLE, SceneNames::HOUSE, true},
    {"whack-a-mole", &SceneChangeFailureTest::InWhackAMole, "MiniGameBackButton", SceneNames::HOUSE, SceneNames::GAME_WHACK_A_MOLE},
    {"whack-a-mole end panel", &SceneChangeFailureTest::AtWhackAMolesEnd, "WhackHouseButton", SceneNames::HOUSE, SceneNames::GAME_WHACK_A_MOLE, false, false},
};

TEST_P(SceneChangeFailureTest, TheSceneStaysUncoveredAndTheChildCanTryAgain) {
    const Row& row = GetParam();
    (this->*row.enter)();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runtime->scenes().IsLoaded(row.stays));
    // The target's builder goes for the first try and is back for the second (and after the test).
    struct Restore {
        std::string name;
        engine::SceneRegistry::Builder builder;
        void operator()() const {
            if (!engine::SceneRegistry::Has(name)) engine::SceneRegistry::Register(name, builder);
        }
        ~Restore() { (*this)(); }
    } restore{row.target, *engine::SceneRegistry::Get(row.target)};
    engine::SceneRegistry::Unregister(row.target);
    int hides = 0;
    auto counting = dispatcher().AddListener(EventId::UI_TRANSITION_HIDE, [&hides] { ++hides; });
    log.Clear();

    const auto press = [this, &row] { row.inTheWorld ? TapCollider(row.button) : Tap(row.button); };
    press();
    Seconds(3);
    EXPECT_TRUE(runtime->scenes().IsLoaded(row.stays)) << "the scene stays";
    EXPECT_FALSE(runtime->scenes().IsLoaded(row.target));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(std::string("[SceneFlow::Replace] Could not load '") + row.target + "': staying in '" + row.stays + "'"), 1);
    EXPECT_EQ(hides, 1) << "the curtain opens again";
    EXPECT_EQ(log.Contains("[UITransitionMediator::Hide] Hiding UI transition"), row.curtain);

    restore();
    press();
    for (int i = 0; i < 300 && !runtime->scenes().IsLoaded(row.target); ++i) runtime->StepFrames(1);
    EXPECT_TRUE(runtime->scenes().IsLoaded(row.target)) << "the same button leaves once the scene loads";
}

INSTANTIATE_TEST_SUITE_P(FromEveryScene, SceneChangeFailureTest, ::testing::ValuesIn(ROWS), [](const ::testing::TestParamInfo<Row>& param) {
    std::string name;
    for (const char* c = param.param.from; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
