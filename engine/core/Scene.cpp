/*
 * Builds scenes by name, brings them to life and takes them down. Requests made on the manager
 * become entries of one pending list, which Tick works through once a frame. A load's scene
 * belongs to its entry until activation moves it to the manager's list, and only from then on can
 * lookups by name find it. Builders and releasers live in process-wide tables, so they outlast a
 * runtime, while scenes and pending entries belong to one manager.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// --- Scene

Scene::Scene(std::string sceneName) : _name(std::move(sceneName)) {}

// Members are destroyed in reverse order of declaration, which would take the attachments before
// the roots. Clearing the roots here lets objects go while the scene's services still exist.
Scene::~Scene() { _roots.clear(); }

Object* Scene::CreateRoot(std::string objectName) { return AddRoot(Object::CreateDetached(std::move(objectName))); }

// The object must not be null. It joins the root list before its scene and activation are set, so
// code run by those two calls already finds it among the roots.
Object* Scene::AddRoot(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    raw->_parent = nullptr;
    raw->transform.MarkChanged();
    _roots.push_back(std::move(object));
    raw->SetSceneRecursive(this);
    raw->RefreshActivation();
    return raw;
}

// Returns a copy of the list, so Activate and Teardown can walk it while the objects they touch
// add or remove roots.
std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

// A plain name is searched root by root, each root's descendants before the next root. For
// "A/B/C", each root named "A" is asked for "B/C", and a miss moves on to the next root of that
// name.
Object* Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& r : _roots) {
        if (slash == std::string_view::npos) {
            if (r->name == first) return r.get();
            if (Object* d = r->FindDescendant(first)) return d;
        } else if (r->name == first) {
            if (Object* f = r->FindChild(nameOrPath.substr(slash + 1))) return f;
        }
    }
    return nullptr;
}

void Scene::Activate() {
    _activated = true;
    for (Object* r : Roots()) r->RefreshActivation();
}

void Scene::Teardown() {
    // Set first, so that lookups pass over this scene while its objects are being destroyed.
    _unloading = true;
    Runtime& rt = Runtime::Current();
    for (Object* r : Roots()) Destroy(r);
    // Flushes the runtime's whole queue, so objects of other scenes already queued go now too.
    // Attachments are cleared only afterwards, as objects may still use them while being
    // destroyed.
    rt.FlushDestroyQueue();
    _attachments.clear();
}

// --- registry

namespace {
// A static inside a function exists from its first use, so builders can be registered during
// static initialisation. The transparent comparison allows lookup by string_view without making a
// string.
std::map<std::string, SceneRegistry::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneRegistry::Builder, std::less<>> builders;
    return builders;
}
std::vector<std::function<void()>>& Releasers() {
    static std::vector<std::function<void()>> releasers;
    return releasers;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

void SceneRegistry::Unregister(std::string_view name) {
    if (auto it = Builders().find(name); it != Builders().end()) Builders().erase(it);
}

bool SceneRegistry::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

// The pointer stays valid until the name is unregistered; registering the name again replaces the
// builder it points to.
const SceneRegistry::Builder* SceneRegistry::Get(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, b] : Builders()) out.push_back(name);
    return out;
}

// --- manager

struct SceneManager::Pending {
    enum class Kind { Load, Unload, Release } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
    bool prepared = false;
    std::unique_ptr<Scene> scene;
};

// Defined here because destroying the pending list needs the complete Pending type, which the
// header only declares.
SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!SceneRegistry::Has(name)) {
        Log::Error("[SceneManager::LoadSceneAsync] Scene '{0}' couldn't be loaded because it has no builder", name);
        op->failed = true;
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Load;
    p->name = name;
    p->mode = mode;
    p->op = op;
    _pending.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetScene(name)) {
        Log::Warning("[SceneManager::UnloadSceneAsync] Scene '{0}' is not loaded", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Unload;
    p->name = name;
    p->op = op;
    _pending.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Release;
    p->op = op;
    _pending.push_back(std::move(p));
    return op;
}

void SceneManager::UnloadUnusedAssetsAfterFrame() {
    // The posted work runs at the end of this frame and only adds a request, so the releasers run
    // in the next frame's Tick.
    Runtime::Current().Post([] { Runtime::Current().scenes().UnloadUnusedAssets(); });
}

void SceneManager::AddResourceReleaser(std::function<void()> releaser) { Releasers().push_back(std::move(releaser)); }

bool SceneManager::IsResident(std::string_view name) const {
    return std::find(_residentScenes.begin(), _residentScenes.end(), name) != _residentScenes.end();
}

std::vector<std::string> SceneManager::TransientScenes() const {
    std::vector<std::string> out;
    for (auto& s : _scenes)
        if (s->_activated && !s->_unloading && !IsResident(s->name())) out.push_back(s->name());
    for (auto& p : _pending)
        if (p->scene && !IsResident(p->name)) out.push_back(p->name);
    return out;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_activated && !s->_unloading) out.push_back(s.get());
    return out;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->name() == name && !s->_unloading) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) const { return GetScene(name) != nullptr; }

Scene* SceneManager::activeScene() const {
    // Comparing with the lookup result rejects a scene that is unloading; the oldest loaded scene
    // then stands in.
    if (_active && GetScene(_active->name()) == _active) return _active;
    auto loaded = LoadedScenes();
    return loaded.empty() ? nullptr : loaded.front();
}

void SceneManager::SetActiveScene(Scene* scene) { _active = scene; }

Scene* SceneManager::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    _scenes.back()->_manager = this;
    Scene* s = _scenes.back().get();
    s->Activate();
    return s;
}

void SceneManager::DestroyScene(Scene* scene) {
    // Copied because the signal is raised after the scene, and its own name, are gone.
    std::string name = scene->name();
    scene->Teardown();
    if (_active == scene) _active = nullptr;
    std::erase_if(_scenes, [scene](auto& s) { return s.get() == scene; });
    sceneUnloaded.Raise(name);
}

void SceneManager::Finish(Pending& p) {
    p.op->progress = 1;
    p.op->isDone = true;
    p.op->completed.Raise(*p.op);
}

void SceneManager::Tick() {
    // Loads run side by side but activate in request order: a load held back at 0.9 holds back
    // the activation of the loads after it, which go on building, counting their frames and
    // preparing meanwhile.
    bool loadBlocked = false;
    // Callbacks may append requests, so the loop uses an index and rereads the size. Entries are
    // held by pointer, which keeps p valid if the list reallocates.
    for (size_t i = 0; i < _pending.size();) {
        Pending& p = *_pending[i];
        bool done = false;
        // Unloads and releases ignore loadBlocked, so a held load does not delay them.
        if (p.kind == Pending::Kind::Unload) {
            if (Scene* s = GetScene(p.name)) DestroyScene(s);
            Finish(p);
            done = true;
        } else if (p.kind == Pending::Kind::Release) {
            for (auto& r : Releasers()) r();
            Finish(p);
            done = true;
        } else {
            if (!p.scene) Build(p);
            if (p.frames < LOAD_FRAMES) ++p.frames;
            // With LOAD_FRAMES at 3, progress goes 0.3, 0.6, 0.9, and activation can come in the
            // third Tick at the earliest.
            p.op->progress = 0.9f * static_cast<float>(p.frames) / LOAD_FRAMES;
            if (!p.prepared) p.prepared = !_preparer || _preparer(*p.scene);
            if (!loadBlocked && p.frames >= LOAD_FRAMES && p.op->allowSceneActivation && p.prepared) {
                Activate(p);
                done = true;
            } else {
                loadBlocked = true;
            }
        }
        if (done) _pending.erase(_pending.begin() + static_cast<long>(i));
        else ++i;
    }
}

void SceneManager::Build(Pending& p) {
    p.scene = std::make_unique<Scene>(p.name);
    p.scene->_manager = this;
    // Get must still find the builder that LoadSceneAsync checked for when the request was made.
    InvokeGuarded("SceneManager::Build(" + p.name + ")", [&] { (*SceneRegistry::Get(p.name))(*p.scene); });
}

void SceneManager::Activate(Pending& p) {
    // Old scenes stay until the new one is ready, then go newest first. This must precede adding
    // the new scene, or the loop would destroy it too.
    if (p.mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) DestroyScene(_scenes.back().get());
    }
    _scenes.push_back(std::move(p.scene));
    Scene* s = _scenes.back().get();
    s->Activate();
    sceneLoaded.Raise(*s);
    Finish(p);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    if (op->failed) return false;
    // The request just queued is the last entry, so it is taken back out before Tick can see it. A
    // failed request queues nothing, hence the earlier return.
    std::unique_ptr<Pending> p = std::move(_pending.back());
    _pending.pop_back();
    Build(*p);
    p->op->progress = 0.9f;
    Activate(*p);
    return true;
}

void SceneManager::UnloadAll() {
    // Dropped first, so scenes built but not yet activated go without sceneUnloaded being raised.
    _pending.clear();
    while (!_scenes.empty()) DestroyScene(_scenes.back().get());
}

}  // namespace engine
