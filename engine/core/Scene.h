#pragma once
// Scenes and the scene manager. A scene is made by a builder registered under its name; it owns
// its root objects. Loads are additive or single, asynchronous over frames and side by side, with
// progress 0..0.9 while loading, activation in request order that can be held back at 0.9, and
// 1.0 once active.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

class SceneManager;

class Scene {
public:
    explicit Scene(std::string sceneName);
    ~Scene();

    const std::string& name() const { return _name; }
    // True once activated: its objects are live and receive callbacks.
    bool isActivated() const { return _activated; }
    bool isUnloading() const { return _unloading; }
    // The scene manager that made it; null for a scene made on its own.
    SceneManager* manager() const { return _manager; }

    // Makes a new root object (active in the hierarchy once the scene is activated).
    Object* CreateRoot(std::string objectName);
    // Takes ownership of a detached object as the last root.
    Object* AddRoot(std::unique_ptr<Object> object);
    std::vector<Object*> Roots() const;
    size_t RootCount() const { return _roots.size(); }
    // The first object (active or not) of this scene with this name or path "A/B".
    Object* Find(std::string_view nameOrPath) const;

    // Per-scene services (a physics world, say) hang here; destroyed with the scene.
    struct Attachment { virtual ~Attachment() = default; };
    template <class T> T* GetAttachment() const {
        for (auto& a : _attachments)
            if (auto* t = dynamic_cast<T*>(a.get())) return t;
        return nullptr;
    }
    template <class T> T* AddAttachment(std::unique_ptr<T> a) {
        T* raw = a.get();
        _attachments.push_back(std::move(a));
        return raw;
    }

private:
    friend class Object;
    friend class SceneManager;
    void Activate();
    void Teardown();
    std::unique_ptr<Object> TakeRoot(Object* root);
    void InsertRoot(std::unique_ptr<Object> root, size_t index);

    std::string _name;
    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<std::unique_ptr<Attachment>> _attachments;
    bool _activated = false;
    bool _unloading = false;
    SceneManager* _manager = nullptr;
};

// Builders of scenes by name.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    // Removes the builder of `name` (tests that stand in for a scene put things back).
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static const Builder* Get(std::string_view name);
    static std::vector<std::string> Names();
};

enum class LoadSceneMode { Single, Additive };

// A load or unload in progress.
class AsyncOperation {
public:
    // 0..0.9 while loading; stays at 0.9 while activation is held back; 1 when done.
    float progress = 0;
    bool isDone = false;
    // False holds the loaded scene back at 0.9 until set to true.
    bool allowSceneActivation = true;
    // Raised once when done.
    Signal<AsyncOperation&> completed;
    std::string sceneName;
    bool failed = false;
};

class SceneManager {
public:
    // Frames a load takes before it reaches 0.9.
    static constexpr int LOAD_FRAMES = 3;

    SceneManager();
    ~SceneManager();

    // Starts loading a registered scene. A name without a builder logs an error, changes
    // nothing and returns an operation that is already done (and failed).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Builds and activates a registered scene now, without loading frames or preparation, as
    // a run's first scene is before the first frame. False (and an error) for a name without a
    // builder. Loads already pending are not waited for.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Starts unloading a loaded scene; null (and a warning) when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Frees resources that no loaded scene references any more (runs the registered releasers).
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // UnloadUnusedAssets once the current frame is drawn (at its end): called as a scene finishes
    // unloading, the frame drawn without it decides what is unused, not the last one with it.
    void UnloadUnusedAssetsAfterFrame();
    // Adds a releaser run by UnloadUnusedAssets (a texture cache, say).
    static void AddResourceReleaser(std::function<void()> releaser);
    // Scenes whose resources stay loaded for the whole run (the persistent interface, the house):
    // what they use is kept by the releasers. What another scene uses belongs to it and goes
    // once it and every other scene that used it are unloaded.
    void SetResidentScenes(std::vector<std::string> names) { _residentScenes = std::move(names); }
    bool IsResident(std::string_view name) const;
    // The loaded scenes that are not resident, with those being built: the scenes a resource
    // used now belongs to (none: it is used by the resident scenes and kept).
    std::vector<std::string> TransientScenes() const;
    // Called on each loading frame of a built scene that is not active yet, from the frame it is
    // built until it answers true; the scene activates only after that (and its load frames).
    // Windowed drawing uses it to rasterise a scene's pictures before the scene is shown.
    using Preparer = std::function<bool(Scene& scene)>;
    void SetScenePreparer(Preparer preparer) { _preparer = std::move(preparer); }

    // Loaded (activated) scenes in load order.
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetScene(std::string_view name) const;
    bool IsLoaded(std::string_view name) const;
    // The scene that new objects without a parent go to.
    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);
    // Makes an empty activated scene at once (tests, tools).
    Scene* CreateScene(const std::string& name);

    Signal<Scene&> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

    // Advances pending operations; called by the runtime at the start of each frame.
    void Tick();
    // Unloads every scene at once (runtime shutdown).
    void UnloadAll();

private:
    struct Pending;
    void Build(Pending& p);
    void Activate(Pending& p);
    void Finish(Pending& p);
    void DestroyScene(Scene* scene);
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Pending>> _pending;
    Scene* _active = nullptr;
    Preparer _preparer;
    std::vector<std::string> _residentScenes;
};

}  // namespace engine
