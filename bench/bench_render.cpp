// Drawing cost: the same 500 blended 128 x 128 sprites at 1280 x 720 in the software renderer,
// drawn once through Graphics (sprite renderers sorted and placed by the runtime) and once by raw
// SDL calls on the same texture and rectangles. Prints both and the ratio ours / raw. Also times
// one frame of the Showcase scene (the figure behind headless runs drawing on demand) and one
// frame of the shown transition curtain (a full-screen picture and the beating badge rig).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/core/SceneNames.h"
#include "game/ui/UITransitionView.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720, COUNT = 500, SIZE = 128;

// A soft disc: opaque in the middle, fading to clear at the rim, so every pixel blends.
std::shared_ptr<engine::Texture> Disc() {
    engine::PixelBuffer p(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            float dx = (x + 0.5f) / SIZE - 0.5f, dy = (y + 0.5f) / SIZE - 0.5f;
            float a = engine::Clamp01(1.2f - 2.4f * std::sqrt(dx * dx + dy * dy));
            p.SetPixel(x, y, {240, 104, 91, static_cast<uint8_t>(a * 255)});
        }
    return engine::Texture::Create(std::move(p));
}

// Sprite centres in pixels, the same for both runs.
engine::Vec2 Place(int i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    return {static_cast<float>(h % (WIDTH - SIZE)) + SIZE / 2, static_cast<float>((h >> 12) % (HEIGHT - SIZE)) + SIZE / 2};
}

struct World {
    engine::Runtime runtime;
    std::unique_ptr<engine::Display> display = engine::Display::Create(engine::DisplayMode::Headless, WIDTH, HEIGHT);
    std::unique_ptr<engine::Graphics> graphics = std::make_unique<engine::Graphics>(*display, runtime);
    std::shared_ptr<engine::Texture> disc = Disc();
    World() {
        engine::Scene* scene = runtime.scenes().CreateScene("Bench");
        engine::Object* cam = scene->CreateRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = HEIGHT / 200.0f;  // 100 px per unit
        for (int i = 0; i < COUNT; ++i) {
            engine::Object* o = scene->CreateRoot("Sprite" + std::to_string(i));
            engine::Vec2 p = Place(i);
            o->transform.SetPosition({(p.x - WIDTH / 2) / 100.0f, (HEIGHT / 2 - p.y) / 100.0f, 0});
            o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::FromTexture(disc);
        }
        runtime.StepFrames(1);
    }
};

void BM_Ours(benchmark::State& state) {
    World w;
    for (auto _ : state) w.graphics->RenderFrame();
    state.counters["draws"] = w.graphics->lastDrawCalls();
}

void BM_RawSdl(benchmark::State& state) {
    World w;
    SDL_Renderer* r = w.display->renderer();
    SDL_Texture* t = w.disc->Get(r);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < COUNT; ++i) {
            engine::Vec2 p = Place(i);
            SDL_FRect dst{p.x - SIZE / 2, p.y - SIZE / 2, SIZE, SIZE};
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_RenderCopyF(r, t, nullptr, &dst);
        }
    }
}

void BM_ShowcaseFrame(benchmark::State& state) {
    engine::Runtime runtime;
    auto display = engine::Display::Create(engine::DisplayMode::Headless, WIDTH, HEIGHT);
    engine::Graphics graphics(*display, runtime);
    content::RegisterContent();
    runtime.scenes().LoadSceneAsync(SceneNames::SHOWCASE);
    runtime.StepFrames(60);
    graphics.RenderFrame();
    for (auto _ : state) graphics.RenderFrame();
    state.counters["draws"] = graphics.lastDrawCalls();
}

void BM_CurtainFrame(benchmark::State& state) {
    engine::Runtime runtime;
    auto display = engine::Display::Create(engine::DisplayMode::Headless, WIDTH, HEIGHT);
    engine::Graphics graphics(*display, runtime);
    content::RegisterContent();
    runtime.scenes().LoadSceneAsync(SceneNames::PERSISTENT_UI);
    runtime.StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    auto* view = engine::Object::Find("PersistentUICanvas/UITransition")->GetComponent<UITransitionView>();
    view->SetShown();
    view->spineAnimation->state().SetAnimation(0, "hold", true);
    runtime.StepFrames(1);
    graphics.RenderFrame();
    for (auto _ : state) {
        runtime.StepFrames(1);  // the heartbeat moves on: rasters are reused, not remade
        graphics.RenderFrame();
    }
    state.counters["draws"] = graphics.lastDrawCalls();
    state.counters["rasters"] = static_cast<double>(graphics.textures().LoadCount());
}

// Keeps the real times per run so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurtainFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderr(false);
    if (const char* src = std::getenv("RH_SOURCE_DIR")) engine::Resources::SetDataRoot(std::string(src) + "/data");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ours = reporter.times.find("BM_Ours"), raw = reporter.times.find("BM_RawSdl");
    if (ours != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
        std::printf("500 sprites at 1280x720: ours %.3f ms, raw SDL %.3f ms, ratio ours / raw = %.3f\n", ours->second, raw->second, ours->second / raw->second);
    benchmark::Shutdown();
    return 0;
}
