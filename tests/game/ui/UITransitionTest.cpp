// The transition curtain of SceneNames::PERSISTENT_UI on the real start-up, driven by the global
// events as the game drives it: its exact timings, the continue protocol, the requests it ignores
// or restarts on, its sounds and what it puts on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/PixelBuffer.h"
#include "engine/rig/Animation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventId.h"
#include "game/core/SceneNames.h"
#include "game/ui/UIState.h"
#include "game/ui/UITransitionMediator.h"
#include "game/ui/UITransitionView.h"
#include "mvc/Context.h"

namespace {

using State = UITransitionMediator::State;

// The tests count these exact log lines to tell an accepted request from an ignored one. A change
// of wording in the mediator therefore breaks the counts here, even when the curtain behaves the
// same.
constexpr const char* SHOWING = "[UITransitionMediator::Show] Showing UI transition";
constexpr const char* HIDING = "[UITransitionMediator::Hide] Hiding UI transition";
constexpr const char* CONTINUE = "[UITransitionMediator::ExecuteContinueAction] Continue";
// 0.5 s and 1 s of frames at 1/60 s.
constexpr int HALF_SECOND = 30;
// The routines finish one frame after their fades, so the tests step 30 + 1 frames for a full show
// and 60 + 1 for a full hide.
constexpr int ONE_SECOND = 60;

// Starts the game through its Init scene, then leaves each test to dispatch requests and step
// frames by hand, so the timings are counted in frames and do not depend on the wall clock.
struct UITransitionTest : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::Audio> audio;
    engine::LogCapture log;
    // Points into the loaded PERSISTENT_UI scene and is not owned here; it must not be used once
    // the scenes are unloaded.
    UITransitionView* view = nullptr;

    // With `sound`, the audio layer (on the dummy device) is open, so the clip library decodes
    // its clips: about half a second, which only the sound test pays.
    explicit UITransitionTest(bool sound = false) {
        engine::Platform::SetLanguageOverride("en");
        // The shared preferences are opened in the test's own temporary folder, before the runtime
        // and the content come up, so settings saved elsewhere do not influence the start-up.
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        if (sound) audio = std::make_unique<engine::Audio>(*runtime);
        content::RegisterContent();
        Load(SceneNames::Init);
        // The first scene brings the persistent interface (and the intro, which goes again).
        for (int i = 0; i < 60 && (!Loaded(SceneNames::PERSISTENT_UI) || Loaded(SceneNames::VosselIntro)); ++i) runtime->StepFrames(1);
        // The wait above gives up after 60 frames, so a start-up that never brings the interface
        // fails here instead of hanging. It is an EXPECT because gtest's ASSERT macros return from
        // the function and cannot be used in a constructor.
        EXPECT_TRUE(Loaded(SceneNames::PERSISTENT_UI));
        engine::Object* curtain = engine::Object::Find("PersistentUICanvas/UITransition");
        view = curtain ? curtain->GetComponent<UITransitionView>() : nullptr;
        // Drops what the start-up logged, so the counts in the tests begin at zero.
        log.Clear();
    }
    // The scenes go first, while the services still exist. Audio and input were built on the
    // runtime and are released before it. The members' own destructors run after this body, so the
    // temporary folder outlives all of them.
    ~UITransitionTest() override {
        runtime->scenes().UnloadAll();
        audio.reset();
        input.reset();
        runtime.reset();
        engine::Platform::SetLanguageOverride("");
    }
    bool Loaded(const char* scene) const { return runtime->scenes().IsLoaded(scene); }
    // Loading is asynchronous: the scene is there only after its load frames have been stepped. A
    // failed ASSERT leaves this helper alone, and the caller carries on.
    void Load(const char* scene) {
        runtime->scenes().LoadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(scene)) << scene;
    }
    mvc::Dispatcher& dispatcher() { return engine::Runtime::CurrentService<mvc::Context>()->dispatcher(); }
    UIState& uiState() { return engine::Runtime::CurrentService<mvc::Context>()->injector().Get<UIState>(); }
    // Needs a view that was found and is bound to its mediator, as the result is dereferenced
    // unchecked; the first test asserts both.
    UITransitionMediator& mediator() { return *dynamic_cast<UITransitionMediator*>(engine::Runtime::CurrentService<mvc::Context>()->GetMediator(*view)); }
    // The mediator handles the event during the dispatch itself: tests read the log line right
    // after this call, without stepping a frame.
    void RequestShow() { dispatcher().Dispatch(EventId::UI_TRANSITION_SHOW); }
    void RequestHide() { dispatcher().Dispatch(EventId::UI_TRANSITION_HIDE); }
    float CurtainAlpha() const { return view->canvasGroup->alpha; }
    float BadgeAlpha() const { return view->badge->GetComponent<engine::CanvasGroup>()->alpha; }
    float BadgeScale() const { return view->badge->transform.localScale().x; }
    bool ContentActive() const { return view->content->activeSelf(); }
    // Reads the name from track 0, where the badge's "in", "hold" and "out" follow one another; an
    // empty track gives "(none)" instead of a null access.
    std::string BadgeAnimation() const {
        const engine::TrackEntry* e = view->spineAnimation->state().GetCurrent(0);
        return e ? e->animation().name : "(none)";
    }
    // The resting look, checked for exact zeros: a fade has to land on its end value, not merely
    // near it. The badge rests at a tenth of its size, the scale from which the next show springs
    // up.
    void ExpectHiddenLook() {
        EXPECT_EQ(CurtainAlpha(), 0);
        EXPECT_FALSE(ContentActive());
        EXPECT_FLOAT_EQ(BadgeScale(), 0.1f);
        EXPECT_EQ(BadgeAlpha(), 0);
    }
    void ExpectShownLook() {
        EXPECT_EQ(CurtainAlpha(), 1);
        EXPECT_TRUE(ContentActive());
        EXPECT_FLOAT_EQ(BadgeScale(), 1);
        EXPECT_EQ(BadgeAlpha(), 1);
    }
};

