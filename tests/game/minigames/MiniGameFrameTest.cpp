// The mini-game frame on the real game: the entrance armed only while zoomed in, the swap behind
// the curtain both ways, the back key and the back control, the continue protocol, the
// mini-game music and the entrance whose scene cannot be loaded.
#include <algorithm>

#include "MiniGameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Tells whether the mini-game frame's back action is among the registered ones, wherever it stands
// in the list. Tests that need it to be the sole action compare the whole list instead.
bool HasMiniGameAction(UIState& ui) {
    std::vector<std::string> ids = ui.BackButtonActionIds();
    return std::find(ids.begin(), ids.end(), MiniGameMediator::BACK_BUTTON_ACTION_ID) != ids.end();
}

// The component's prefix is part of the text, so what is counted are the audio component's own
// request lines and not another line that mentions the sound.
constexpr const char* ENTRANCE_SOUND = "[AudioServiceComponent] Requested to play MiniGameEntranceChair";

}  // namespace

// The two passes cover both ways of being zoomed out: an entrance that was never armed, and one
// that was armed by a zoom-in and has to be disarmed by the zoom-out.
TEST_F(MiniGameFixture, AnEntranceTappedWhileZoomedOutOnlyPlaysItsSound) {
    enum class When { BeforeTheFirstZoomIn, AfterAZoomOut };
    for (When when : {When::BeforeTheFirstZoomIn, When::AfterAZoomOut}) {
        SCOPED_TRACE(when == When::BeforeTheFirstZoomIn ? "before the first zoom-in" : "after a zoom-out");
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        if (when == When::AfterAZoomOut) {
            ZoomIntoDentist();
            EXPECT_TRUE(loaderMediator().armed());
            Tap("ZoomOutButton");
            // The camera needs time to travel, and the entrance is checked after this wait, as
            // ZoomIntoDentist checks the room after its own.
            Seconds(1.3);
        }
        EXPECT_FALSE(loaderMediator().armed());
        Counter shows;
        Count(EventId::UI_TRANSITION_SHOW, shows);
        // Cleared after the zooming and right before the tap, so the sound count belongs to this
        // tap alone.
        log.Clear();
        TapCollider(ENTRANCE);
        EXPECT_EQ(log.Count(ENTRANCE_SOUND), 1);
        EXPECT_EQ(shows.count, 0);
        // Nothing may be left waiting for a curtain to close. A leftover action could run at the
        // next transition and swap scenes then.
        EXPECT_FALSE(uiState().continueAction);
        EXPECT_EQ(engine::Object::Find(ENTRANCE)->GetComponent<MiniGameEntrance>()->touches(), 1) << "it still answers the touch";
        // Gives a swap that was wrongly started time to finish. Checking at once would pass even
        // then, because the house stays loaded until the screen is covered.
        Seconds(2);
        EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        // Goes back to the home scene so that the second pass enters a newly built house, with no
        // touches counted and no earlier zoom.
        UnloadHouse();
        LoadHome();
        Seconds(1.2);
    }
}

TEST_F(MiniGameFixture, ZoomedInTheEntranceCoversTheHouseBeforeItUnloadsAndTheGameUncoversIt) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    ZoomIntoDentist();
    ASSERT_FALSE(HasFatalFailure());
    const std::string game = SceneNames::GAME_WHACK_A_MOLE;
    EXPECT_EQ(entrance().sceneName, game) << "the house's layout data sends the dentist's chair to whack-a-mole";
    // No curtain has a negative opacity, so this start value still standing at the end would mean
    // that the house was never unloaded.
    float curtainAtUnload = -1;
    // The curtain is read inside the unload signal because that moment decides: by the time
    // WaitForScene returns, the curtain may already be opening. The connection is held in a
    // variable for the rest of the test.
    engine::Connection unloaded = runtime->scenes().sceneUnloaded.Connect([&](const std::string& name) {
        if (name == SceneNames::HOUSE) curtainAtUnload = Curtain();
    });
    Counter shows, hides;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    Count(EventId::UI_TRANSITION_HIDE, hides);
    log.Clear();
    TapCollider(ENTRANCE);
    EXPECT_EQ(log.Count(ENTRANCE_SOUND), 1);
    EXPECT_TRUE(log.Contains("[MinigameLoaderMediator::OnGameTriggerClick] Entering mini-game 'WhackAMole'"));
    EXPECT_EQ(shows.count, 1);
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE)) << "the house stays until the screen is covered";
    ASSERT_TRUE(WaitForScene(game));
    // Exactly 1 is required: anything less would let the child see the house disappear.
    EXPECT_EQ(curtainAtUnload, 1.0f);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    EXPECT_EQ(hides.count, 1) << "the frame's mediator uncovers the game when it registers";
    EXPECT_NE(context().GetMediator(gameView(game)), nullptr);
    // The whole list is compared, so the actions the house had registered must be gone as well.
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{MiniGameMediator::BACK_BUTTON_ACTION_ID});
    Seconds(1.2);
    EXPECT_EQ(Curtain(), 0.0f);
}

