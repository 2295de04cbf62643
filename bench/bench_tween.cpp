// Per-frame cost of 10,000 float tweens: our tween library on the real frame loop against
// tweeny (header-only, used here only as a yardstick), with the default ease OutQuad and with
// InOutSine; each writes every value to a float. Prints the cost per tween and the ratio.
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

// `ease` 0: OutQuad, the default; 1: InOutSine, a curve evaluated through the general table.
void BM_OurTweens(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Runtime runtime;
    std::vector<float> values(COUNT, 0.0f);
    const engine::Ease ease = state.range(0) == 0 ? engine::Ease::OutQuad : engine::Ease::InOutSine;
    for (int i = 0; i < COUNT; ++i)
        engine::Tweens::To(&values[i], 1.0f, 100.0f + static_cast<float>(i % 7)).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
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
    for (int i = 0; i < COUNT; ++i) {
        auto t = tweeny::from(0.0f).to(1.0f).during(100000u + static_cast<unsigned>(i % 7) * 1000u);
        if (state.range(0) == 0) t.via(tweeny::easing::quadraticOut);
        else t.via(tweeny::easing::sinusoidalInOut);
        tweens.push_back(t);
    }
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
            std::string name = r.run_name.function_name;
            name += '/';
            name += r.run_name.args;
            if (r.run_type == Run::RT_Iteration && !medians.count(name)) nanosPerIteration[name] = ns;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians.insert(name);  // with repetitions the median stands for the run
                nanosPerIteration[name] = ns;
            }
        }
    }
};

std::string Key(const char* function, int arg) {
    std::string key = function;
    key += '/';
    key += std::to_string(arg);
    return key;
}

}  // namespace

BENCHMARK(BM_OurTweens)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweeny)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const char* eases[] = {"OutQuad", "InOutSine"};
    for (int i = 0; i < 2; ++i) {
        auto ours = recorder.nanosPerIteration.find(Key("BM_OurTweens", i));
        auto tweeny = recorder.nanosPerIteration.find(Key("BM_Tweeny", i));
        if (ours == recorder.nanosPerIteration.end() || tweeny == recorder.nanosPerIteration.end()) continue;
        const double a = ours->second / COUNT, b = tweeny->second / COUNT;
        std::printf("%s, per tween per frame: ours %.2f ns, tweeny %.2f ns, ratio ours / tweeny %.2f\n", eases[i], a, b, a / b);
    }
    return 0;
}
