#pragma once
// Object: a named node of a scene with a tag, its own active flag, a Transform, components and
// children. The parent owns its children; the scene owns its roots. Destroy takes effect at the
// end of the frame and takes the children along.
//
// Section index: hierarchy, activation, components, lookup, destruction.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class Object : public Trackable {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    // Makes an object with no parent and no scene ("detached"); it is inactive in the hierarchy
    // until attached with SetParent or Scene::AddRoot.
    static std::unique_ptr<Object> CreateDetached(std::string name);
    explicit Object(std::string objectName);
    ~Object() override;

    // --- hierarchy
    Object* parent() const { return _parent; }
    Scene* scene() const { return _scene; }
    size_t ChildCount() const { return _children.size(); }
    Object* GetChild(size_t index) const { return _children[index].get(); }
    // Children at this moment (a copy, safe to walk while the tree changes).
    std::vector<Object*> Children() const;
    // Makes a new child at the end of the children; it is active at once when this object is.
    Object* CreateChild(std::string childName);
    // Takes ownership of a detached object and appends it as the last child.
    Object* AddChild(std::unique_ptr<Object> child);
    // Moves this object under `newParent` (null: a root of its scene). With `worldPositionStays`
    // the world position, rotation and scale are kept.
    void SetParent(Object* newParent, bool worldPositionStays = false);
    // Bumped whenever an object is attached or moved to another parent (and by components whose
    // presence callers cache along the parent chain); a cached answer about ancestors holds
    // while it stays the same.
    static uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    static void NoteHierarchyChanged() { ++s_hierarchyVersion; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // "Root/Child/Grandchild" from the scene root.
    std::string Path() const;
    bool IsChildOf(const Object* ancestor) const;

    // --- activation
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Sets the own flag; Awake / OnEnable or OnDisable run down the hierarchy.
    void SetActive(bool active);

    // --- components
    // Adds a component; when the object is active in the hierarchy Awake and OnEnable run now.
    template <class T, class... A> T* AddComponent(A&&... args);
    Component* AddComponentInstance(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(size_t index) const { return _components[index].get(); }

    // --- lookup
    // A descendant by relative path "Child/Grandchild" (inactive ones too), or null.
    Object* FindChild(std::string_view path) const;
    // A descendant of any depth with this name (inactive ones too), or null.
    Object* FindDescendant(std::string_view childName) const;
    // The first active object in the loaded scenes with this name or path ("Parent/Child").
    static Object* Find(std::string_view nameOrPath);
    // The first active object with this tag, or all of them.
    static Object* FindWithTag(std::string_view tagName);
    static std::vector<Object*> FindObjectsWithTag(std::string_view tagName);

    // --- destruction
    bool IsDestroying() const { return _destroyPending; }

private:
    static inline uint64_t s_hierarchyVersion = 1;
    friend class Scene;
    friend class Runtime;
    friend class Component;
    void SetSceneRecursive(Scene* s);
    bool ParentActive() const;
    void RefreshActivation();
    void CollectFlips(bool becomeActive, std::vector<Object*>& out);
    void Deliver(Component* c, bool activate);
    void DetachFromParent(std::unique_ptr<Object>& holder);
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<Object>>& OwningList();
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Object* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    // Torn down (OnDestroy has run) and waiting to leave its parent's list with its siblings.
    bool _tornDown = false;
};

// Marks an object or a component for destruction at the end of the frame.
void Destroy(Object* object);
void Destroy(Component* component);
// Marks an object for destruction after `delay` seconds of game time.
void Destroy(Object* object, float delay);

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AddComponentInstance(std::move(owned));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : _children) ch->CollectInChildren(out, includeInactive);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
