// Windowed runs prepare a scene while it loads: its pictures (hidden ones too) are rasterised
// during its loading frames, so the frame that first shows it rasterises nothing; scenes loading
// side by side are prepared together. Frames drawn on
// demand (headless runs) keep the fixed number of loading frames.
#include "engine/render/RenderFixture.h"

#include <chrono>
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr const char* SCENE = "PreparedScene";

void BuildPreparedScene(Scene& scene) {
    Object* hills = scene.CreateRoot("Hills");
    hills->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("home/hills_far");
    Object* hidden = scene.CreateRoot("Hidden");
    hidden->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("ui/badge_heart");
    hidden->SetActive(false);
    Object* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    Object* button = canvas->CreateChild("Button");
    auto* rt = button->AddComponent<RectTransform>();
    rt->sizeDelta = {300, 300};
    button->AddComponent<Image>()->sprite = Sprite::FromPath("ui/button_play");
    Object* popup = canvas->CreateChild("Popup");
    popup->AddComponent<RectTransform>()->sizeDelta = {600, 400};
    popup->AddComponent<Image>()->sprite = Sprite::FromPath("ui/panel");
    popup->SetActive(false);
}

class ScenePrepareTest : public RenderFixture {
protected:
    void SetUp() override {
        Open(320, 180);
        SceneRegistry::Register(SCENE, BuildPreparedScene);
    }
    void TearDown() override { SceneRegistry::Unregister(SCENE); }
    // Frames until the scene is active.
    int LoadFrames() {
        auto op = runtime.scenes().LoadSceneAsync(SCENE);
        int frames = 0;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!op->isDone && std::chrono::steady_clock::now() < limit) {
            runtime.StepFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScenePrepareTest, AWindowedSceneShowsWithItsPicturesAlreadyMade) {
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    int frames = LoadFrames();
    ASSERT_TRUE(runtime.scenes().IsLoaded(SCENE));
    EXPECT_GE(frames, SceneManager::LOAD_FRAMES);
    const int64_t prepared = graphics->textures().LoadCount();
    EXPECT_EQ(prepared, 2);  // the hills and the button; the hidden badge and panel wait until shown
    runtime.StepFrames(1);   // the first frame that shows the scene
    EXPECT_EQ(graphics->textures().LoadCount(), prepared);
    EXPECT_EQ(graphics->textures().DrawTimeLoadCount(), 0);
    // Hidden parts shown later are made by the worker: no frame rasterises them.
    runtime.scenes().UnloadUnusedAssets();
    runtime.StepFrames(1);
    Object::Find("Canvas")->FindChild("Popup")->SetActive(true);
    for (Object* root : runtime.scenes().GetScene(SCENE)->Roots())
        if (root->name == "Hidden") root->SetActive(true);
    runtime.StepFrames(1);
    EXPECT_EQ(graphics->textures().DrawTimeLoadCount(), 0);
    while (!graphics->textures().FinishPrepared(1000)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(graphics->textures().LoadCount(), prepared + 2);
}

// Two scenes loading side by side are prepared together: each waits for its own pictures, they
// activate in the order asked for, and neither rasterises when first shown.
TEST_F(ScenePrepareTest, ScenesLoadingSideBySideAreEachShownWithTheirPictures) {
    constexpr const char* OTHER = "PreparedSceneToo";
    SceneRegistry::Register(OTHER, [](Scene& s) { s.CreateRoot("Sky")->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("home/sky"); });
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    std::vector<std::string> order;
    runtime.scenes().sceneLoaded.Connect([&](Scene& s) { order.push_back(s.name()); }).Release();
    auto first = runtime.scenes().LoadSceneAsync(SCENE);
    auto second = runtime.scenes().LoadSceneAsync(OTHER);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(first->isDone && second->isDone) && std::chrono::steady_clock::now() < limit) runtime.StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{SCENE, OTHER}));
    EXPECT_EQ(graphics->textures().LoadCount(), 3);  // the hills, the button and the sky
    runtime.StepFrames(1);
    EXPECT_EQ(graphics->textures().LoadCount(), 3);
    EXPECT_EQ(graphics->textures().DrawTimeLoadCount(), 0);
    SceneRegistry::Unregister(OTHER);
}

TEST_F(ScenePrepareTest, FramesDrawnOnDemandKeepTheFixedLoadingFrames) {
    graphics->SetFramePolicy(FramePolicy::OnDemand);
    EXPECT_EQ(LoadFrames(), SceneManager::LOAD_FRAMES);
    EXPECT_EQ(graphics->textures().LoadCount(), 0);  // nothing drawn yet, nothing made
}

}  // namespace

namespace {

// In a window no frame rasterises: a picture never made shows once the worker made it, and a
// sprite changing size (a scale tween's steps) draws the nearest raster made so far while the
// worker makes the new width; once there, frames show exactly what a frame drawn directly does.
TEST_F(ScenePrepareTest, WindowedFramesNeverRasteriseWhileDrawing) {
    Object* badge = scene->CreateRoot("Badge");
    auto* sr = badge->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromPath("ui/badge_heart", 10);  // 160 px: 16 units, 160 screen px at scale 1
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    auto waitForWorker = [&] {
        while (!graphics->textures().FinishPrepared(1000)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const Color32 background = graphics->Capture().GetPixel(160, 90);  // not made yet: not drawn
    waitForWorker();
    EXPECT_NE(graphics->Capture().GetPixel(160, 90), background);
    for (float scale : {0.8f, 0.6f, 0.9f}) {
        SCOPED_TRACE(scale);
        badge->transform.SetLocalScale({scale, scale, 1});
        const int64_t before = graphics->textures().LoadCount();
        // The frames of the change: drawn from a raster made before.
        EXPECT_NE(graphics->Capture().GetPixel(160, 90), background);
        runtime.StepFrames(1);
        waitForWorker();
        EXPECT_GT(graphics->textures().LoadCount(), before);
        runtime.StepFrames(1);
    }
    EXPECT_EQ(graphics->textures().DrawTimeLoadCount(), 0);
    PixelBuffer refined = graphics->Capture();
    graphics->SetFramePolicy(FramePolicy::OnDemand);
    EXPECT_EQ(refined.pixels(), graphics->Capture().pixels());
}

}  // namespace
