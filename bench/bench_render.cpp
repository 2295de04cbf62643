// Drawing cost in the software renderer at 1280 x 720: the same sprites drawn through Graphics
// (sprite renderers sorted and placed by the runtime) and by raw SDL calls on the same texture
// and rectangles, for two loads: 500 blended 128 x 128 discs (fill rate) and 5000 blended 8 x 8
// dots (the cost per sprite). The ratio ours / raw comes from frames of the two sides interleaved
// in rounds (a round draws a few frames of each, alternating which goes first), so a drift of
// the machine's speed reaches both alike; the median of the rounds' ratios is printed with its
// spread. Also times one frame of the Showcase scene (the figure behind headless runs drawing on
// demand) and one frame of the shown transition curtain (a full-screen picture and the beating
// badge rig).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
#include "engine/frame/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/core/SceneNames.h"
#include "game/ui/UITransitionView.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

// A load: `count` sprites of `size` x `size` pixels.
struct Load {
    const char* name;
    int count, size;
};
constexpr Load DISCS{"500 discs of 128 px", 500, 128};
constexpr Load DOTS{"5000 dots of 8 px", 5000, 8};

// A soft disc: opaque in the middle, fading to clear at the rim, so every pixel blends.
std::shared_ptr<engine::Texture> Disc(int size) {
    engine::PixelBuffer p(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            float a = engine::Clamp01(1.2f - 2.4f * std::sqrt(dx * dx + dy * dy));
            p.SetPixel(x, y, {240, 104, 91, static_cast<uint8_t>(a * 255)});
        }
    return engine::Texture::Create(std::move(p));
}

// Sprite centres in pixels, the same for both sides.
engine::Vec2 Place(int i, int size) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    return {static_cast<float>(h % (WIDTH - size)) + size / 2, static_cast<float>((h >> 12) % (HEIGHT - size)) + size / 2};
}

struct World {
    Load load;
    engine::Runtime runtime;
    std::unique_ptr<engine::Display> display = engine::Display::Create(engine::DisplayMode::Headless, WIDTH, HEIGHT);
    std::unique_ptr<engine::Graphics> graphics = std::make_unique<engine::Graphics>(*display, runtime);
    std::shared_ptr<engine::Texture> disc;
    explicit World(Load l) : load(l), disc(Disc(l.size)) {
        engine::Scene* scene = runtime.scenes().CreateScene("Bench");
        engine::Object* cam = scene->CreateRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = HEIGHT / 200.0f;  // 100 px per unit
        for (int i = 0; i < load.count; ++i) {
            engine::Object* o = scene->CreateRoot("Sprite" + std::to_string(i));
            engine::Vec2 p = Place(i, load.size);
            o->transform.SetPosition({(p.x - WIDTH / 2) / 100.0f, (HEIGHT / 2 - p.y) / 100.0f, 0});
            o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::FromTexture(disc);
        }
        runtime.StepFrames(1);
    }
    void Ours() { graphics->RenderFrame(); }
    void Raw() {
        SDL_Renderer* r = display->renderer();
        SDL_Texture* t = disc->Get(r);
        const float size = static_cast<float>(load.size);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < load.count; ++i) {
            engine::Vec2 p = Place(i, load.size);
            SDL_FRect dst{p.x - size / 2, p.y - size / 2, size, size};
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_RenderCopyF(r, t, nullptr, &dst);
        }
    }
};

void BM_Ours(benchmark::State& state, Load load) {
    World w(load);
    for (auto _ : state) w.Ours();
    state.counters["draws"] = w.graphics->lastDrawCalls();
}

void BM_RawSdl(benchmark::State& state, Load load) {
    World w(load);
    for (auto _ : state) w.Raw();
}

// Ours and raw SDL interleaved: `rounds` rounds of `frames` frames a side, the side that goes
// first alternating; prints the median frame times and the median of the rounds' ratios.
void Interleaved(Load load, int rounds, int frames) {
    World w(load);
    using Clock = std::chrono::steady_clock;
    auto time = [&](bool ours) {
        auto start = Clock::now();
        for (int i = 0; i < frames; ++i) ours ? w.Ours() : w.Raw();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    };
    time(true), time(false);  // warm caches
    std::vector<double> oursMs, rawMs, ratios;
    for (int r = 0; r < rounds; ++r) {
        double o, raw;
        if (r % 2 == 0) {
            o = time(true);
            raw = time(false);
        } else {
            raw = time(false);
            o = time(true);
        }
        oursMs.push_back(o);
        rawMs.push_back(raw);
        ratios.push_back(o / raw);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    std::printf("%s at %dx%d, %d interleaved rounds: ours %.3f ms, raw SDL %.3f ms, ratio ours / raw = %.3f (rounds %.3f to %.3f)\n",
                load.name, WIDTH, HEIGHT, rounds, median(oursMs), median(rawMs), median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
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

}  // namespace

BENCHMARK_CAPTURE(BM_Ours, discs, DISCS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSdl, discs, DISCS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, dots, DOTS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSdl, dots, DOTS)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurtainFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderr(false);
    if (const char* src = std::getenv("RH_SOURCE_DIR")) engine::Resources::SetDataRoot(std::string(src) + "/data");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Interleaved(DISCS, 15, 4);
    Interleaved(DOTS, 15, 4);
    return 0;
}
