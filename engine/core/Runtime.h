#pragma once
// Runtime: the frame loop, the game clock and the bookkeeping behind objects, routines and
// deferred destruction, and the table of engine services. One runtime is current at a time (tests
// make one per case); Runtime::Current() is the one process-wide entry point of the engine.
//
// Services: engine modules made by the program (Audio, InputSystem, Graphics, MoviePlayer)
// register themselves on the runtime they hook into, and modules made on first use (the tween
// manager) are owned by it, so nothing of one runtime is seen by the next:
//
//   if (auto* audio = Runtime::Current().Service<Audio>()) audio->PlayOneShot(clip);
//
// Frame order:
//   1. clock advances; scene loads and unloads progress
//   2. Phase::Input hooks
//   3. Start of components that have not started
//   4. fixed steps at 50 Hz by accumulator: FixedUpdate, then Phase::FixedStep hooks (physics)
//   5. Update
//   6. routines waiting for a frame, seconds or a condition
//   7. Phase::Tweens hooks
//   8. LateUpdate
//   9. Phase::Render hooks
//  10. routines waiting for the end of the frame
//  11. deferred destruction
//  12. the main-thread queue, then Phase::FrameEnd hooks

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Object;
class SceneManager;

// Hook points where runtime modules (input, physics, tweens, rendering) plug into the frame.
enum class Phase { Input, FixedStep, Tweens, Render, FrameEnd, Count };

class Runtime {
public:
    static constexpr int64_t MICROS_PER_SECOND = 1000000;
    // Physics steps at 50 Hz.
    static constexpr int64_t FIXED_STEP_MICROS = 20000;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed.
    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame lasting `dtMicros` of real time (scaled by the time scale for game time).
    void Step(int64_t dtMicros);
    // Runs one frame of `seconds`, rounded to whole microseconds.
    void StepSeconds(double seconds);
    // Runs `frames` frames of the fixed frame duration.
    void StepFrames(int frames);