TEST_F(UITransitionTest, SceneHoldsAHiddenCurtainOverEverything) {
    ASSERT_NE(view, nullptr);
    ASSERT_NE(engine::Runtime::CurrentService<mvc::Context>()->GetMediator(*view), nullptr) << "the view is bound to its mediator";
    EXPECT_EQ(mediator().state(), State::Hidden);
    ExpectHiddenLook();
    EXPECT_TRUE(view->spineAnimation->valid()) << "the badge rig loads with the scene";
    for (const char* name : {"in", "hold", "out"}) EXPECT_NE(view->spineAnimation->data()->FindAnimation(name), nullptr) << name;
    auto* canvas = engine::Object::Find("PersistentUICanvas")->GetComponent<engine::Canvas>();
    // This loop alone would let another canvas share the highest order, so the curtain's canvas
    // must also come last in the list.
    for (engine::Canvas* other : engine::Canvas::All()) EXPECT_LE(other->sortingOrder, canvas->sortingOrder);
    EXPECT_EQ(engine::Canvas::All().back(), canvas);
}

// Follows one full show and one full hide frame by frame. Counted from each request, the show is
// covered at frame 30 and Shown at 31; the hide is clear at frame 60 and Hidden at 61.
TEST_F(UITransitionTest, ShowCoversAfterHalfASecondAndAFrameAndHideClearsAfterOneSecondAndAFrame) {
    int continued = 0;
    uiState().continueAction = [&] { ++continued; };
    RequestShow();
    EXPECT_EQ(log.Count(SHOWING), 1);
    // The request is logged at once, but nothing on screen changes until a frame is stepped.
    ExpectHiddenLook();
    runtime->StepFrames(1);
    EXPECT_TRUE(ContentActive()) << "the content comes on after one frame";
    EXPECT_EQ(BadgeAnimation(), "in");
    // 30 / 2 - 1 = 14 frames, with the one already stepped 15 of 30, hence the alpha of 0.5.
    runtime->StepFrames(HALF_SECOND / 2 - 1);  // half way through the fades, which are linear
    EXPECT_NEAR(CurtainAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(BadgeAlpha(), 0.5f, 1e-3f);
    // A linear scale from 0.1 to 1 would stand at 0.55 here.
    EXPECT_GT(BadgeScale(), 0.1f + 0.9f * 0.5f) << "the badge springs up ahead of a linear scale (out-back)";
    runtime->StepFrames(HALF_SECOND / 2);  // 0.5 s after the frame it started: the fade is done ...
    EXPECT_EQ(CurtainAlpha(), 1);
    EXPECT_EQ(mediator().state(), State::Hidden) << "... but the routine resumes a frame later";
    EXPECT_EQ(continued, 0);
    runtime->StepFrames(1);
    EXPECT_EQ(mediator().state(), State::Shown);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(log.Count(CONTINUE), 1);
    ExpectShownLook();
    runtime->StepFrames(10);
    EXPECT_EQ(BadgeAnimation(), "hold") << "the heart beats while the curtain stays";

    RequestHide();
    EXPECT_EQ(log.Count(HIDING), 1);
    runtime->StepFrames(1);
    EXPECT_EQ(BadgeAnimation(), "out");
    // Frame 30 of the hide: the badge has faded out while growing to almost five times its size,
    // and the curtain's own fade is only about to begin.
    runtime->StepFrames(HALF_SECOND - 1);
    EXPECT_EQ(CurtainAlpha(), 1) << "the curtain waits half a second while the badge pops out";
    EXPECT_NEAR(BadgeAlpha(), 0, 1e-3f);
    EXPECT_GT(BadgeScale(), 4.9f);
    // Frame 45, half way through the curtain's fade, which takes up frames 30 to 60.
    runtime->StepFrames(HALF_SECOND / 2);
    EXPECT_NEAR(CurtainAlpha(), 0.5f, 1e-3f);
    runtime->StepFrames(HALF_SECOND / 2);  // one second after it started
    EXPECT_EQ(CurtainAlpha(), 0);
    EXPECT_EQ(mediator().state(), State::Shown);
    runtime->StepFrames(1);
    EXPECT_EQ(mediator().state(), State::Hidden);
    // The continue step is logged at the end of the hide too, although no action was left to run.
    EXPECT_EQ(log.Count(CONTINUE), 2);
    EXPECT_EQ(continued, 1) << "the action was cleared after it ran";
    // The badge ended the hide at nearly five times its size, so this also proves that its scale
    // was put back to 0.1.
    ExpectHiddenLook();
}

TEST_F(UITransitionTest, ContinueActionRunsOnceWhenShownAndWhenHiddenIfSetMeanwhile) {
    std::vector<std::string> ran;
    uiState().continueAction = [&] {
        ran.push_back("switch scene");
        uiState().continueAction = [&] { ran.push_back("lost"); };  // set while running: cleared with it
    };
    RequestShow();
    runtime->StepFrames(HALF_SECOND + 1);
    EXPECT_EQ(ran, std::vector<std::string>{"switch scene"});
    EXPECT_FALSE(uiState().continueAction);

    // Set while the curtain is already Shown, so nothing runs it until the hide has finished.
    uiState().continueAction = [&] { ran.push_back("after hiding"); };
    RequestHide();
    runtime->StepFrames(ONE_SECOND + 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"switch scene", "after hiding"}));
    EXPECT_FALSE(uiState().continueAction);

    // Without an action the curtain only logs.
    RequestShow();
    runtime->StepFrames(HALF_SECOND + 1);
    // The third continue step finds no action: the log count goes up to 3 while the list stays at
    // two entries.
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(log.Count(CONTINUE), 3);
}

