#include "game/core/CheckFramework.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"

void CheckFramework::Awake() {
    // Without the first scene there is no context yet: a flow on this scene's own manager.
    engine::Scene* scene = object()->scene();
    if (!scene || !scene->manager()) return;
    SceneFlow flow(*scene->manager());
    if (!flow.IsLoaded(SceneNames::Init)) flow.LoadAlone(SceneNames::Init);
}
