/*
 * Keeps one process-wide table from resource path to builder function and turns its entries into
 * live objects. Load copies a builder out of the table into a Prefab, Build runs it on a new
 * detached root, and Attach hands the finished root to a parent or to the active scene. A path has
 * to be registered before Load can find it.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Built on first use, so registrations made during static initialisation find it ready.
// std::less<> lets find take a string_view without making a string.
std::map<std::string, Prefab::Builder, std::less<>>& Templates() {
    static std::map<std::string, Prefab::Builder, std::less<>> templates;
    return templates;
}
}  // namespace

std::unique_ptr<Object> Prefab::Build() const {
    if (!_builder) return nullptr;
    auto root = Object::CreateDetached(_name);
    _builder(*root);
    return root;
}

// Registering a path again replaces its builder; Prefabs loaded earlier keep their own copy.
void Prefab::Register(const std::string& path, Builder builder) { Templates()[path] = std::move(builder); }

Prefab Prefab::Load(std::string_view path) {
    auto it = Templates().find(path);
    if (it == Templates().end()) return {};
    auto slash = path.rfind('/');
    // "Prefabs/Items/bell" gives the name "bell"; a path without a slash is used whole.
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return Prefab(name, it->second);
}

bool Prefab::Exists(std::string_view path) { return Templates().find(path) != Templates().end(); }

namespace {
Object* Attach(std::unique_ptr<Object> copy, Object* parent, const std::string& name) {
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = Runtime::Current().scenes().activeScene();
    if (!scene) {
        // The copy is still owned here, so returning null also deletes it.
        Log::Error("[Instantiate] No scene is loaded to put '{0}' in", name);
        return nullptr;
    }
    return scene->AddRoot(std::move(copy));
}
}  // namespace

Object* Instantiate(const Prefab& prefab, Object* parent) {
    auto copy = prefab.Build();
    return copy ? Attach(std::move(copy), parent, prefab.name()) : nullptr;
}

Object* Instantiate(const Prefab& prefab, Vec3 position, Object* parent) {
    auto copy = prefab.Build();
    if (!copy) return nullptr;
    // Placed before attaching so that Awake sees the final position.
    copy->transform.SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
    return Attach(std::move(copy), parent, prefab.name());
}

}  // namespace engine
