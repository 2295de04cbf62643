// Rig cost per frame: 20 characters of 20 bones and 20 slots each, playing a looping animation
// that keys every bone, advanced by the runtime and their draw data listed, as the house does
// with its staff on screen.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"

namespace {

// A character-sized rig: a spine of 4 bones and 4 limbs of 4 bones, one slot per bone, and one
// animation turning and moving every bone, with a stepped attachment swap on the last slot.
std::string MakeRig(int bones) {
    std::string b = R"({"name": "b0"})", slots, skin, timelines;
    for (int i = 1; i < bones; ++i) {
        const int parent = i < 4 ? i - 1 : (i % 4 == 0 ? 3 : i - 1);
        b += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 0.1, "y": 0.3}})", i, parent);
    }
    for (int i = 0; i < bones; ++i) {
        const char* sep = i ? ", " : "";
        slots += fmt::format(R"({}{{"name": "b{}", "bone": "b{}", "attachment": "p"}})", sep, i, i);
        skin += fmt::format(R"({}"b{}": {{"p": {{"picture": "characters/part.svg", "width": 0.3, "height": 0.5, "y": 0.1}},)"
                            R"( "q": {{"picture": "characters/part2.svg", "width": 0.3, "height": 0.5}}}})", sep, i);
        timelines += fmt::format(R"({}"b{}": {{"rotate": [{{"time": 0, "value": 0}}, {{"time": 0.5, "value": 20}}, {{"time": 1, "value": 0}}],)"
                                 R"( "translate": [{{"time": 0}}, {{"time": 0.5, "x": 0.05, "y": 0.02}}, {{"time": 1}}]}})", sep, i);
    }
    return fmt::format(R"({{"bones": [{}], "slots": [{}], "skins": {{"default": {{{}}}}}, "animations": {{"walk": {{"bones": {{{}}},)"
                       R"( "slots": {{"b{}": {{"attachment": [{{"time": 0, "name": "p"}}, {{"time": 0.9, "name": "q"}}]}}}}}}}}}})",
                       b, slots, skin, timelines, bones - 1);
}

void BM_RigCharacters(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const int characters = static_cast<int>(state.range(0));
    const int bones = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Bench");
    std::string error;
    auto data = engine::SkeletonData::Parse(MakeRig(bones), "bench", &error);
    if (!data) {
        state.SkipWithError(("bench rig did not load: " + error).c_str());
        return;
    }
    std::vector<engine::SkeletonAnimation*> rigs;
    for (int i = 0; i < characters; ++i) {
        auto* anim = scene->CreateRoot("Character" + std::to_string(i))->AddComponent<engine::SkeletonAnimation>(data);
        anim->object()->transform.SetLocalPosition({i * 1.0f, 0, 0});
        anim->state().SetAnimation(0, "walk", true);
        anim->SetFlipX(i % 2 == 1);
        rigs.push_back(anim);
    }
    runtime.StepFrames(2);  // past Start

    size_t items = 0;
    for (auto _ : state) {
        runtime.Step(runtime.fixedFrameMicros());
        for (auto* anim : rigs) items += anim->DrawItems().size();
    }
    benchmark::DoNotOptimize(items);
    state.counters["characters"] = characters;
    state.counters["bones"] = bones;
    // Seconds per character and frame.
    state.counters["per_character"] = benchmark::Counter(static_cast<double>(characters),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_RigCharacters)->Args({20, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
