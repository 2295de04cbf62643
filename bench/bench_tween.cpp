// Per-frame cost of 10,000 float tweens: our tween library on the real frame loop against
// tweeny (header-only, used here only as a yardstick). Both ease OutQuad and write each value to
// a float. Prints the cost per tween of each and the ratio ours / tweeny.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int COUNT = 10000;

void BM_OurTweens(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Runtime runtime;
    std::vector<float> values(COUNT, 0.0f);
    for (int i = 0; i < COUNT; ++i)
        engine::Tweens::To(&values[i], 1.0f, 100.0f + static_cast<float>(i % 7)).SetLoops(-1, engine::LoopType::Yoyo);
    runtime.StepFrames(1);  // past the first step, where start values are taken
    for (auto _ : state) {
        runtime.Step(runtime.fixedFrameMicros());
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = COUNT;
}

void BM_Tweeny(benchmark::State& state) {
    std::vector<float> values(COUNT, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(COUNT);
    for (int i = 0; i < COUNT; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(100000u + static_cast<unsigned>(i % 7) * 1000u).via(tweeny::easing::quadraticOut));
    for (auto _ : state) {
        for (int i = 0; i < COUNT; ++i) {
            tweeny::tween<float>& t = tweens[i];
            if (t.progress() >= 1.0f) t.seek(0.0f);  // loop, as ours does
            values[i] = t.step(17);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = COUNT;
}

// Console output as usual, and the real time per iteration of each benchmark kept for the summary.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanosPerIteration;
    std::set<std::string> medians;
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& r : reports) {
            const double ns = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration && !medians.count(name)) nanosPerIteration[name] = ns;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians.insert(name);  // with repetitions the median stands for the run
                nanosPerIteration[name] = ns;
            }
        }
    }
};

}  // namespace

BENCHMARK(BM_OurTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweeny)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    auto ours = recorder.nanosPerIteration.find("BM_OurTweens");
    auto tweeny = recorder.nanosPerIteration.find("BM_Tweeny");
    if (ours == recorder.nanosPerIteration.end() || tweeny == recorder.nanosPerIteration.end()) return 0;
    const double a = ours->second / COUNT, b = tweeny->second / COUNT;
    std::printf("per tween per frame: ours %.2f ns, tweeny %.2f ns, ratio ours / tweeny %.2f\n", a, b, a / b);
    return 0;
}