TEST_F(UITransitionTest, RequestsMatchingTheStateOrOpposingARunningOneAreIgnored) {
    struct Case {
        const char* what;
        bool showFirst;        // bring the curtain to Shown first
        bool first, second;    // true: show, false: hide; the second follows at once
        State expected;        // state once everything has finished
    };
    const Case cases[] = {
        {"a fresh curtain ignores hide", false, false, false, State::Hidden},
        {"show then hide at once: the hide is lost", false, true, false, State::Shown},
        {"a shown curtain ignores show", true, true, true, State::Shown},
        {"hide then show at once: the show is lost", true, false, true, State::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.showFirst) {
            RequestShow();
            runtime->StepFrames(HALF_SECOND + 1);
            ASSERT_EQ(mediator().state(), State::Shown);
        }
        // Forgets the preparing show, so that only the two requests under test are counted.
        log.Clear();
        int continued = 0;
        uiState().continueAction = [&] { ++continued; };
        // Both requests are dispatched with no frame between them, so the second meets a routine
        // that has only just started, or none if the first was ignored.
        c.first ? RequestShow() : RequestHide();
        c.second ? RequestShow() : RequestHide();
        // 180 frames are more than a hide and a show in a row need (61 + 31), so a second request
        // that was wrongly queued would have finished and would show in the state.
        runtime->StepFrames(ONE_SECOND * 3);
        EXPECT_EQ(mediator().state(), c.expected);
        // A request is accepted when it asks for the other state: show on a hidden curtain gives
        // true != false, show on a shown one true != true, which is ignored. The second request
        // never adds to the counts.
        const bool firstAccepted = c.first != c.showFirst;
        EXPECT_EQ(log.Count(SHOWING) + log.Count(HIDING), firstAccepted ? 1 : 0);
        EXPECT_EQ(continued, firstAccepted ? 1 : 0);
        if (c.expected == State::Shown) ExpectShownLook();
        else ExpectHiddenLook();
        // Back to a fresh hidden curtain for the next case.
        uiState().continueAction = nullptr;
        RequestHide();
        runtime->StepFrames(ONE_SECOND + 1);
        ASSERT_EQ(mediator().state(), State::Hidden);
    }
}

