/*
 * Keeps the object tree and turns changes to it into lifecycle callbacks. Each parent owns its
 * children and each scene its roots, and an object is active in the hierarchy only when its own
 * flag and everything above it allow it. Attaching, moving and SetActive all end in
 * RefreshActivation, which first updates the flags of the affected subtree and then calls Deliver
 * for the components. Callbacks may change the tree again, so state is checked anew around them.
 * Searches by name or tag skip inactive subtrees, and Destroy only queues work with the runtime.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

std::unique_ptr<Object> Object::CreateDetached(std::string objectName) { return std::make_unique<Object>(std::move(objectName)); }

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
    // Children go first, so this object's components still exist while its descendants are
    // destroyed.
    _children.clear();
    _components.clear();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

Object* Object::CreateChild(std::string childName) { return AddChild(CreateDetached(std::move(childName))); }

// Takes ownership of `child`. Parent, list entry and scene are all in place before
// RefreshActivation, because that can run Awake and OnEnable, which may walk the tree.
Object* Object::AddChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->_parent = this;
    NoteHierarchyChanged();
    raw->transform.MarkChanged();
    _children.push_back(std::move(child));
    raw->SetSceneRecursive(_scene);
    raw->RefreshActivation();
    return raw;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

// Needs a parent or a scene: without a parent, _scene is dereferenced.
std::vector<std::unique_ptr<Object>>& Object::OwningList() { return _parent ? _parent->_children : _scene->_roots; }

// Hands ownership to `holder`, which keeps the object alive while it is in no list. Must run
// before _parent changes, since OwningList uses it to find the current list.
void Object::DetachFromParent(std::unique_ptr<Object>& holder) {
    auto& list = OwningList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    holder = std::move(*it);
    list.erase(it);
}

// A null `newParent` makes the object a root of its present scene. Moving between two active
// parents delivers no callbacks, because the active state is compared only once the move is
// complete.
void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // A parent below its own child would form an ownership cycle cut off from the scene.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::Error("[Object::SetParent] Cannot move '{0}' under its own descendant", Path());
        return;
    }
    if (!_parent && !_scene) {
        Log::Error("[Object::SetParent] '{0}' is detached; attach it with AddChild or AddRoot", name);
        return;
    }
    Scene* target = newParent ? newParent->_scene : _scene;
    if (!newParent && !target) {
        Log::Error("[Object::SetParent] '{0}' has no scene to become a root of", name);
        return;
    }
    // World values have to be read while the old parent still applies.
    Vec3 pos = transform.position(), rot = transform.eulerAngles(), scale = transform.lossyScale();
    std::unique_ptr<Object> self;
    DetachFromParent(self);
    _parent = newParent;
    NoteHierarchyChanged();
    transform.MarkChanged();
    if (newParent) newParent->_children.push_back(std::move(self));
    else target->_roots.push_back(std::move(self));
    SetSceneRecursive(target);
    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetEulerAngles(rot);
        Vec3 parentScale = newParent ? newParent->transform.lossyScale() : Vec3::One();
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5.
        // An axis where the parent is nearly zero is divided by 1 instead.
        auto safe = [](float v) { return std::fabs(v) < 1e-9f ? 1.0f : v; };
        transform.SetLocalScale({scale.x / safe(parentScale.x), scale.y / safe(parentScale.y), scale.z / safe(parentScale.z)});
    }
    RefreshActivation();
}

int Object::SiblingIndex() const {
    if (!_parent && !_scene) return 0;
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// `index` is the position after the move. In A, B, C, D, moving A to 2 first leaves B, C, D and
// then gives B, C, A, D. Out-of-range values are clamped to the ends.
void Object::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

std::string Object::Path() const {
    std::string p = name;
    for (const Object* o = _parent; o; o = o->_parent) p = o->name + "/" + p;
    return p;
}

void Object::SetSceneRecursive(Scene* s) {
    _scene = s;
    for (auto& c : _children) c->SetSceneRecursive(s);
}

// A root depends on its scene being activated and not unloading; a detached object without a
// parent counts as inactive.
bool Object::ParentActive() const {
    if (_parent) return _parent->_activeInHierarchy;
    return _scene && _scene->_activated && !_scene->_unloading;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

// Updates the flags of the whole subtree before any callback runs and lists parents before
// children. A child whose state already matches is skipped with everything below it, such as one
// switched off by its own flag.
void Object::CollectFlips(bool becomeActive, std::vector<Object*>& out) {
    _activeInHierarchy = becomeActive;
    out.push_back(this);
    for (auto& c : _children) {
        bool childShould = becomeActive && c->_activeSelf && !c->_destroyPending;
        if (childShould != c->_activeInHierarchy) c->CollectFlips(childShould, out);
    }
}

void Object::Deliver(Component* c, bool activate) {
    Runtime& rt = Runtime::Current();
    if (activate) {
        if (!c->_awoken) {
            // Set before the call, so a nested Deliver from inside Awake cannot run Awake twice.
            c->_awoken = true;
            InvokeGuarded(*c, "Awake", [c] { c->Awake(); });
        }
        // Awake also runs for a disabled component, and it may itself disable the component,
        // deactivate the object or have OnEnable delivered already, so everything is tested again
        // here.
        if (_activeInHierarchy && c->_enabled && !c->_delivered && !c->_destroyed) {
            c->_delivered = true;
            rt.RegisterActive(c);
            InvokeGuarded(*c, "OnEnable", [c] { c->OnEnable(); });
        }
    } else if (c->_delivered) {
        // Cleared before OnDisable, so a nested call does not deliver it a second time.
        c->_delivered = false;
        rt.UnregisterActive(c);
        InvokeGuarded(*c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void Object::RefreshActivation() {
    bool should = _activeSelf && !_destroyPending && ParentActive();
    if (should == _activeInHierarchy) return;
    std::vector<Object*> flips;
    CollectFlips(should, flips);
    // Callbacks can destroy objects in the list, so they are held as references that are tested
    // before use.
    std::vector<Ref<Object>> refs(flips.begin(), flips.end());
    Runtime& rt = Runtime::Current();
    if (should) {
        for (auto& ref : refs) {
            Object* o = ref.Get();
            if (!o) continue;
            // Indexing tolerates components added by a callback. AddComponentInstance has already
            // delivered those, and _delivered makes the second Deliver do nothing.
            for (size_t i = 0; i < o->_components.size() && o->_activeInHierarchy; ++i) o->Deliver(o->_components[i].get(), true);
        }
    } else {
        // Deactivation mirrors activation: children before parents, and the last component first.
        for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
            Object* o = it->Get();
            // An earlier OnDisable may have activated this object again.
            if (!o || o->_activeInHierarchy) continue;
            for (auto& c : o->_components) rt.StopRoutinesOf(c.get());
            for (size_t i = o->_components.size(); i-- > 0 && !o->_activeInHierarchy;) o->Deliver(o->_components[i].get(), false);
        }
    }
}

// The owner is set before Deliver so that Awake can use object(). On an inactive object, Awake
// waits for RefreshActivation.
Component* Object::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_object = this;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) Deliver(raw, true);
    return raw;
}

// Follows one name per level, inactive children included; an empty path returns this object. The
// first child with a matching name is final: if it lacks the rest of the path, its namesakes are
// not tried.
Object* Object::FindChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->_children)
            if (c->name == part) { next = c.get(); break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

// Depth first: a child's whole subtree is searched before its next sibling. The object itself is
// not tested.
Object* Object::FindDescendant(std::string_view childName) const {
    for (auto& c : _children) {
        if (c->name == childName) return c.get();
        if (Object* d = c->FindDescendant(childName)) return d;
    }
    return nullptr;
}

namespace {

Object* FindActiveByName(Object* o, std::string_view name) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name == name) return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (Object* f = FindActiveByName(o->GetChild(i), name)) return f;
    return nullptr;
}

void CollectTagged(Object* o, std::string_view tag, std::vector<Object*>& out) {
    if (!o->activeInHierarchy()) return;
    if (o->tag == tag) out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectTagged(o->GetChild(i), tag, out);
}

}  // namespace

Object* Object::Find(std::string_view nameOrPath) {
    if (!Runtime::HasCurrent()) return nullptr;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Scene* s : Runtime::Current().scenes().LoadedScenes()) {
        for (Object* root : s->Roots()) {
            if (isPath) {
                auto slash = nameOrPath.find('/');
                std::string_view first = nameOrPath.substr(0, slash);
                // The path may start at a root or at any object below one.
                std::vector<Object*> stack{root};
                while (!stack.empty()) {
                    Object* o = stack.back();
                    stack.pop_back();
                    if (!o->activeInHierarchy()) continue;
                    if (o->name == first) {
                        // When the rest of the path fails here, the search goes on, so a later
                        // object with the same first name can still match.
                        Object* f = slash == std::string_view::npos ? o : o->FindChild(nameOrPath.substr(slash + 1));
                        if (f && f->activeInHierarchy()) return f;
                    }
                    // Pushed in reverse so that the first child is popped first, which keeps tree
                    // order.
                    for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->GetChild(i));
                }
            } else if (Object* f = FindActiveByName(root, nameOrPath)) {
                return f;
            }
        }
    }
    return nullptr;
}

Object* Object::FindWithTag(std::string_view tagName) {
    auto all = FindObjectsWithTag(tagName);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Object::FindObjectsWithTag(std::string_view tagName) {
    std::vector<Object*> out;
    if (!Runtime::HasCurrent()) return out;
    for (Scene* s : Runtime::Current().scenes().LoadedScenes())
        for (Object* root : s->Roots()) CollectTagged(root, tagName, out);
    return out;
}

void Destroy(Object* object) {
    if (!object || object->IsDestroying()) return;
    Runtime::Current().QueueDestroy(object);
}

void Destroy(Object* object, float delay) {
    if (!object || object->IsDestroying()) return;
    // Zero or negative delays take the undelayed queue.
    if (delay <= 0) Destroy(object);
    else Runtime::Current().QueueDestroy(object, delay);
}

void Destroy(Component* component) {
    // This also covers a component whose object or ancestor is being destroyed, so it is not
    // queued separately.
    if (!component || component->IsDestroying()) return;
    Runtime::Current().QueueDestroy(component);
}

}  // namespace engine
