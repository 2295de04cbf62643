// The start-up flow headless on fixed frames: SceneNames::Init asks for the intro and the
// persistent interface, the intro holds the home scene back while the logo movie plays, a touch or
// the skip control lets it in, and the intro goes only once the home load is (almost) done. The
// home and persistent interface scenes are stood in for by small scenes registered here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "TempFolder.h"
#include "content/Content.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/CheckFramework.h"
#include "game/core/InitMediator.h"
#include "game/core/InitView.h"
#include "game/core/SceneNames.h"
#include "game/core/VosselIntroMediator.h"
#include "game/core/VosselIntroView.h"
#include "mvc/Context.h"

namespace {

// Notes the frame its scene became active.
class ArrivalProbe : public engine::Component {
public:
    static inline int64_t arrivedFrame = -1;
    void Awake() override { arrivedFrame = engine::Time::frameCount(); }
};

class IntroFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Shared().Open(prefs.path.string());
        input.SetUiRaycaster(engine::UiRaycast);
        content::RegisterContent();
        ArrivalProbe::arrivedFrame = -1;
        StandIn(SceneNames::PERSISTENT_UI, [](engine::Scene& s) { s.CreateRoot("PersistentStandIn"); });
        StandIn(SceneNames::Home, [](engine::Scene& s) { s.CreateRoot("HomeStandIn")->AddComponent<ArrivalProbe>(); });
        runtime.scenes().sceneLoaded.Connect([this](engine::Scene& s) { loadOrder.push_back(s.name()); }).Release();
    }

    void TearDown() override {
        runtime.scenes().UnloadAll();
        for (auto& [name, builder] : replaced) {
            if (builder) engine::SceneRegistry::Register(name, *builder);
            else engine::SceneRegistry::Unregister(name);
        }
        engine::Preferences::Shared().Open((prefs.path / "after").string());
    }

    // Registers a stand-in for a scene, putting the real builder (if any) back afterwards.
    void StandIn(const std::string& name, engine::SceneRegistry::Builder builder) {
        if (!replaced.count(name)) {
            const auto* old = engine::SceneRegistry::Get(name);
            replaced[name] = old ? std::optional(*old) : std::nullopt;
        }
        engine::SceneRegistry::Register(name, std::move(builder));
    }

    // Steps frames until `done` holds; the number of frames stepped, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            runtime.StepFrames(1);
        }
        return done() ? limit : -1;
    }

    bool Loaded(const char* name) { return runtime.scenes().IsLoaded(name); }

    // Starts the game and steps until the logo movie plays in the intro.
    VosselIntroView* StartToMovie() {
        runtime.scenes().LoadSceneAsync(SceneNames::Init);
        EXPECT_GE(StepUntil([&] { return Loaded(SceneNames::VosselIntro) && movies.IsPlaying(); }), 0);
        engine::Scene* intro = runtime.scenes().GetScene(SceneNames::VosselIntro);
        return intro ? intro->Find("VosselIntro")->GetComponent<VosselIntroView>() : nullptr;
    }

    void Tap(engine::Vec2 at) {
        input.InjectTouchDown(1, at);
        runtime.StepFrames(1);
        input.InjectTouchUp(1, at);
        runtime.StepFrames(1);
    }

    TempFolder prefs;
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::InputSystem input{runtime, engine::EventSource::InjectedOnly};
    engine::MoviePlayer movies{runtime};
    std::vector<std::string> loadOrder;
    std::map<std::string, std::optional<engine::SceneRegistry::Builder>> replaced;
};