TEST_F(UITransitionTest, ARepeatedRequestRestartsTheRunningRoutine) {
    RequestShow();
    // Ten of the 30 fade frames put the alpha at about a third.
    runtime->StepFrames(10);
    EXPECT_GT(CurtainAlpha(), 0.25f);
    RequestShow();
    EXPECT_EQ(log.Count(SHOWING), 2);
    ExpectHiddenLook();  // the hidden look at once
    runtime->StepFrames(HALF_SECOND);
    EXPECT_EQ(mediator().state(), State::Hidden) << "the show counts from the second request";
    EXPECT_EQ(CurtainAlpha(), 1);
    runtime->StepFrames(1);
    EXPECT_EQ(mediator().state(), State::Shown);
    // One continue step for two requests: the interrupted routine must not reach its end as well.
    EXPECT_EQ(log.Count(CONTINUE), 1);

    RequestHide();
    // Ten frames into the curtain's fade, which starts at frame 30, so the alpha is down to about
    // two thirds.
    runtime->StepFrames(HALF_SECOND + 10);
    EXPECT_LT(CurtainAlpha(), 1);
    RequestHide();
    EXPECT_EQ(log.Count(HIDING), 2);
    ExpectShownLook();  // the shown look at once; the first hide's fades are gone
    runtime->StepFrames(ONE_SECOND);
    EXPECT_EQ(mediator().state(), State::Shown);
    EXPECT_EQ(CurtainAlpha(), 0);
    runtime->StepFrames(1);
    EXPECT_EQ(mediator().state(), State::Hidden);
    EXPECT_EQ(log.Count(CONTINUE), 2);
}

