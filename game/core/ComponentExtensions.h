#pragma once
// ComponentExtensions: a delayed call that belongs to a component.
//
//   ComponentExtensions::ExecuteDelayed(this, 0.5f, [this] { Show(); });  // dies with `this`

#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

class ComponentExtensions {
public:
    // With `delay` > 0, runs `callback` after `delay` seconds of game time as a routine on
    // `component`, dropped if its object is deactivated or destroyed first; otherwise runs it
    // before returning. The handle stops the routine (null when it ran at once).
    static engine::RoutineHandle ExecuteDelayed(engine::Component* component, float delay, std::function<void()> callback);
};
