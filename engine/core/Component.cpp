/*
 * Ties a component to its object and to the current Runtime. Enabling goes through
 * Object::Deliver, which sends the callbacks, while routine calls are forwarded to the runtime
 * with this component as their owner.
 */
#include "engine/core/Component.h"

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Runtime.h"

#include <cxxabi.h>

namespace engine {

Component::~Component() {
    // RESTING is -2, so a resting component passes this test and is unregistered too.
    if (_slot != -1 && Runtime::HasCurrent()) Runtime::Current().UnregisterActive(this);
}

Transform& Component::transform() const { return _object->transform; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Otherwise only the flag changes, and Deliver reads it when the object next activates.
    if (!_object || !_object->activeInHierarchy() || !_awoken) return;
    _object->Deliver(this, enabled);
}

bool Component::IsDestroying() const {
    if (_destroyPending || _destroyed) return true;
    for (const Object* o = _object; o; o = o->parent())
        if (o->IsDestroying()) return true;
    return false;
}

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(this); }

const char* Component::TypeName() const {
    // Demangled once per concrete type and kept for the run.
    static std::unordered_map<std::type_index, std::string> names;
    // Map values keep their address when the table grows, so pointers returned earlier stay valid.
    auto [it, fresh] = names.try_emplace(std::type_index(typeid(*this)));
    if (fresh) {
        int status = 0;
        char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
        it->second = status == 0 && d ? d : typeid(*this).name();
        // __cxa_demangle allocates with malloc; freeing null is harmless.
        std::free(d);
    }
    return it->second.c_str();
}

}  // namespace engine