// TEST_F builds its fixture without arguments, so opening the audio layer takes a fixture type of
// its own.
struct UITransitionSoundTest : UITransitionTest {
    UITransitionSoundTest() : UITransitionTest(true) {}
};

TEST_F(UITransitionSoundTest, EachAcceptedRequestPlaysItsEffect) {
    RequestShow();
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UITransitionIn"), 1);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=UITransitionIn"));
    EXPECT_EQ(audio->PlayingOneShotCount(), 1);
    RequestShow();  // a restart plays it again
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UITransitionIn"), 2);
    runtime->StepFrames(HALF_SECOND + 1);
    RequestShow();  // ignored: no sound
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UITransitionIn"), 2);
    RequestHide();
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play UITransitionOut"), 1);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=UITransitionOut"));
    // No exact count, since the show's effects may still be sounding next to this one.
    EXPECT_GE(audio->PlayingOneShotCount(), 1);
}

TEST_F(UITransitionTest, CoveredScreenShowsTheMintCurtainWithTheBadgeInTheMiddle) {
    auto display = engine::Display::Create(engine::DisplayMode::Headless, 480, 270);
    ASSERT_TRUE(display);
    engine::Graphics graphics(*display, *runtime);
    // Taken before the request, as the reference for both the mint check and the cleared screen at
    // the end.
    const engine::Color32 before = graphics.Capture().GetPixel(20, 20);
    RequestShow();
    runtime->StepFrames(HALF_SECOND + 20);
    engine::PixelBuffer shot = graphics.Capture();
    auto near = [](engine::Color32 a, int r, int g, int b, int tolerance) {
        return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
    };
    // 270 px high: one canvas unit is a quarter pixel; the badge is about 126 px across.
    engine::Color32 corner = shot.GetPixel(20, 20), centre = shot.GetPixel(240, 136), heart = shot.GetPixel(240, 115);
    // The picture's rows count upwards from the bottom: the middle is at y = 135, and the heart's
    // sample at y = 115 lies below it.
    EXPECT_TRUE(near(corner, 0x8f, 0xe0, 0xc4, 24)) << "mint curtain at the corner";
    EXPECT_FALSE(near(before, 0x8f, 0xe0, 0xc4, 24)) << "nothing mint before the curtain came";
    EXPECT_TRUE(near(centre, 255, 255, 255, 20)) << "the white cross in the middle";
    EXPECT_TRUE(near(heart, 0xff, 0x6f, 0x61, 20)) << "the red heart below the cross";

    RequestHide();
    runtime->StepFrames(ONE_SECOND + 1);
    engine::Color32 after = graphics.Capture().GetPixel(20, 20);
    EXPECT_EQ(after, before) << "the screen is clear again";
}

TEST_F(UITransitionTest, TheHiddenCurtainReleasesThePicturesNoLongerShown) {
    auto display = engine::Display::Create(engine::DisplayMode::Headless, 480, 270);
    ASSERT_TRUE(display);
    engine::Graphics graphics(*display, *runtime);
    graphics.Capture();
    // Counted after a capture, because drawing is what brings the pictures in; the count before it
    // would be too low to compare with.
    const size_t uncovered = graphics.textures().Count();
    RequestShow();
    runtime->StepFrames(HALF_SECOND + 20);
    graphics.Capture();
    ASSERT_GT(graphics.textures().Count(), uncovered) << "the curtain and its badge have their pictures";
    RequestHide();
    runtime->StepFrames(ONE_SECOND + 1);
    ASSERT_EQ(mediator().state(), State::Hidden);
    // The order matters: one drawing without the curtain, then a frame, and only then is the count
    // expected to be back where it was.
    graphics.Capture();  // the screen without the curtain
    runtime->StepFrames(1);
    EXPECT_EQ(graphics.textures().Count(), uncovered);
}

}  // namespace
