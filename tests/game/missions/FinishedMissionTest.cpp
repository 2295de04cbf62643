// The end screen of a mission on the real game: hidden until MISSION_FINISHED, then confetti,
// the jingle and the children's cheering; the continue button that only quiets the cheering in
// the first 4 s and leaves once afterwards; the return by itself 15 s after the end; the house
// behind the curtain with every sound of the mission stopped and nothing saved.
#include "FinishedMissionFixture.h"

#include "engine/audio/Audio.h"
#include "content/scenes/HouseScene.h"
#include "engine/platform/Preferences.h"

namespace {

// Adds up the live particles of the emitters directly under the confetti object. A child without a
// ParticleSystem is skipped, and deeper levels are not searched.
int ConfettiPieces(engine::Object* confetti) {
    int pieces = 0;
    for (engine::Object* emitter : confetti->Children())
        if (auto* ps = emitter->GetComponent<engine::ParticleSystem>()) pieces += ps->particleCount();
    return pieces;
}

// True while an effect channel plays a clip whose name contains `clip`.
bool EffectPlaying(engine::Audio& audio, const std::string& clip) {
    // The clip's channel is not known beforehand, so each one is examined. The clip is tested for
    // null before its name is read, and the kind check keeps music or a loop with a matching name
    // from counting as the jingle.
    for (int id = 0; id < audio.ChannelCount(); ++id) {
        engine::AudioChannel channel{id};
        auto current = audio.CurrentClip(channel);
        if (audio.Kind(channel) == engine::AudioChannelKind::Effect && audio.IsPlaying(channel) && current &&
            current->name().find(clip) != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(FinishedMissionFixture, TheEndScreenWaitsHiddenUntilTheMissionIsFinished) {
    LoadMission();
    // An ASSERT inside LoadMission returns only from that helper, so the test has to stop itself
    // here before view() looks for objects in a scene that did not load.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(view().content->activeSelf());
    EXPECT_FALSE(view().confetti->activeSelf());
    EXPECT_FALSE(cheering());
    EXPECT_FALSE(mediator().acceptingInput());
    EXPECT_EQ(engine::Object::Find("ContinueButton"), nullptr) << "no button to press during the mission";

    FinishMission();
    EXPECT_TRUE(log.Contains("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"));
    EXPECT_TRUE(view().content->activeInHierarchy());
    EXPECT_TRUE(view().confetti->activeInHierarchy());
    EXPECT_TRUE(cheering());
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Starting loop id=KidsCheer")) << "the cheering has its recording";
    Seconds(1);
    EXPECT_TRUE(EffectPlaying(*audio, "mission_success")) << "the jingle plays as the panel comes up";
    EXPECT_GT(ConfettiPieces(view().confetti.Get()), 100);
    EXPECT_FALSE(mediator().acceptingInput()) << "the child may not leave yet";
}

// One row of the timing table. The text in `what` also becomes the test's name, so it must stay
// unique after everything but letters and digits is removed.
struct ContinueCase {
    const char* what;
    // Must be at least 2, because the tap itself takes the last two frames, and for a row that
    // does not leave, below the 900 frames of the celebration.
    int clickFrame;  // frames after MISSION_FINISHED in which the button's click comes
    bool leaves;
};

struct ContinueTimingTest : FinishedMissionFixture, ::testing::WithParamInterface<ContinueCase> {};

// Both outcomes share the tap and part afterwards: a late click must bring the curtain at once, an
// early one must change nothing but the cheering until the celebration runs out.
TEST_P(ContinueTimingTest, TheButtonLeavesOnlyAfterFourSeconds) {
    const ContinueCase& c = GetParam();
    LoadMission();
    ASSERT_FALSE(HasFatalFailure());
    // The listener keeps a reference to this counter, so it has to stay in place while connected.
    // It is connected before the mission finishes so that no early curtain is missed.
    Counter shows;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    FinishMission();
    // The tap presses in one frame and releases in the next. For clickFrame 240 this steps 238
    // frames, the press is frame 239 and the click lands exactly on frame 240.
    runtime->StepFrames(c.clickFrame - 2);
    TapContinue();
    EXPECT_FALSE(cheering()) << "any press quiets the cheering";
    if (c.leaves) {
        EXPECT_EQ(shows.count, 1);
        EXPECT_TRUE(log.Contains("[FinishedMissionMediator::OnContinue] Leaving FinishedMissionHost for the house"));
        // FramesUntilHouse gives -1 when the limit passes, so this bound rejects both a house that
        // never loads and one that appears before the screen is covered.
        EXPECT_GT(FramesUntilHouse(60), 30) << "the house loads once the curtain covers the screen";
        EXPECT_FALSE(runtime->scenes().IsLoaded(HOST));
        return;
    }
    EXPECT_EQ(shows.count, 0);
    EXPECT_FALSE(uiState().continueAction);
    EXPECT_TRUE(view().content->activeInHierarchy()) << "the celebration goes on";
    EXPECT_TRUE(view().confetti->activeInHierarchy());
    // Frames already spent count towards the 15 s: after a click at frame 120, another 780 bring
    // the total to 900.
    runtime->StepFrames(FinishedMissionMediator::CELEBRATION_DURATION_MAXIMUM * FRAMES_PER_SECOND - c.clickFrame);
    EXPECT_EQ(shows.count, 1) << "and ends by itself 15 s after the mission";
    EXPECT_GE(FramesUntilHouse(60), 0);
}

INSTANTIATE_TEST_SUITE_P(FinishedMission, ContinueTimingTest,
                         ::testing::Values(ContinueCase{"after one second before the button has grown", 60, false},
                                           ContinueCase{"after two seconds", 120, false}, ContinueCase{"in the last frame of the fourth second", 240, false},
                                           ContinueCase{"in the first frame after four seconds", 241, true}, ContinueCase{"after ten seconds", 600, true}),
                         [](const ::testing::TestParamInfo<ContinueCase>& param) {
                             // GoogleTest accepts no spaces in parameter names, so "after two
                             // seconds" becomes "aftertwoseconds". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* p = param.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST_F(FinishedMissionFixture, WithoutATouchTheHouseLoadsFifteenSecondsAfterTheEnd) {
    LoadMission();
    ASSERT_FALSE(HasFatalFailure());
    Counter shows, saves;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    Count(EventId::SAVE_USER_STATE, saves);
    // The preferences are captured as text before the end, so any write during the celebration or
    // the return shows up as a difference.
    const std::string prefsBefore = engine::Preferences::Shared().ToJson(false);
    FinishMission();
    // Stops at frame 899, one short of 15 s; the single step further down is the 900th and must
    // bring the curtain.
    runtime->StepFrames(15 * FRAMES_PER_SECOND - 1);
    EXPECT_EQ(shows.count, 0);
    EXPECT_TRUE(cheering());
    runtime->StepFrames(1);
    EXPECT_EQ(shows.count, 1) << "the curtain is asked for at 15 s";
    EXPECT_FALSE(houseLoaded());

    // The curtain covers the screen, then the continue action runs once and is cleared.
    int frames = 0;
    // The pending continueAction marks the time the curtain needs. The limit of 60 prevents an
    // endless loop, and the assertion after it tells a cleared action from a timeout.
    for (; frames < 60 && uiState().continueAction; ++frames) runtime->StepFrames(1);
    ASSERT_FALSE(uiState().continueAction);
    EXPECT_GT(frames, 30) << "not before the screen is covered";
    EXPECT_FALSE(cheering());
    EXPECT_FALSE(audio->IsPlaying(audio->musicChannel())) << "the mission's music stops";
    EXPECT_GE(FramesUntilHouse(10), 0);
    runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    EXPECT_FALSE(runtime->scenes().IsLoaded(HOST));
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(saves.count, 0) << "a mission saves no progress";
    EXPECT_EQ(engine::Preferences::Shared().ToJson(false), prefsBefore);
}

TEST_F(FinishedMissionFixture, PressingContinueTwiceAfterFourSecondsLeavesOnce) {
    LoadMission();
    ASSERT_FALSE(HasFatalFailure());
    Counter shows;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    FinishMission();
    Seconds(5);
    TapContinue();
    // This second tap arrives while the first departure is still under way and must not start
    // another.
    TapContinue();
    EXPECT_FALSE(mediator().acceptingInput());
    Seconds(12);  // past the 15 s of the celebration: its sequence was stopped
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(log.Count("[FinishedMissionMediator::OnContinue] Leaving"), 1);
    EXPECT_TRUE(houseLoaded());
    EXPECT_FALSE(runtime->scenes().IsLoaded(HOST));
}

TEST_F(FinishedMissionFixture, AMissionLeftDuringTheCelebrationNeverContinuesLater) {
    LoadMission();
    ASSERT_FALSE(HasFatalFailure());
    Counter shows;
    Count(EventId::UI_TRANSITION_SHOW, shows);
    FinishMission();
    Seconds(2);
    runtime->scenes().UnloadSceneAsync(HOST);  // as the mission's home button does
    // With the 2 s before the unload this makes 17 s, past the moment the celebration would have
    // left by itself.
    Seconds(15);
    EXPECT_EQ(shows.count, 0);
    FinishMission();  // no end screen listens any more
    EXPECT_EQ(log.Count("[FinishedMissionMediator::OnMissionFinished] Showing the end screen"), 1);
    EXPECT_EQ(shows.count, 0);
}

TEST_F(FinishedMissionFixture, WithoutAHouseToGoToTheMissionStaysUncovered) {
    LoadMission();
    ASSERT_FALSE(HasFatalFailure());
    // Removed only after the mission has loaded, so that just the return trip fails. The registry
    // is shared between tests, so nothing before the house is registered again may end this test
    // early.
    engine::SceneRegistry::Unregister(SceneNames::HOUSE);
    Counter hides;
    Count(EventId::UI_TRANSITION_HIDE, hides);
    FinishMission();
    Seconds(5);
    TapContinue();
    Seconds(3);
    content::RegisterHouseScene();
    EXPECT_TRUE(log.Contains("[SceneFlow::Replace] Could not load '05_House': staying in 'FinishedMissionHost'"));
    EXPECT_TRUE(runtime->scenes().IsLoaded(HOST)) << "the child is not left under a curtain that never opens";
    // The curtain has to open again exactly once after the failed load.
    EXPECT_EQ(hides.count, 1);
    EXPECT_FALSE(houseLoaded());
}

TEST_F(FinishedMissionFixture, EveryMissionSceneEndsWithTheEndScreen) {
    for (const char* scene : {SceneNames::MISSION_AMBULANCE_COUNTRYSIDE, SceneNames::MISSION_HELI_CITY}) {
        SCOPED_TRACE(scene);
        LoadMission(scene);
        ASSERT_FALSE(HasFatalFailure());
        engine::Object* canvas = runtime->scenes().GetScene(scene)->Find("MissionCanvas");
        ASSERT_NE(canvas, nullptr);
        // The last child of the canvas is the one checked, since later siblings are drawn above
        // earlier ones.
        engine::Object* last = canvas->GetChild(canvas->ChildCount() - 1);
        EXPECT_EQ(last->name, "FinishedMission") << "over the scene's own buttons";
        auto* endScreen = last->GetComponent<FinishedMissionView>();
        ASSERT_NE(endScreen, nullptr);
        EXPECT_NE(dynamic_cast<FinishedMissionMediator*>(context().GetMediator(*endScreen)), nullptr);
        EXPECT_FALSE(endScreen->content->activeSelf());
        FinishMission();
        EXPECT_TRUE(endScreen->content->activeInHierarchy());
        EXPECT_TRUE(cheering());
        runtime->scenes().UnloadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        // A cheer still looping from this scene would let the next scene's cheering check pass
        // without its own end screen having started it.
        audioComponent().StopAllLoops();
    }
}

}  // namespace