// With the audio layer: what plays is what the music channel holds.
struct MiniGameAudioFixture : MiniGameFixture {
    // The argument passes through the forwarding constructor of MiniGameFixtureOn to the house
    // fixture beneath it.
    MiniGameAudioFixture() : MiniGameFixture(true) {}
};

TEST_F(MiniGameAudioFixture, TheHouseMusicStopsAndTheMiniGameLoopPlays) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(MusicAfterFade().find("music_house"), std::string::npos);
    log.Clear();
    EnterGame(SceneNames::GAME_WHACK_A_MOLE);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(MusicAfterFade().find("music_minigames"), std::string::npos);
    auto* music = context().injector().Get<AudioService>().component()->backgroundSource();
    // The source is looked up while the mini-game music is playing, so the loop flag read here
    // belongs to that track.
    EXPECT_TRUE(music->loop);
    Tap("MiniGameBackButton");
    ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
    Seconds(1.2);
    EXPECT_NE(MusicAfterFade().find("music_house"), std::string::npos) << "the house starts its own music again";
}

TEST_F(MiniGameFixture, TheBackKeyAndTheBackControlReturnToTheHouseWithClickAndCurtain) {
    enum class Way { BackControl, BackKey };
    for (Way way : {Way::BackControl, Way::BackKey}) {
        SCOPED_TRACE(way == Way::BackControl ? "back control" : "back key");
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        // Recorded before the zoom, since the house that is loaded on the way back starts zoomed
        // out and should register the same actions.
        const std::vector<std::string> inTheHouse = uiState().BackButtonActionIds();
        EnterGame(SceneNames::GAME_WHACK_A_MOLE);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(HasMiniGameAction(uiState()));
        Counter shows;
        Count(EventId::UI_TRANSITION_SHOW, shows);
        log.Clear();
        if (way == Way::BackControl) Tap("MiniGameBackButton");
        else {
            // An injected key is handled in the next frame, so one step is needed before the sound
            // and the curtain request are counted.
            input->InjectBackKey();
            runtime->StepFrames(1);
        }
        EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UIButtonClickedStandard"), 1);
        EXPECT_EQ(shows.count, 1);
        EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::GAME_WHACK_A_MOLE)) << "the game stays until the screen is covered";
        ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
        // WaitForScene returns as soon as the house is loaded. The further frames let the rest of
        // the swap end before the game's scene and its back action are expected to be gone.
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::GAME_WHACK_A_MOLE));
        EXPECT_FALSE(HasMiniGameAction(uiState()));
        EXPECT_EQ(uiState().BackButtonActionIds(), inTheHouse) << "the back stack is the house's again";
        Seconds(1.2);
        EXPECT_EQ(Curtain(), 0.0f);
        // Leaves through the home button so that the next pass can enter the house from the start.
        // The loop stops after 200 frames, and the assertion after it reports a house that never
        // unloads.
        Tap("HomeButton");
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        ASSERT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        Seconds(1.2);
    }
}

// Every mini-game shows the house's home button as its way back, where the house shows it, and
// the button leads back into the house.
TEST_F(MiniGameFixture, EveryMiniGameShowsTheHousesHomeButtonAsItsWayBack) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    // Returns the picture's path and the minimum corner of the button on the canvas, which is
    // enough to compare look and place across scenes. The button must exist, as nothing here
    // checks for null.
    auto look = [](const char* name) {
        engine::Object* button = engine::Object::Find(name);
        return std::pair{button->GetComponent<engine::Image>()->sprite.path, button->GetComponent<engine::RectTransform>()->CanvasRect().min()};
    };
    const auto house = look("HomeButton");
    // With an empty path the comparisons below would also hold for buttons that show no picture at
    // all.
    ASSERT_FALSE(house.first.empty());
    for (const char* game : {SceneNames::GAME_WHACK_A_MOLE, SceneNames::GAME_PUZZLE, SceneNames::GAME_DRAWING, SceneNames::GAME_MEMORY,
                             SceneNames::GAME_SORT_THE_THINGS}) {
        SCOPED_TRACE(game);
        // EnterGame writes the scene's name into the dentist's entrance, so all five games are
        // reached through that one door.
        EnterGame(game);
        ASSERT_FALSE(HasFatalFailure());
        const auto back = look("MiniGameBackButton");
        EXPECT_EQ(back.first, house.first);
        EXPECT_FLOAT_EQ(back.second.x, house.second.x);
        EXPECT_FLOAT_EQ(back.second.y, house.second.y);
        Tap("MiniGameBackButton");
        ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
        Seconds(1.5);
    }
}