TEST_F(IntroFlowTest, StartUpLoadsTheIntroThenThePersistentInterfaceAndHoldsHomeDuringTheMovie) {
    // From the first frame of SceneNames::Init the placeholder camera draws the logo's mint, until
    // the intro is there; then it goes.
    std::vector<std::string> frames;
    runtime.AddHook(engine::Phase::Render, [&](float) {
        if (!Loaded(SceneNames::Init)) return;
        bool mint = false;
        for (engine::Camera* c : engine::Camera::AllCameras()) mint = mint || c->backgroundColor == 0xB2ECD6u;
        bool placeholder = runtime.scenes().GetScene(SceneNames::Init)->Find("InitView/Main Camera") != nullptr;
        frames.push_back(std::string(mint ? "mint" : "black") + (placeholder ? "+placeholder" : "") + (Loaded(SceneNames::VosselIntro) ? "+intro" : ""));
    });
    runtime.scenes().LoadSceneAsync(SceneNames::Init);
    ASSERT_GE(StepUntil([&] { return Loaded(SceneNames::VosselIntro); }), 0);
    runtime.StepFrames(1);
    const std::vector<std::string> expected{"mint+placeholder", "mint+placeholder", "mint+placeholder", "mint+placeholder+intro", "mint+intro"};
    EXPECT_EQ(frames, expected);

    ASSERT_GE(StepUntil([&] { return Loaded(SceneNames::PERSISTENT_UI); }), 0);
    EXPECT_EQ(loadOrder, (std::vector<std::string>{SceneNames::Init, SceneNames::VosselIntro, SceneNames::PERSISTENT_UI}));
    ASSERT_TRUE(movies.IsPlaying());
    EXPECT_EQ(log.Count("[MoviePlayer] Playing 'logo.mp4'"), 1) << "the logo movie plays";

    // The views got their mediators, and the intro's dummy text is hidden.
    engine::Scene* intro = runtime.scenes().GetScene(SceneNames::VosselIntro);
    auto* view = intro->Find("VosselIntro")->GetComponent<VosselIntroView>();
    auto* initView = runtime.scenes().GetScene(SceneNames::Init)->Find("InitView")->GetComponent<InitView>();
    ASSERT_NE(engine::Runtime::CurrentService<mvc::Context>(), nullptr);
    EXPECT_NE(dynamic_cast<VosselIntroMediator*>(engine::Runtime::CurrentService<mvc::Context>()->GetMediator(*view)), nullptr);
    EXPECT_NE(dynamic_cast<InitMediator*>(engine::Runtime::CurrentService<mvc::Context>()->GetMediator(*initView)), nullptr);
    ASSERT_NE(intro->Find("dummyText"), nullptr);
    EXPECT_FALSE(intro->Find("dummyText")->activeSelf());
    EXPECT_EQ(log.Count("[LoadingSign] Loading...."), 1);

    // While the movie plays the home scene is loaded but held back at 0.9.
    runtime.StepFrames(60);
    ASSERT_TRUE(movies.IsPlaying());
    ASSERT_NE(view->gameIntroLoading, nullptr);
    EXPECT_FALSE(view->gameIntroLoading->allowSceneActivation);
    EXPECT_FLOAT_EQ(view->gameIntroLoading->progress, 0.9f);
    EXPECT_FALSE(Loaded(SceneNames::Home));

    // The movie runs out: home arrives, the intro goes.
    ASSERT_GE(StepUntil([&] { return !Loaded(SceneNames::VosselIntro); }), 0);
    EXPECT_EQ(movies.lastEnd(), engine::MovieEnd::Finished);
    EXPECT_TRUE(Loaded(SceneNames::Home));
    EXPECT_EQ(loadOrder.back(), SceneNames::Home);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(IntroFlowTest, ATouchOrTheSkipControlLetsHomeInBeforeTheMovieEnds) {
    struct Case {
        const char* name;
        bool cancelOnTouch;
        bool onSkip;  // else a touch in the middle of the screen
        engine::MovieEnd movieEnd;
    };
    const Case cases[] = {
        {"a touch cancels the movie", true, false, engine::MovieEnd::Cancelled},
        {"a tap on the skip control cancels the movie as well", true, true, engine::MovieEnd::Cancelled},
        {"the skip control lets home in while the movie still plays", false, true, engine::MovieEnd::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.scenes().UnloadAll();
        ArrivalProbe::arrivedFrame = -1;
        movies.cancelOnTouch = c.cancelOnTouch;
        VosselIntroView* view = StartToMovie();
        ASSERT_NE(view, nullptr);
        runtime.StepFrames(20);
        ASSERT_TRUE(movies.IsPlaying());
        engine::Vec2 at{runtime.screenWidth() * 0.5f, runtime.screenHeight() * 0.5f};
        if (c.onSkip) {
            engine::Object* skip = engine::Object::Find("SkipButton");
            ASSERT_NE(skip, nullptr);
            at = skip->GetComponent<engine::RectTransform>()->ScreenCenter();
            EXPECT_GT(at.x, runtime.screenWidth() * 0.8f) << "in the top-right corner";
            EXPECT_GT(at.y, runtime.screenHeight() * 0.8f);
        }
        const int64_t tapFrame = runtime.frameCount() + 1;
        Tap(at);
        EXPECT_TRUE(view->gameIntroLoading->allowSceneActivation);
        ASSERT_GE(StepUntil([&] { return !Loaded(SceneNames::VosselIntro); }, 10), 0);
        EXPECT_TRUE(Loaded(SceneNames::Home));
        EXPECT_LE(ArrivalProbe::arrivedFrame, tapFrame + 4) << "home arrives within a few frames of the tap";
        EXPECT_EQ(movies.lastEnd(), c.movieEnd);
        EXPECT_EQ(movies.IsPlaying(), c.movieEnd == engine::MovieEnd::None);
        movies.Cancel();
        // The skip and the end of the movie both lead to LoadHome; the intro goes once, quietly.
        runtime.StepFrames(3);
        EXPECT_EQ(log.Count("[SceneManager::UnloadSceneAsync] Scene '" + std::string(SceneNames::VosselIntro) + "' is not loaded"), 0);
    }
}

TEST_F(IntroFlowTest, TheIntroStaysUntilTheHomeLoadReachesItsEnd) {
    // A load held back ahead of the home load keeps it from activating (it goes on loading side
    // by side up to 0.9): home is requested in the intro's first frame, after this one.
    StandIn("HoldUp", [](engine::Scene& s) { s.CreateRoot("HoldUp"); });
    runtime.scenes().LoadSceneAsync(SceneNames::Init);
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    ASSERT_TRUE(Loaded(SceneNames::Init));
    auto holdUp = runtime.scenes().LoadSceneAsync("HoldUp");
    holdUp->allowSceneActivation = false;

    ASSERT_GE(StepUntil([&] { return Loaded(SceneNames::VosselIntro) && movies.IsPlaying(); }), 0);
    auto* view = runtime.scenes().GetScene(SceneNames::VosselIntro)->Find("VosselIntro")->GetComponent<VosselIntroView>();
    Tap({100, 100});
    ASSERT_FALSE(movies.IsPlaying());
    ASSERT_TRUE(view->gameIntroLoading->allowSceneActivation);
    std::shared_ptr<engine::AsyncOperation> home = view->gameIntroLoading;

    // Held: home does not get past 0.9, the intro stays with its loading sign.
    for (int frame = 0; frame < 120; ++frame) {
        runtime.StepFrames(1);
        ASSERT_LT(home->progress, 0.98f);
        ASSERT_TRUE(Loaded(SceneNames::VosselIntro)) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(home->progress, 0.9f) << "the home load was seen on its way";
    EXPECT_NE(engine::Object::Find("LoadingSign"), nullptr);

    // Released: frame by frame, the intro is there while the home load is below 0.98.
    holdUp->allowSceneActivation = true;
    std::vector<float> seen;
    int unloadedAt = -1;
    for (int frame = 0; frame < 30 && unloadedAt < 0; ++frame) {
        runtime.StepFrames(1);
        seen.push_back(home->progress);
        if (home->progress < 0.98f) {
            ASSERT_TRUE(Loaded(SceneNames::VosselIntro)) << "progress " << home->progress;
        }
        if (!Loaded(SceneNames::VosselIntro)) unloadedAt = frame;
    }
    ASSERT_GE(unloadedAt, 0);
    EXPECT_TRUE(Loaded(SceneNames::Home));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_GE(seen[seen.size() - 2], 0.98f) << "the intro went in the frame after the home load was done";
}

TEST_F(IntroFlowTest, AContentSceneStartedAloneLeadsToTheNormalStart) {
    StandIn(SceneNames::HOUSE, [](engine::Scene& s) { s.CreateRoot("HouseStandIn")->AddComponent<CheckFramework>(); });
    runtime.scenes().LoadSceneAsync(SceneNames::HOUSE);
    ASSERT_GE(StepUntil([&] { return Loaded(SceneNames::VosselIntro); }), 0);
    EXPECT_FALSE(Loaded(SceneNames::HOUSE));
    // The persistent interface, loading side by side with the intro, arrives right after it.
    EXPECT_EQ(loadOrder, (std::vector<std::string>{SceneNames::HOUSE, SceneNames::Init, SceneNames::VosselIntro, SceneNames::PERSISTENT_UI}));
    EXPECT_EQ(log.Count("[StartCommand::Execute] Starting ..."), 1);
    EXPECT_TRUE(movies.IsPlaying());
}

TEST_F(IntroFlowTest, TheMovieIsDrawnOverEverythingFittedOnBlack) {
    // A square screen: the 16:9 movie fills the width, with black bars above and below.
    auto display = engine::Display::Create(engine::DisplayMode::Headless, 320, 320);
    ASSERT_TRUE(display);
    engine::Graphics graphics(*display, runtime);
    StartToMovie();
    runtime.StepFrames(30);
    ASSERT_TRUE(movies.IsPlaying());
    const engine::MovieRect fit = movies.FitRect(320, 320);
    ASSERT_EQ(fit, (engine::MovieRect{0, 70, 320, 180}));
    engine::PixelBuffer shot = graphics.Capture();
    auto near = [](engine::Color32 c, int r, int g, int b) { return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16; };
    const engine::Color32 bar = shot.GetPixel(160, 10), corner = shot.GetPixel(6, 76);
    EXPECT_TRUE(near(bar, 0, 0, 0)) << "black bar " << int(bar.r) << "," << int(bar.g) << "," << int(bar.b);
    EXPECT_TRUE(near(corner, 178, 236, 214)) << "the logo's mint " << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);

    // Once the movie is cancelled the intro's own mint fills the screen, bars and all.
    movies.Cancel();
    shot = graphics.Capture();
    EXPECT_TRUE(near(shot.GetPixel(160, 10), 178, 236, 214));
}

}  // namespace
