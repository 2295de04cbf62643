// Start-up of the game context with the shipped configuration (bindings, configuration, player
// state, language step) for a returning player, and one SAVE_USER_STATE including the flush of
// the preferences to disk. Goal for the save: at most 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventId.h"
#include "game/core/GameContext.h"
#include "game/core/UserState.h"

namespace {

namespace fs = std::filesystem;

// A player well into the game: every room's collection half done, the tutorials behind.
std::string ReturningPlayer() {
    UserState user;
    user.language = "en";
    user.uniform = CharacterUniformId::Uniform1;
    const char* rooms[] = {"garage", "xray", "lab", "nursery", "reception", "op", "ward", "helipad", "dock", "kitchen", "dentist", "pharmacy"};
    for (const char* room : rooms)
        for (int i = 0; i < 3; ++i) user.AddItemToCollection(std::string(room) + "_item_" + std::to_string(i), room);
    for (const char* marker : {"prhmvst", "tuth0f", "tutz0f", "tutm0h", "dmp01"}) user.AddProgressMarker(marker);
    return user.ToJson();
}

struct PrefsFolder {
    PrefsFolder() : path(fs::temp_directory_path() / ("rh_bench_startup_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        engine::Preferences::Shared().Open(path.string());
        engine::Preferences::Shared().SetString("BRX_user_state", ReturningPlayer());
        engine::Preferences::Shared().Save();
    }
    ~PrefsFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_StartupContext(benchmark::State& state) {
    engine::Log::SetStderr(false);
    PrefsFolder prefs;
    for (auto _ : state) {
        GameContext context(nullptr);
        benchmark::DoNotOptimize(&context);
    }
}

void BM_SaveUserState(benchmark::State& state) {
    engine::Log::SetStderr(false);
    PrefsFolder prefs;
    GameContext context(nullptr);
    UserState& user = context.injector().Get<UserState>();
    int i = 0;
    for (auto _ : state) {
        user.AddItemToCollection("item_" + std::to_string(i++ % 6), "op");
        context.dispatcher().Dispatch(EventId::SAVE_USER_STATE);
    }
    state.counters["bytes"] = static_cast<double>(user.ToJson().size());
}

}  // namespace

BENCHMARK(BM_StartupContext)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveUserState)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
