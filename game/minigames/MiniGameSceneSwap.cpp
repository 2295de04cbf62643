/*
 * Starts one scene's load and another's unload through the context's SceneManager, giving up
 * before the unload if the load has failed.
 */
#include "game/minigames/MiniGameSceneSwap.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "mvc/Context.h"

bool SwapMiniGameScenes(const std::string& load, const std::string& unload) {
    engine::SceneManager* scenes = mvc::FindInContext<engine::SceneManager>();
    if (!scenes) {
        engine::Log::Error("[SwapMiniGameScenes] No scenes to load '{0}' into", load);
        return false;
    }
    // Only a failure known as soon as the call returns stops the swap; true means started, not
    // finished.
    if (scenes->LoadSceneAsync(load)->failed) return false;
    // When no unload operation comes back, no asset clean-up is scheduled and the result is still
    // true.
    if (auto unloading = scenes->UnloadSceneAsync(unload))
        unloading->completed.Connect([scenes](engine::AsyncOperation&) { scenes->UnloadUnusedAssetsAfterFrame(); }).Release();
    return true;
}
