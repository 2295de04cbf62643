/*
 * Looks for the start-up scene on Awake and requests it when it is absent.
 */
#include "game/core/CheckFramework.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

void CheckFramework::Awake() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    // Single mode replaces the loaded scenes, this one included.
    if (!scenes.IsLoaded(SceneNames::Init)) scenes.LoadSceneAsync(SceneNames::Init, engine::LoadSceneMode::Single);
}
