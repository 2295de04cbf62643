#pragma once
// Templates ("prefabs"): builders registered under resource paths ("Prefabs/Items/bell").
// Instantiating runs the builder on a fresh object, so every instance is a separate copy.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Prefab {
public:
    // Fills `root` (a fresh, detached object named after the template) with children and components.
    using Builder = std::function<void(Object& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_builder); }
    // Builds a detached copy (inactive in the hierarchy until attached).
    std::unique_ptr<Object> Build() const;

    static void Register(const std::string& path, Builder builder);
    // The template registered under `path`; an empty Prefab when there is none.
    static Prefab Load(std::string_view path);
    static bool Exists(std::string_view path);

private:
    std::string _name;
    Builder _builder;
};

// Makes a copy of `prefab` as the last child of `parent` (a root of the active scene when null).
// Awake and OnEnable run at once when the copy ends up active. Null for an empty prefab.
Object* Instantiate(const Prefab& prefab, Object* parent = nullptr);
// The same, at a world position.
Object* Instantiate(const Prefab& prefab, Vec3 position, Object* parent = nullptr);

}  // namespace engine
