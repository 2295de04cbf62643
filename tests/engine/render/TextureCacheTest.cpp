// The texture cache holds one raster per picture once its size settles: widths of an SVG that
// another width replaced (a zoom's steps, a prepared width never shown) are released a while
// later, while widths still drawn stay. A scene that unloads leaves its pictures behind only
// until the frame drawn without it. While frames refine (new widths made by the worker), a width
// standing in for one not made yet goes as soon as that one is there, and widths a newer one
// replaced before they were made are never made.
#include "engine/render/RenderFixture.h"

#include <chrono>
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class TextureCacheTest : public RenderFixture {
protected:
    TextureCache& cache() { return graphics->textures(); }

    // Runs `frames` frames, each drawing the picture at every width of `widths`.
    void Frames(int frames, std::initializer_list<int> widths) {
        for (int i = 0; i < frames; ++i) {
            cache().BeginFrame();
            for (int w : widths) ASSERT_NE(cache().Get("ui/badge_heart", w), nullptr) << w;
        }
    }

    // One refining frame as drawn every frame: what the worker finished is uploaded, then the
    // picture is drawn at `widths`; true when nothing was left queued at the upload.
    bool RefiningFrame(std::initializer_list<int> widths) {
        cache().SetRefining(true);
        cache().BeginFrame();
        const bool done = cache().FinishPrepared(1000);
        for (int w : widths) cache().Get("ui/badge_heart", w);
        return done;
    }
    // Refining frames drawing `widths` until the worker has made all it was asked for.
    void RefineUntilDone(std::initializer_list<int> widths) {
        for (int i = 0; i < 2000 && !RefiningFrame(widths); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The width of the raster drawn for the picture asked at `width`.
    int DrawnWidth(int width) {
        int w = 0;
        if (SDL_Texture* t = cache().Get("ui/badge_heart", width)) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }
};

TEST_F(TextureCacheTest, WidthsReplacedByAnotherAreReleasedAndThoseStillDrawnStay) {
    struct Case {
        const char* what;
        std::initializer_list<int> before, after;
        size_t left;
    };
    const Case cases[] = {
        {"a zoom's steps leave the width it settles at", {40, 48, 64}, {64}, 1},
        {"two sizes drawn every frame both stay", {40, 64}, {40, 64}, 2},
        {"a width drawn again stays with the newest", {40}, {40, 80}, 2},
    };
    for (const Case& c : cases) {
        cache().Clear();
        Frames(1, c.before);
        Frames(90, c.after);
        EXPECT_EQ(cache().Count(), c.left) << c.what;
    }
}

TEST_F(TextureCacheTest, AReplacedWidthIsMadeAgainWhenItIsWantedAgain) {
    cache().Clear();
    Frames(1, {40});
    Frames(90, {64});
    ASSERT_EQ(cache().Count(), 1u);
    const int64_t loads = cache().LoadCount();
    Frames(1, {40});
    EXPECT_EQ(cache().LoadCount(), loads + 1);
    EXPECT_EQ(cache().Count(), 1u);  // and it replaces the width no longer drawn at once
}

TEST_F(TextureCacheTest, APreparedWidthOutlivesItsScenesPreparationOnly) {
    cache().Clear();
    Frames(1, {40});
    cache().BeginPreparing();
    EXPECT_EQ(cache().Get("ui/badge_heart", 120), nullptr);  // queued for the workers
    const std::vector<std::string> asked = cache().EndPreparing();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(cache().IsQueued(asked[0]));
    while (!cache().FinishPrepared(1000)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(cache().IsQueued(asked[0]));
    // Another width drawn meanwhile does not replace the prepared one while a scene may still
    // be preparing...
    Frames(90, {40});
    EXPECT_EQ(cache().Count(), 2u);
    // ...but does once a scene's preparation would long be over.
    Frames(150, {40});
    EXPECT_EQ(cache().Count(), 1u);
    const int64_t loads = cache().LoadCount();
    Frames(1, {40});
    EXPECT_EQ(cache().LoadCount(), loads);  // the drawn width is the one kept
}

TEST_F(TextureCacheTest, AStandInGoesOnceTheWidthItStoodForIsMade) {
    struct Case {
        const char* what;
        std::initializer_list<int> drawn;
        size_t left;
    };
    const Case cases[] = {
        {"the stand-in goes with the upload", {64}, 1},
        {"a width also drawn at its own size stays", {40, 64}, 2},
    };
    for (const Case& c : cases) {
        cache().Clear();
        cache().SetRefining(false);
        Frames(1, {40});
        const int standIn = DrawnWidth(40);
        RefiningFrame(c.drawn);  // 64 queued, 40 drawn in its place
        EXPECT_EQ(DrawnWidth(64), standIn) << c.what;
        // The frame that uploads 64 has released what only stood in for it, before drawing.
        bool done = false;
        for (int i = 0; i < 2000 && !done; ++i) {
            cache().BeginFrame();
            done = cache().FinishPrepared(1000);
            if (!done) {
                for (int w : c.drawn) cache().Get("ui/badge_heart", w);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(done) << c.what;
        EXPECT_EQ(cache().Count(), c.left) << c.what;
        EXPECT_EQ(DrawnWidth(64), 64) << c.what;
    }
}

TEST_F(TextureCacheTest, AWidthReplacedBeforeItIsMadeIsNeverMade) {
    struct Case {
        const char* what;
        std::initializer_list<int> next;  // drawn in the frames after 48 was asked for
        int64_t made;
        int drawnAsked, drawnWidth;
    };
    const Case cases[] = {
        {"a zoom's next step replaces it", {64}, 1, 64, 64},
        {"not drawn for a while but not replaced: made", {}, 1, 48, 48},
        {"drawn on beside the newer one: both made", {48, 64}, 2, 48, 48},
    };
    for (const Case& c : cases) {
        cache().Clear();
        cache().SetRefining(false);
        Frames(1, {40});
        const int64_t loads = cache().LoadCount();
        // The workers wait until the frames have decided about 48: asked, then replaced or not.
        cache().HoldWorkers(true);
        RefiningFrame({48});
        RefiningFrame(c.next);
        RefiningFrame(c.next);
        cache().HoldWorkers(false);
        RefineUntilDone(c.next);
        EXPECT_EQ(cache().LoadCount() - loads, c.made) << c.what;
        EXPECT_EQ(DrawnWidth(c.drawnAsked), c.drawnWidth) << c.what;
    }
}

TEST_F(TextureCacheTest, AnUnloadedScenesPicturesGoOnceAFrameIsDrawnWithoutIt) {
    constexpr const char* LEAVING = "LeavingScene";
    SceneRegistry::Register(LEAVING, [](Scene& s) { s.CreateRoot("Hills")->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("home/hills_far"); });
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    struct Case {
        const char* what;
        bool afterFrame;
        size_t left;
    };
    const Case cases[] = {{"released as the frame without it ends", true, 0}, {"released at once: the last frame still drew it", false, 1}};
    for (const Case& c : cases) {
        cache().Clear();
        auto load = runtime.scenes().LoadSceneAsync(LEAVING);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!load->isDone && std::chrono::steady_clock::now() < limit) runtime.StepFrames(1);  // prepared by the worker
        ASSERT_TRUE(load->isDone) << c.what;
        runtime.StepFrames(1);
        ASSERT_EQ(cache().Count(), 1u) << c.what;
        auto unload = runtime.scenes().UnloadSceneAsync(LEAVING);
        ASSERT_TRUE(unload);
        const bool afterFrame = c.afterFrame;
        unload->completed.Connect([afterFrame](AsyncOperation&) {
            if (afterFrame) Runtime::Current().scenes().UnloadUnusedAssetsAfterFrame();
            else Runtime::Current().scenes().UnloadUnusedAssets();
        }).Release();
        runtime.StepFrames(2);
        EXPECT_EQ(cache().Count(), c.left) << c.what;
    }
    SceneRegistry::Unregister(LEAVING);
}

}  // namespace
