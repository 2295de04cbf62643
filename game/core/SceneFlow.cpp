/*
 * Wraps the scene manager so that a change of scene either happens or leaves the player where they
 * were. Each method that loads asks CanLoad first, which needs both a manager and a registered
 * scene name. The manager pointer may be null when the injector has none; queries and unloads then
 * do nothing or report nothing loaded.
 */
#include "game/core/SceneFlow.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/EventId.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

SceneFlow::SceneFlow(mvc::Injector& injector)
    : _scenes(injector.Has<engine::SceneManager>() ? &injector.Get<engine::SceneManager>() : nullptr), _dispatcher(&injector.Get<mvc::Dispatcher>()) {}

SceneFlow::SceneFlow(engine::SceneManager& scenes, mvc::Dispatcher* dispatcher) : _scenes(&scenes), _dispatcher(dispatcher) {}

bool SceneFlow::CanLoad(const std::string& name) const { return _scenes && engine::SceneRegistry::Has(name); }

bool SceneFlow::Replace(const std::string& current, const std::string& next, const std::function<void()>& onFailed) {
    // CanLoad is false for a null _scenes, so the short circuit also guards the dereference after
    // it.
    if (!CanLoad(next) || _scenes->LoadSceneAsync(next)->failed) {
        engine::Log::Error("[SceneFlow::Replace] Could not load '{0}': staying in '{1}'", next, current);
        if (_dispatcher) _dispatcher->Dispatch(EventId::UI_TRANSITION_HIDE);
        if (onFailed) onFailed();
        return false;
    }
    // With no current scene, or one that is not loaded, there is nothing to unload and the change
    // already counts as done.
    if (current.empty() || !_scenes->IsLoaded(current)) return true;
    // The callback captures this copy of the pointer and not `this`, since a SceneFlow may be a
    // temporary that is gone before the unload completes.
    engine::SceneManager* scenes = _scenes;
    if (auto unload = scenes->UnloadSceneAsync(current))
        unload->completed.Connect([scenes](engine::AsyncOperation&) { scenes->UnloadUnusedAssetsAfterFrame(); }).Release();
    return true;
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::Load(const std::string& name) {
    if (!CanLoad(name)) {
        engine::Log::Error("[SceneFlow::Load] Could not load '{0}'", name);
        return nullptr;
    }
    return _scenes->LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::LoadAlone(const std::string& name) {
    if (!CanLoad(name)) {
        engine::Log::Error("[SceneFlow::LoadAlone] Could not load '{0}'", name);
        return nullptr;
    }
    return _scenes->LoadSceneAsync(name, engine::LoadSceneMode::Single);
}

void SceneFlow::Unload(const std::string& name) {
    if (_scenes) _scenes->UnloadSceneAsync(name);
}

void SceneFlow::FreeUnusedAssets() {
    if (_scenes) _scenes->UnloadUnusedAssets();
}

void SceneFlow::SetResidentScenes(std::vector<std::string> names) {
    if (_scenes) _scenes->SetResidentScenes(std::move(names));
}

bool SceneFlow::IsLoaded(std::string_view name) const { return _scenes && _scenes->IsLoaded(name); }

engine::Scene* SceneFlow::ActiveScene() const { return _scenes ? _scenes->activeScene() : nullptr; }
