#pragma once
// SceneFlow: the one place the game changes scenes. A change loads the next scene additively over
// the current one and unloads the current one; once it is gone, the assets no loaded scene uses
// are freed after the first frame drawn without it. A change to a scene that cannot be loaded
// follows one policy wherever it starts: the current scene stays, one error line names the
// scene, the curtain opens (UI_TRANSITION_HIDE) and the caller's input comes back (`onFailed`).
//
// Bound in the core's services; mediators take it from the injector, other components reach it
// with mvc::FindInContext<SceneFlow>(). Before any context exists (a content scene started on
// its own) a component makes one on its scene's manager: SceneFlow(*object()->scene()->manager()).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AsyncOperation;
class Scene;
class SceneManager;
}
namespace mvc {
class Dispatcher;
class Injector;
}

class SceneFlow {
public:
    // The scenes of the context's runtime (none without one); the curtain opens through the
    // context's dispatcher.
    explicit SceneFlow(mvc::Injector& injector);
    // The scenes of `scenes`; without a dispatcher a failed change opens no curtain.
    explicit SceneFlow(engine::SceneManager& scenes, mvc::Dispatcher* dispatcher = nullptr);

    // Replaces `current` with `next`; false when `next` cannot be loaded (the failure policy ran, then `onFailed`).
    bool Replace(const std::string& current, const std::string& next, const std::function<void()>& onFailed = {});
    // Loads `name` additively over the loaded scenes; null (one error line) when it cannot be loaded.
    std::shared_ptr<engine::AsyncOperation> Load(const std::string& name);
    // Loads `name` in place of every loaded scene; null (one error line) when it cannot be loaded.
    std::shared_ptr<engine::AsyncOperation> LoadAlone(const std::string& name);
    // Unloads `name` (a warning when it is not loaded).
    void Unload(const std::string& name);
    // Frees now the assets no loaded scene uses.
    void FreeUnusedAssets();
    // Names the scenes the whole run keeps the assets of (see SceneManager::SetResidentScenes).
    void SetResidentScenes(std::vector<std::string> names);
    // True when `name` is loaded and activated.
    bool IsLoaded(std::string_view name) const;
    // The scene new objects without a parent go to; null when none is loaded.
    engine::Scene* ActiveScene() const;

private:
    bool CanLoad(const std::string& name) const;

    engine::SceneManager* _scenes = nullptr;
    mvc::Dispatcher* _dispatcher = nullptr;
};
