// Frame-loop overhead: one frame of the runtime with 2000 active objects, each holding one
// component with an empty Update.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class Empty : public engine::Component {
public:
    void Update(float) override {}
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene->CreateRoot("Object" + std::to_string(i))->AddComponent<Empty>();
    runtime.StepFrames(2);  // past Start
    for (auto _ : state) runtime.Step(runtime.fixedFrameMicros());
    state.counters["objects"] = count;
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
