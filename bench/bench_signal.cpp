// Notification overhead: raising a signal and dispatching an event to N handlers that add one
// to a counter, and the cost of the guard around a callback that does not throw.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "mvc/Dispatcher.h"

namespace {

enum class Ev { Tick = 0 };

void BM_SignalRaise(benchmark::State& state) {
    engine::Signal<int> signal;
    int64_t sum = 0;
    std::vector<engine::Connection> connections;
    for (int64_t i = 0; i < state.range(0); ++i) connections.push_back(signal.Connect([&sum](int v) { sum += v; }));
    for (auto _ : state) signal.Raise(1);
    benchmark::DoNotOptimize(sum);
    state.counters["handlers"] = static_cast<double>(state.range(0));
}

void BM_Dispatch(benchmark::State& state) {
    mvc::Dispatcher dispatcher;
    int64_t sum = 0;
    std::vector<engine::Connection> connections;
    for (int64_t i = 0; i < state.range(0); ++i) connections.push_back(dispatcher.AddListener(Ev::Tick, [&sum] { ++sum; }));
    for (auto _ : state) dispatcher.Dispatch(Ev::Tick);
    benchmark::DoNotOptimize(sum);
    state.counters["listeners"] = static_cast<double>(state.range(0));
}

void BM_InvokeGuarded(benchmark::State& state) {
    int64_t sum = 0;
    for (auto _ : state) engine::InvokeGuarded("Bench", [&sum] { benchmark::DoNotOptimize(++sum); });
}

}  // namespace

BENCHMARK(BM_SignalRaise)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_InvokeGuarded);
BENCHMARK_MAIN();
