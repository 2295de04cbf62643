/*
 * Checks the component, then leaves the call to the engine's function of the same name.
 */
#include "game/core/ComponentExtensions.h"

#include "engine/core/Log.h"

engine::RoutineHandle ComponentExtensions::ExecuteDelayed(engine::Component* component, float delay, std::function<void()> callback) {
    // Without a delay the callback runs at once and needs no owner, so null is refused only for a
    // real delay.
    if (!component && delay > 0) {
        engine::Log::Error("[ComponentExtensions::ExecuteDelayed] No component to run a delayed call on; the call is dropped");
        return {};
    }
    return engine::ExecuteDelayed(component, delay, std::move(callback));
}
