// The home screen on the real start-up: first-visit markers, the play button's single scene
// change, the parental gate in front of the settings, and the back key.
#include "HomeFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/EventId.h"
#include "game/core/Mission.h"
#include "game/core/SceneNames.h"

namespace {

using State = QuillmossUtils::UIScreenMediator::State;

// Plays through the home screen with injected taps and back keys, on top of the fixture's real
// start-up. Progress markers decide which buttons show and where play leads; the gate stands
// between the settings button and the settings; the back key acts on whichever of gate, settings
// or home is in front. The home and settings mediators pass through states as they slide, so many
// checks depend on the number of frames stepped before them.
TEST_F(HomeFixture, FirstVisitHidesTheLockedButtonsAndLaterVisitsShowThem) {
    LoadHome();
    EXPECT_FALSE(Active("SettingsButton"));
    EXPECT_TRUE(Active("PlayButton"));
    EXPECT_TRUE(userState().HasProgressMarker("prhmvst"));
    EXPECT_TRUE(userState().HasProgressMarker("dmp01"));
    // Read back from the preferences: the marker must be saved by now, not just held in memory.
    EXPECT_NE(engine::Preferences::Shared().GetString("BRX_user_state", "").find("prhmvst"), std::string::npos);
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(home().acceptingInput());
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{"home"});
    auto* music = context().injector().Get<AudioService>().component()->backgroundSource();
    ASSERT_TRUE(music->clip);
    EXPECT_NE(music->clip->name().find("music_house_01"), std::string::npos);

    // Later in the same run: shown.
    UnloadHome();
    EXPECT_TRUE(uiState().BackButtonActionIds().empty());
    LoadHome();
    EXPECT_TRUE(Active("SettingsButton"));
}

// The desert mission is queued once per player: on the visit that sets "dmp01", not on later
// visits of the same run.
TEST_F(HomeFixture, TheFirstVisitQueuesTheDesertMissionOnce) {
    LoadHome();
    Mission& mission = context().injector().Get<Mission>();
    EXPECT_EQ(mission.suggestedSceneIds, std::vector<std::string>{"ambulance_desert"});
    UnloadHome();
    LoadHome();
    EXPECT_EQ(mission.suggestedSceneIds, std::vector<std::string>{"ambulance_desert"});
    // Equal contents alone could hide a refill with the same entry; an emptied list that stays
    // empty rules that out.
    mission.suggestedSceneIds.clear();
    UnloadHome();
    LoadHome();
    EXPECT_TRUE(mission.suggestedSceneIds.empty());
}

TEST_F(HomeFixture, PlayLeadsToTheTutorialOrTheHouseOnceForADoubleTap) {
    struct Case { bool tutorialDone; const char* target; };
    // The case without the marker must come first: both share one user state, and the marker added
    // for the second case stays.
    for (const Case& c : {Case{false, SceneNames::TUTORIAL_HOUSE}, Case{true, SceneNames::HOUSE}}) {
        SCOPED_TRACE(c.target);
        if (c.tutorialDone) userState().AddProgressMarker("tuth0f");
        LoadHome();
        Seconds(1.2);  // the curtain left shown by the first case uncovers (1 s plus a frame)
        int requests = 0;
        engine::Connection counting = context().dispatcher().AddListener(EventId::UI_TRANSITION_SHOW, [&requests] { ++requests; });
        log.Clear();
        Tap("PlayButton");
        Tap("PlayButton");
        // The second tap is swallowed whole: no second request, and below no second click sound.
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UIButtonClickedStandard"), 1);
        // The counter belongs to this round, so the listener that refers to it must not live into
        // the next.
        counting.Disconnect();
        ASSERT_TRUE(uiState().continueAction);
        // What the curtain runs once it has closed: the target comes, the home goes.
        uiState().continueAction();
        // Emptied so that the next round's check can only pass on an action set by its own tap.
        uiState().continueAction = nullptr;
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
        EXPECT_TRUE(runtime->scenes().IsLoaded(c.target));
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::Home));
        runtime->scenes().UnloadSceneAsync(c.target);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
    }
}

TEST_F(HomeFixture, GateOpensTheSettingsOnlyForTheRightAnswer) {
    LoadHomeVisited();
    AnswerGate(false);
    EXPECT_FALSE(gate().IsShown());
    // A wrong answer closes the gate too, but the settings never began to show: None, not Hidden.
    EXPECT_EQ(settings().state(), State::None);
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(uiState().BackButtonActionIds() == std::vector<std::string>{"home"});

    // Shown again it asks anew; a second digit during the check is ignored.
    Tap("SettingsButton");
    std::string right = gate().correctResult();
    Tap("GateDigit" + right);
    Tap("GateDigit" + std::to_string((std::stoi(right) + 1) % 10));
    // Still the first digit, so the second tap did not change the entry.
    EXPECT_EQ(Find("GateResult")->GetComponent<engine::Label>()->text, right);
    EXPECT_EQ(settings().state(), State::None);  // the check takes half a second
    // These 30 frames are enough for the check but not for the slide of 45, so both screens are
    // caught in motion.
    Seconds(0.5);
    EXPECT_FALSE(gate().IsShown());
    EXPECT_EQ(settings().state(), State::Showing);
    EXPECT_EQ(home().state(), State::Hiding);
}

TEST_F(HomeFixture, GateClosesOnItsButtonAndOnTheBackKey) {
    LoadHomeVisited();
    Tap("SettingsButton");
    Tap("GateCloseButton");
    EXPECT_FALSE(gate().IsShown());
    Seconds(0.6);
    Tap("SettingsButton");
    input->InjectBackKey();
    runtime->StepFrames(1);
    EXPECT_FALSE(gate().IsShown());
    // The gate used up the key, so it did not reach the home action, which would request quitting.
    EXPECT_FALSE(engine::Platform::QuitRequested());
    EXPECT_EQ(settings().state(), State::None);
}

TEST_F(HomeFixture, BackKeyClosesTheSettingsFirstThenQuits) {
    OpenSettings();
    input->InjectBackKey();
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Hiding);
    // Leaves time for the settings to slide out and for the home screen to come back.
    Seconds(SettingsView::UI_TRANSITION_DURATION + 0.6);
    EXPECT_EQ(settings().state(), State::Hidden);
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(home().acceptingInput());
    EXPECT_FALSE(engine::Platform::QuitRequested());
    input->InjectBackKey();
    runtime->StepFrames(1);
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

TEST_F(HomeFixture, BackKeyDuringTheSlideInIsConsumedWithoutClosing) {
    LoadHomeVisited();
    AnswerGate(true);
    runtime->StepFrames(10);
    ASSERT_EQ(settings().state(), State::Showing);
    input->InjectBackKey();
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Showing);
    // The settings have not added their back action yet, so only home is listed, and still the key
    // neither quits nor closes anything.
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{"home"});
    Seconds(SettingsView::UI_TRANSITION_DURATION);
    EXPECT_EQ(settings().state(), State::Shown);
    EXPECT_FALSE(engine::Platform::QuitRequested());
}

}  // namespace
