// Rig cost of the house's staff per frame: 16 characters on the real character rigs, dressed
// in their people's and job skins, each playing one of the staff animations (running,
// blinking, tickled, waving, asking, cheering ...), advanced by the runtime and their draw data
// listed, as the house does with its staff on screen. Prints microseconds per frame for all 16.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/prefabs/StaffCharacterPrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/characters/CharacterSpineController.h"

namespace {

using State = CharacterSpineController::State;

void BM_StaffSkeletons(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    content::RegisterCharacterSkeletons();
    engine::Scene* scene = runtime.scenes().CreateScene("Bench");
    const State states[] = {State::Run, State::Idle, State::Tickle, State::Wave, State::Ask, State::Cheer, State::Walk, State::Panic};
    std::vector<CharacterSpineController*> staff;
    for (int i = 0; i < characters; ++i) {
        engine::Object* o = scene->CreateRoot("Staff" + std::to_string(i));
        o->transform.SetLocalPosition({i * 1.2f - 9, 0, 0});
        auto* spine = o->AddComponent<CharacterSpineController>();
        CharacterSkinData look;
        look.id = static_cast<CharacterId>(1 + i % 14);
        look.job = static_cast<CharacterJobId>(1 + i % 3);
        spine->SetSkin(look);
        spine->SetState(states[i % 8], i % 2 ? CharacterDirection::Right : CharacterDirection::Left);
        if (!spine->skeletonAnimation() || !spine->skeletonAnimation()->valid()) {
            state.SkipWithError("a character rig did not load");
            return;
        }
        staff.push_back(spine);
    }
    runtime.StepFrames(2);  // past Start

    size_t items = 0;
    for (auto _ : state) {
        runtime.Step(runtime.fixedFrameMicros());
        for (CharacterSpineController* spine : staff) items += spine->skeletonAnimation()->DrawItems().size();
    }
    benchmark::DoNotOptimize(items);
    state.counters["characters"] = characters;
    state.counters["items_per_character"] = static_cast<double>(items) / static_cast<double>(state.iterations() * characters);
}

}  // namespace

BENCHMARK(BM_StaffSkeletons)->Arg(16)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    engine::Log::SetStderr(false);
    if (const char* src = std::getenv("RH_SOURCE_DIR")) engine::Resources::SetDataRoot(std::string(src) + "/data");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