TEST_F(MiniGameFixture, ASecondRequestBeforeTheScreenIsCoveredReplacesTheFirst) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    ZoomIntoDentist();
    ASSERT_FALSE(HasFatalFailure());
    entrance().sceneName = PROBE;
    TapCollider(ENTRANCE);
    // Long enough for the first request to be under way, short enough that the curtain is still
    // closing. The assertion after it makes sure of that, since a covered screen would already
    // have swapped.
    Seconds(0.2);
    ASSERT_LT(Curtain(), 1.0f);
    // The curtain takes the touches from now on: the second request comes from the entrance itself.
    entrance().sceneName = PROBE_B;
    entrance().LoadGame();
    ASSERT_TRUE(WaitForScene(PROBE_B));
    Seconds(1.2);
    EXPECT_FALSE(runtime->scenes().IsLoaded(PROBE));
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    // And back: the return asked twice before the screen is covered swaps once.
    Counter shows;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    Tap("MiniGameBackButton");
    // Asks again directly on the view, while the request from the tapped button is still waiting
    // for the curtain.
    gameView(PROBE_B).OnBackToHouse();
    // Both requests raise the show event, so it counts 2. That the swap happens once is shown
    // further down by the number of loaded scenes.
    EXPECT_EQ(shows.count, 2);
    ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
    Seconds(1.5);
    EXPECT_EQ(runtime->scenes().LoadedScenes().size(), 3u) << "init, the persistent interface and one house";
    EXPECT_FALSE(runtime->scenes().IsLoaded(PROBE_B));
}

TEST_F(MiniGameFixture, ReplayPlaysTheGamesSceneAgainBehindTheCurtain) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    EnterGame(PROBE);
    ASSERT_FALSE(HasFatalFailure());
    MiniGameView* first = &gameView(PROBE);
    // The scene that comes back has the same name, so its name cannot tell the two apart. The
    // reference turns false when the first view is destroyed; the raw pointer must not be used
    // after that.
    engine::Ref<MiniGameView> firstRef(first);
    log.Clear();
    first->OnReplay();
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UIButtonClickedStandard"), 1);
    Seconds(0.9);
    EXPECT_FALSE(firstRef) << "the played scene is gone";
    ASSERT_TRUE(WaitForScene(PROBE));
    Seconds(1.2);
    EXPECT_EQ(Curtain(), 0.0f);
    // Exactly one entry: the replayed scene registers its own action and the one from the first
    // round must have been removed.
    EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{MiniGameMediator::BACK_BUTTON_ACTION_ID});
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
}

// An entrance whose scene the game cannot load: the child stays in the house, the curtain opens
// again, the house answers touches, and one error line names the scene.
TEST_F(MiniGameFixture, AnEntranceWhoseSceneCannotBeLoadedLeavesTheChildInTheHouse) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    ZoomIntoDentist();
    ASSERT_FALSE(HasFatalFailure());
    entrance().sceneName = "NoSuchGame";
    log.Clear();
    TapCollider(ENTRANCE);
    // Time for the curtain to close and the load to be refused. The next wait lets the curtain
    // open again before its opacity is read.
    Seconds(0.6);
    EXPECT_TRUE(log.Contains("[SceneFlow::Replace] Could not load 'NoSuchGame': staying in '05_House'"));
    Seconds(1.2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    bool named = false;
    // The flag keeps the result of the last error line, which is enough because the count above
    // expects exactly one.
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) named = line.text.find("'NoSuchGame'") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    EXPECT_EQ(Curtain(), 0.0f);
    // The failed request must not stay behind, or the next transition could try the missing scene
    // again.
    EXPECT_FALSE(uiState().continueAction);
    // Input is back: the entrance is armed still, and the zoom-out button answers.
    EXPECT_TRUE(loaderMediator().armed());
    Tap("ZoomOutButton");
    Seconds(1.3);
    // The state changes only if the tap got through, so this also shows that the curtain no longer
    // holds back touches.
    EXPECT_EQ(controller().state(), CameraState::ZoomedOut);
}
