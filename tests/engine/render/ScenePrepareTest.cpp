// Windowed runs prepare a scene while it loads: its pictures (hidden ones too) are rasterised
// during its loading frames, so the frame that first shows it rasterises nothing. Frames drawn on
// demand (headless runs) keep the fixed number of loading frames.
#include "engine/render/RenderFixture.h"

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
        while (!op->isDone && frames < 600) {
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
    EXPECT_EQ(prepared, 4);  // the hills, the hidden badge, the button and the hidden panel
    runtime.StepFrames(1);   // the first frame that shows the scene
    EXPECT_EQ(graphics->textures().LoadCount(), prepared);
    // A hidden part shows later without rasterising either, even after unused pictures went.
    runtime.scenes().UnloadUnusedAssets();
    runtime.StepFrames(1);
    Object::Find("Canvas")->FindChild("Popup")->SetActive(true);
    for (Object* root : runtime.scenes().GetScene(SCENE)->Roots())
        if (root->name == "Hidden") root->SetActive(true);
    runtime.StepFrames(2);
    EXPECT_EQ(graphics->textures().LoadCount(), prepared);
}

TEST_F(ScenePrepareTest, FramesDrawnOnDemandKeepTheFixedLoadingFrames) {
    graphics->SetFramePolicy(FramePolicy::OnDemand);
    EXPECT_EQ(LoadFrames(), SceneManager::LOAD_FRAMES);
    EXPECT_EQ(graphics->textures().LoadCount(), 0);  // nothing drawn yet, nothing made
}

}  // namespace
