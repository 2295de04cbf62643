#pragma once
// InvokeGuarded: runs a callback and contains what it throws. Every place where the runtime calls
// code it does not own (frame hooks, lifecycle calls, signals, fades, tween callbacks, routine
// resumes, dispatcher listeners, commands, the main-thread queue) goes through it, so a failing
// callback is logged once, in one format, and the rest of the frame keeps running:
//
//   [origin] Unhandled exception: what
//
//   engine::InvokeGuarded("Tween::OnComplete", [&] { onComplete(); });

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Component;

// Logs the exception `error` as contained at `origin` (the line above).
void LogContained(std::string_view origin, std::exception_ptr error);

// Calls `fn()`; an exception it throws is logged with LogContained and not rethrown. Returns
// false when it threw.
// Always inlined: the frame loop calls it for every component and every frame, and a call that
// is not inlined costs more than the callback itself.
template <class F>
[[gnu::always_inline]] inline bool InvokeGuarded(std::string_view origin, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogContained(origin, std::current_exception());
        return false;
    }
}

// The origin of a component's callback: "Path/Of/Object TypeName::what".
std::string ComponentOrigin(const Component& component, const char* what);

// InvokeGuarded for a callback of `component` (Start, Update, a pointer handler, ...); the origin
// is only put together when the callback threw.
template <class F>
[[gnu::always_inline]] inline bool InvokeGuarded(const Component& component, const char* what, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogContained(ComponentOrigin(component, what), std::current_exception());
        return false;
    }
}

}  // namespace engine
