// The cost of taking many objects out of play at once: deactivating N siblings that each carry
// a component, and destroying N siblings at the end of a frame. Both should grow with N, not
// with its square (a popup of 61,000 badges, a house of 600 rooms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Update(float) override { ++ticks; }
    const char* TypeName() const override { return "Ticker"; }
};

struct Siblings {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Bench");
    engine::Object* root = scene->CreateRoot("Root");
    std::vector<engine::Object*> children;
    explicit Siblings(int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            engine::Object* o = root->CreateChild("Badge");
            o->AddComponent<Ticker>();
            children.push_back(o);
        }
        runtime.StepFrames(1);
    }
};

void BM_DeactivateSiblings(benchmark::State& state) {
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Siblings>(state.range(0));
        state.ResumeTiming();
        for (engine::Object* o : s->children) o->SetActive(false);
        s->runtime.StepFrames(1);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_DestroySiblings(benchmark::State& state) {
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Siblings>(state.range(0));
        state.ResumeTiming();
        for (engine::Object* o : s->children) engine::Destroy(o);
        s->runtime.StepFrames(1);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_DeactivateSiblings)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DestroySiblings)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
