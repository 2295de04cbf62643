/*
 * Chooses one mission scene id and stores its scene in the shared Mission. The scene map is
 * narrowed to built scenes of the selected vehicle, then to those not in `recentSceneIds`, and a
 * shuffle gives the default pick. A forced id, or else the front of the suggestion queue, may
 * replace that pick. Whichever id wins is added to `recentSceneIds`, which the next run reads.
 */
#include "game/missions/SelectMissionScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Configuration.h"
#include "game/core/ListExtensions.h"
#include "game/core/Mission.h"
#include "game/missions/ForcedMission.h"

using Quillmoss::Shared::Extensions::ListExtensions;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

// ForcedMission is an optional binding, so Has() is asked before Get().
SelectMissionScene::SelectMissionScene(mvc::Injector& injector)
    : mission(injector.Get<Mission>()),
      configuration(injector.Get<Configuration>()),
      _forced(injector.Has<ForcedMission>() ? &injector.Get<ForcedMission>() : nullptr) {}

void SelectMissionScene::Execute() {
    const auto& scenes = configuration.mission.idMissionSceneMap;
    std::vector<std::string> candidates;
    for (const auto& [id, scene] : scenes) {
        if (scene.vehicle != mission.selectedVehicle) continue;
        if (!engine::SceneRegistry::Has(scene.name)) {
            engine::Log::Error("[SelectMissionScene::Execute] Mission id={0} names the scene {1}, which is not built; skipped", id, scene.name);
            continue;
        }
        candidates.push_back(id);
    }
    // Returning here guarantees that `fresh` has an entry later on; front() on an empty vector
    // would be undefined.
    if (candidates.empty()) {
        engine::Log::Error("[SelectMissionScene::Execute] No mission scene for vehicle={0}", mission.selectedVehicle);
        mission.selectedScene = {};
        return;
    }

    std::vector<std::string> fresh;
    for (const std::string& id : candidates)
        if (!Contains(mission.recentSceneIds, id)) fresh.push_back(id);
    // The cycle is over: if the candidates are a and b and both are in the recent list, both
    // become open again. The clearing also drops the entries of other vehicles.
    if (fresh.empty()) {
        mission.recentSceneIds.clear();
        fresh = candidates;
    }
    ListExtensions::Shuffle(fresh);
    std::string chosen = fresh.front();

    // A forced scene goes before the queue, which waits behind it.
    bool forced = false;
    if (_forced && !_forced->sceneId.empty()) {
        const auto* scene = scenes.Find(_forced->sceneId);
        if (!scene || !engine::SceneRegistry::Has(scene->name)) {
            engine::Log::Warning("[SelectMissionScene::Execute] Forced mission id={0} has no built scene; the normal choice stands", _forced->sceneId);
        } else {
            engine::Log::Warning("[SelectMissionScene::Execute] Forced mission id={0}", _forced->sceneId);
            // The forced id is only read, not used up, so it wins again on later runs for as long
            // as it is set.
            chosen = _forced->sceneId;
            forced = true;
        }
    }

    engine::Log::Warning("suggested mission count: " + std::to_string(mission.suggestedSceneIds.size()));
    if (!forced && !mission.suggestedSceneIds.empty()) {
        const std::string suggested = mission.suggestedSceneIds.front();
        const auto* scene = scenes.Find(suggested);
        if (!scene || !engine::SceneRegistry::Has(scene->name)) {
            // Kept in the queue: it is played once its scene exists.
            engine::Log::Error("[SelectMissionScene::Execute] Suggested mission id={0} has no built scene; kept for later", suggested);
        } else {
            engine::Log::Warning("use suggested mission: " + suggested);
            chosen = suggested;
            // Removed only once it is accepted, so a forced choice or an unbuilt scene leaves the
            // queue as it was.
            mission.suggestedSceneIds.erase(mission.suggestedSceneIds.begin());
        }
    }
    engine::Log::Warning("suggested mission count after: " + std::to_string(mission.suggestedSceneIds.size()));

    // Find cannot return null here: `chosen` is either a key collected from this map or an id
    // whose lookup has just succeeded.
    mission.selectedScene = *scenes.Find(chosen);
    // Forced and suggested ids are recorded too, so an id may appear twice; Contains only asks
    // whether it is present.
    mission.recentSceneIds.push_back(chosen);
    engine::Log::Info("[SelectMissionScene::Execute] Selected mission with id={0} scene={1}", chosen, mission.selectedScene.name);
}
