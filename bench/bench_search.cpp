// The hidden-object search in the house "05_House" on the real game, headless, for a player past
// the tutorial: drawing a new set (HO_INITIALIZE_NEW_ITEM_SET over the 72 shipped items) and
// hiding it in the house's 78 places. Goal: a median of at most 50 us.
//   BM_DrawAndHideSet        the draw, the reset of every place, the shuffle, the fitting and
//                            a fresh item graphic in each chosen place (the frame that destroys
//                            the old graphics is not timed)
//   BM_DrawAndAssignPlaces   the draw and the choice of places alone, without graphics
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventId.h"
#include "game/core/HiddenObjects.h"
#include "game/core/ListExtensions.h"
#include "game/core/SceneNames.h"
#include "game/core/UserState.h"
#include "game/hiddenobjects/search/HiddenObjectMediator.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"
#include "mvc/Context.h"

namespace {

// The game booted headless to its home screen, then the house loaded beside it.
struct House : bench::BenchGame {
    mvc::Context* context = nullptr;
    HiddenObjectView* view = nullptr;
    HiddenObjectMediator* mediator = nullptr;

    House() : BenchGame("search", bench::Drawing::Off) {
        context = engine::Runtime::CurrentService<mvc::Context>();
        context->injector().Get<UserState>().AddProgressMarker("tuth0f");
        runtime->scenes().LoadSceneAsync(SceneNames::HOUSE);
        StepUntil([this] { return runtime->scenes().IsLoaded(SceneNames::HOUSE); });
        view = runtime->scenes().GetScene(SceneNames::HOUSE)->Find("HiddenObjects")->GetComponent<HiddenObjectView>();
        mediator = dynamic_cast<HiddenObjectMediator*>(context->GetMediator(*view));
    }
};

void BM_DrawAndHideSet(benchmark::State& state) {
    House house;
    if (!house.mediator) {
        state.SkipWithError("no hidden-object mediator in the house");
        return;
    }
    HiddenObjects& objects = house.context->injector().Get<HiddenObjects>();
    for (auto _ : state) {
        house.context->dispatcher().Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        house.mediator->InitializeHiddenObjects();
        benchmark::DoNotOptimize(objects.currentItems.data());
        state.PauseTiming();
        house.runtime->StepFrames(1);  // the old graphics go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["places"] = static_cast<double>(house.view->locations.size());
    state.counters["items"] = static_cast<double>(objects.currentItems.size());
}

void BM_DrawAndAssignPlaces(benchmark::State& state) {
    House house;
    HiddenObjects& objects = house.context->injector().Get<HiddenObjects>();
    std::vector<LocationData> places = house.view->GetLocations();
    for (auto _ : state) {
        house.context->dispatcher().Dispatch(EventId::HO_INITIALIZE_NEW_ITEM_SET);
        Quillmoss::Shared::Extensions::ListExtensions::Shuffle(places);
        HiddenObjectMediator::Hiding hiding = HiddenObjectMediator::AssignPlaces(places, objects.currentItems);
        benchmark::DoNotOptimize(hiding.itemMap.size());
    }
    state.counters["places"] = static_cast<double>(places.size());
}

}  // namespace

BENCHMARK(BM_DrawAndHideSet)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawAndAssignPlaces)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
