#pragma once
// Component: behaviour attached to an Object. Lifecycle, in order:
//   Awake       once, when its object is first active in the hierarchy (at once when added to
//               an active object)
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update (and before its first FixedUpdate)
//   FixedUpdate each physics step (50 Hz) while active and enabled
//   Update / LateUpdate  every frame while active and enabled
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, when destroyed (only if Awake ran)
// Deactivating the object stops the routines its components started.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object* object() const { return _object; }
    Transform& transform() const;
    // The component's own enabled flag.
    bool enabled() const { return _enabled; }
    // Enables or disables; OnEnable / OnDisable follow when the object is active.
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: Update runs.
    bool isActiveAndEnabled() const { return _delivered; }
    // True once Destroy was called on it or its object.
    bool IsDestroying() const;

    // Runs `routine` on this component until its first wait and returns its handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Component lookups on the same object.
    template <class T> T* GetComponent() const;

    // Lifecycle callbacks. Times are seconds of game time.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that their type has nothing to do there, and the runtime stops
    // calling them on this component.
    virtual void Update(float /*dt*/) { _idle |= IDLE_UPDATE; }
    virtual void LateUpdate(float /*dt*/) { _idle |= IDLE_LATE_UPDATE; }
    virtual void FixedUpdate(float /*dt*/) { _idle |= IDLE_FIXED_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Name of the concrete type, for tree dumps and log lines.
    virtual const char* TypeName() const;
    // Extra state shown in tree dumps (a label's text, say); empty for most components.
    virtual std::string DebugText() const { return {}; }

private:
    friend class Object;
    friend class Runtime;
    static constexpr unsigned char IDLE_UPDATE = 1, IDLE_LATE_UPDATE = 2, IDLE_FIXED_UPDATE = 4, IDLE_ALL = 7;
    static constexpr int RESTING = -2;  // _slot of an active component with no per-frame callback
    unsigned char _idle = 0;  // the per-frame callbacks this component leaves empty
    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _delivered = false;  // OnEnable delivered and not yet matched by OnDisable
    bool _destroyPending = false;
    bool _destroyed = false;
    int _slot = -1;  // index in the runtime's list of active components, -1 or RESTING
    int _routineCount = 0;  // routines it owns, so deactivation skips the search when none
};

}  // namespace engine

#include "engine/core/Object.h"

template <class T>
T* engine::Component::GetComponent() const {
    return _object ? _object->GetComponent<T>() : nullptr;
}
