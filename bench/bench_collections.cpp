// Opening the collections popup on a find, as every find in the house does: the room's staff
// character set up anew in its interface skeleton, six cells made from their template with the
// item pictures, the found one highlighted, and the frame that follows (the old cells go, the
// new ones take their first step). The real start-up runs first (persistent interface scene
// and all). Prints microseconds per opening.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/Configuration.h"
#include "game/core/HiddenObjects.h"
#include "game/core/SceneNames.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "mvc/Context.h"

namespace {

namespace fs = std::filesystem;

void BM_OpenCollectionsPopupOnAFind(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const fs::path prefs = fs::temp_directory_path() / ("rh_bench_collections_" + std::to_string(::getpid()));
    fs::remove_all(prefs);
    engine::Preferences::Shared().Open(prefs.string());
    engine::Platform::SetLanguageOverride("en");
    {
        engine::Runtime runtime;
        content::RegisterContent();
        runtime.scenes().LoadSceneAsync(SceneNames::Init);
        for (int i = 0; i < 120 && !engine::Object::Find("CollectionsPopup"); ++i) runtime.StepFrames(1);
        engine::Object* popupObject = engine::Object::Find("CollectionsPopup");
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!popupObject || !context) {
            state.SkipWithError("the collections popup did not load");
            return;
        }
        auto* popup = popupObject->GetComponent<CollectionsPopupView>();
        Configuration& config = context->injector().Get<Configuration>();
        HiddenObjects& objects = context->injector().Get<HiddenObjects>();
        // A find in each room in turn, so every character type and item picture is met.
        std::vector<HiddenObjects::Item> finds;
        for (const auto& [id, item] : config.hiddenObject.items)
            if (finds.empty() || finds.back().roomId != item.roomId) finds.push_back(item);
        size_t next = 0;
        for (auto _ : state) {
            objects.currentItem = finds[next++ % finds.size()];
            popup->Show(true);
            runtime.StepFrames(1);
        }
        state.counters["rooms"] = static_cast<double>(finds.size());
        runtime.scenes().UnloadAll();
    }
    engine::Platform::SetLanguageOverride("");
    std::error_code ec;
    fs::remove_all(prefs, ec);
}

}  // namespace

BENCHMARK(BM_OpenCollectionsPopupOnAFind)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
