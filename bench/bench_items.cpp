// Drawing a new item set (HO_INITIALIZE_NEW_ITEM_SET) with the shipped configuration: 72 items,
// a full item history, the rooms' collections at mixed levels. Goal: a median of at most 50 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventId.h"
#include "game/core/GameContext.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"

namespace {

namespace fs = std::filesystem;

void BM_InitializeNewItemSet(benchmark::State& state) {
    engine::Log::SetStderr(false);
    // Seeded again on each call, so all nine repetitions start from the same random state.
    engine::Random::SeedShared(3);
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's preferences.
    fs::path prefs = fs::temp_directory_path() / ("rh_bench_items_" + std::to_string(::getpid()));
    fs::remove_all(prefs);
    engine::Preferences::Shared().Open(prefs.string());
    {
        // The enclosing block destroys the context before the preferences folder is deleted below.
        GameContext context(nullptr);
        UserState& user = context.injector().Get<UserState>();
        const char* rooms[] = {"garage", "xray", "lab", "nursery", "reception", "op", "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"};
        // i % 4 cycles through 0 to 3, so each level falls to three of the twelve rooms.
        for (int i = 0; i < 12; ++i) user.collections.push_back({rooms[i], i % 4, {}});
        // Has to come before the history is filled, which reads availableItems at indices 0, 7,
        // 14, 21, 28 and 35 unchecked and so needs at least 36 items.
        context.dispatcher().Dispatch(EventId::HO_SET_UP_AVAILABLE_ITEMS);
        HiddenObjects& objects = context.injector().Get<HiddenObjects>();
        for (int i = 0; i < 6; ++i) objects.itemHistory.push_back(objects.availableItems[static_cast<size_t>(i * 7)].id);
        for (auto _ : state) {
            context.dispatcher().Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
            benchmark::DoNotOptimize(objects.currentItems.data());
        }
        state.counters["items"] = static_cast<double>(objects.availableItems.size());
    }
    fs::remove_all(prefs);
}

}  // namespace

BENCHMARK(BM_InitializeNewItemSet)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