    // --- clock
    int64_t timeMicros() const { return _timeMicros; }
    int64_t unscaledTimeMicros() const { return _unscaledMicros; }
    double time() const { return _timeMicros / 1e6; }
    float deltaTime() const { return _deltaMicros / 1e6f; }
    // The game time the current frame adds, in whole microseconds.
    int64_t deltaMicros() const { return _deltaMicros; }
    float unscaledDeltaTime() const { return _unscaledDeltaMicros / 1e6f; }
    int64_t frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Frame duration used by StepFrames and the fixed-step driver (default 1/60 s, kept as
    // 16667 microseconds: rounded up).
    int64_t fixedFrameMicros() const { return _fixedFrameMicros; }
    void SetFixedFrameSeconds(double seconds);
    // True while the fixed steps of this frame run.
    bool inFixedStep() const { return _inFixedStep; }

    // --- screen (pixels of the window or headless surface)
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // --- hooks
    int AddHook(Phase phase, std::function<void(float dt)> hook);
    void RemoveHook(int token);

    // --- routines
    // Starts a routine owned by `owner` (null: owned by the runtime itself).
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RoutineCount() const;

    // --- deferred destruction
    void QueueDestroy(Object* object);
    void QueueDestroy(Component* component);
    void QueueDestroy(Object* object, float delaySeconds);
    // Destroys at once what is queued (the end-of-frame step; also used when scenes unload).
    void FlushDestroyQueue();

    // --- main-thread queue: other threads hand work to the frame loop
    void Post(std::function<void()> action);

    SceneManager& scenes() { return *_scenes; }

    // --- services, one per type
    // The service registered under T, or null.
    template <class T> T* Service() const { return static_cast<T*>(FindService(typeid(T))); }
    // Registers `service` under T, replacing the one there (null removes it); the caller owns it.
    template <class T> void SetService(T* service) { SetService(typeid(T), service); }
    // Registers a service the runtime owns; it is destroyed after the scenes are unloaded, the
    // newest first.
    template <class T> T& AdoptService(std::unique_ptr<T> service) {
        T* raw = service.release();
        AdoptService(typeid(T), raw, [](void* p) { delete static_cast<T*>(p); });
        return *raw;
    }
    // The service T of the current runtime, or null when there is no runtime or no such service.
    template <class T> static T* CurrentService() { return HasCurrent() ? Current().Service<T>() : nullptr; }
    void* FindService(std::type_index type) const;
    void SetService(std::type_index type, void* service);
    void AdoptService(std::type_index type, void* service, void (*deleter)(void*));

    // --- used by Object and Component
    void RegisterActive(Component* c);
    void UnregisterActive(Component* c);
    size_t ActiveComponentCount() const { return _active.size() - _holes + _resting; }

    // Internal: the routine being resumed (for the wait awaiters).
    struct RoutineEntry;
    static RoutineEntry* CurrentRoutine();
    // Internal: records the innermost coroutine of the routine being resumed.
    static void SetCurrentLeaf(std::coroutine_handle<> leaf);
    void SetWait(RoutineEntry* entry, int kind, int64_t until, std::function<bool()> predicate);

private:
    void RunStarts();
    void RunFixedSteps();
    void RunPhase(Phase phase, float dt);
    // Calls `call` on every started active component that has not shown `idleBit` (an empty callback).
    void ForEachActive(const char* what, void (*call)(Component*, float), float dt, unsigned char idleBit);
    void Compact();
    void ResumeRoutines(bool endOfFrame);
    void Resume(RoutineEntry* entry);
    void FreeRoutine(RoutineEntry* entry);
    void DrainMainThreadQueue();
    // Tears `object` down (OnDisable, routines, OnDestroy); with Detach::Now it also leaves its
    // parent's list and is deleted, with Detach::Later it stays there, marked, for DetachTornDown.
    enum class Detach { Now, Later };
    void DestroyNow(Object* object, Detach detach = Detach::Now);
    void DestroyNow(Component* component);
    // Deletes the torn-down objects among `objects` with one pass over each parent's list, so
    // that taking N siblings away costs N, not N squared.
    void DetachTornDown(const std::vector<Ref<Object>>& objects);

    int64_t _timeMicros = 0, _unscaledMicros = 0, _deltaMicros = 0, _unscaledDeltaMicros = 0;
    int64_t _fixedAccumulator = 0;
    int64_t _fixedFrameMicros = 16667;
    int64_t _frameCount = 0;
    float _timeScale = 1;
    bool _inFixedStep = false;
    int _screenWidth = 1920, _screenHeight = 1080;

    // An active component and the callbacks to pass over without looking at it: its empty ones
    // (Component::_idle) and, before it starts, all.
    struct ActiveSlot {
        Component* component = nullptr;
        unsigned char skip = 0;
    };
    static constexpr unsigned char NOT_STARTED = 8;
    std::vector<ActiveSlot> _active;
    size_t _holes = 0;
    size_t _resting = 0;  // active components left out of _active: nothing to call a frame
    int _iterating = 0;
    std::vector<Ref<Component>> _pendingStart;

    struct Hook { int token; Phase phase; std::function<void(float)> fn; };
    std::vector<Hook> _hooks;
    int _nextHookToken = 1;

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<uint32_t> _freeRoutineSlots;

    std::vector<Ref<Object>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    struct TimedDestroy { Ref<Object> object; int64_t at; };
    std::vector<TimedDestroy> _timedDestroys;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;

    std::unique_ptr<SceneManager> _scenes;
    Runtime* _previous = nullptr;

    struct ServiceSlot { std::type_index type; void* service; void (*deleter)(void*); };
    std::vector<ServiceSlot> _services;
};

// Shorthands for the current runtime's clock.
namespace Time {
inline double time() { return Runtime::Current().time(); }
inline int64_t timeMicros() { return Runtime::Current().timeMicros(); }
inline int64_t deltaMicros() { return Runtime::Current().deltaMicros(); }
inline float deltaTime() { return Runtime::Current().deltaTime(); }
inline int64_t frameCount() { return Runtime::Current().frameCount(); }
inline float fixedDeltaTime() { return Runtime::FIXED_STEP_MICROS / 1e6f; }
inline float timeScale() { return Runtime::Current().timeScale(); }
}  // namespace Time

}  // namespace engine
