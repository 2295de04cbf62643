/*
 * Connects co_await to the runtime's routine scheduler. A wait records the suspended coroutine as
 * the leaf of the current routine entry and stores its kind and deadline through SetWait; Runtime
 * resumes that leaf later. Nested routines don't go through the scheduler: control passes straight
 * to the child and, when it ends, back to the parent.
 */
#include "engine/core/Routine.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Passed to SetWait as plain ints, so the order must match the enum in Runtime.cpp.
enum WaitKind { WAIT_NONE = 0, WAIT_FRAME, WAIT_SECONDS, WAIT_REALTIME, WAIT_END_OF_FRAME, WAIT_UNTIL };

Runtime::RoutineEntry* Entry() {
    auto* e = Runtime::CurrentRoutine();
    if (!e) Log::Error("[Routine] A wait was awaited outside a running routine");
    return e;
}

int64_t Micros(float seconds) { return std::llround(static_cast<double>(seconds) * Runtime::MICROS_PER_SECOND); }

void SetCurrentRoutineLeaf(std::coroutine_handle<> h) { Runtime::SetCurrentLeaf(h); }

}  // namespace

// A finished child makes its parent the leaf again and continues it directly. A root routine has
// no continuation, so control returns to Runtime::Resume, which then finds it done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    if (auto parent = h.promise().continuation) {
        SetCurrentRoutineLeaf(parent);
        return parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) {
    _handle.promise().continuation = parent;
    // The child becomes the leaf before it runs, so a wait inside it is resumed there and not in
    // the parent.
    SetCurrentRoutineLeaf(_handle);
    return _handle;
}

void Routine::await_resume() {
    // Carries an exception from the child into the awaiting parent; an empty routine has no handle
    // to ask.
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    SetCurrentRoutineLeaf(h);
    // The deadline is absolute: 0.5 s awaited at 2000000 microseconds ends at 2500000.
    if (auto* e = Entry()) Runtime::Current().SetWait(e, WAIT_SECONDS, Runtime::Current().timeMicros() + Micros(seconds), nullptr);
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    SetCurrentRoutineLeaf(h);
    if (auto* e = Entry()) Runtime::Current().SetWait(e, WAIT_REALTIME, Runtime::Current().unscaledTimeMicros() + Micros(seconds), nullptr);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    SetCurrentRoutineLeaf(h);
    if (auto* e = Entry()) Runtime::Current().SetWait(e, WAIT_FRAME, 0, nullptr);
}

void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    SetCurrentRoutineLeaf(h);
    if (auto* e = Entry()) Runtime::Current().SetWait(e, WAIT_END_OF_FRAME, 0, nullptr);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    SetCurrentRoutineLeaf(h);
    if (auto* e = Entry()) Runtime::Current().SetWait(e, WAIT_UNTIL, 0, predicate);
}

namespace {
// Parameters are taken by value because the coroutine frame outlives the call that made it.
Routine DelayedCall(float delay, std::function<void()> callback) {
    co_await WaitSeconds(delay);
    callback();
}
}  // namespace

RoutineHandle ExecuteDelayed(Component* owner, float delay, std::function<void()> callback) {
    if (delay > 0) return Runtime::Current().StartRoutine(owner, DelayedCall(delay, std::move(callback)));
    // Without a delay the callback runs before this returns, the owner is not consulted and the
    // handle is null.
    callback();
    return {};
}

}  // namespace engine
