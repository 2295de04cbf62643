/*
 * Runs the game frame by frame. Step advances the scaled and unscaled clocks, then calls hooks,
 * component callbacks and routines in a fixed order, and ends with destruction, posted actions and
 * the last hooks. Components sit in one active list whose entries are emptied in place and
 * compacted when nobody walks it; routines sit in reusable slots guarded by a generation number.
 * Callbacks may add, remove or stop things at any point, so the loops work on snapshots, fixed
 * counts or weak Refs and check again before each use.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// The routine being resumed right now; waits made inside its body are recorded on it.
Runtime::RoutineEntry* g_currentRoutine = nullptr;
// A frame longer than this (a hitch, a debugger stop) advances game time by this much only.
constexpr int64_t MAX_FRAME_MICROS = 333333;

// Where a failing frame hook is reported, by phase.
constexpr const char* PHASE_ORIGINS[] = {"Runtime::Phase(Input)", "Runtime::Phase(FixedStep)", "Runtime::Phase(Tweens)", "Runtime::Phase(Render)", "Runtime::Phase(FrameEnd)"};
// RunPhase indexes the table by phase, so a new phase needs its name here at the same position.
static_assert(std::size(PHASE_ORIGINS) == static_cast<size_t>(Phase::Count));

enum WaitKind { WAIT_NONE = 0, WAIT_FRAME, WAIT_SECONDS, WAIT_REALTIME, WAIT_END_OF_FRAME, WAIT_UNTIL };
}  // namespace

// Bookkeeping of one routine slot. `root` is the coroutine that owns the whole chain and `leaf`
// the one to resume next, which differs from the root while a nested routine is waiting. `until`
// is a time in microseconds, scaled or unscaled depending on `kind`.
struct Runtime::RoutineEntry {
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
    bool hasOwner = false;
    Ref<Component> owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    int kind = WAIT_NONE;
    int64_t until = 0;
    int64_t setFrame = 0;
    std::function<bool()> predicate;
};

Runtime::Runtime() : _scenes(std::make_unique<SceneManager>()) {
    // Runtimes nest like a stack: the destructor makes the previous one current again, so they
    // must be destroyed in reverse order of construction.
    _previous = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    _scenes->UnloadAll();
    FlushDestroyQueue();
    for (auto& e : _routines)
        if (e->live) FreeRoutine(e.get());
    // Owned services go newest first, after the scenes were unloaded; one may still look up
    // another (or the empty scene manager) while it is destroyed.
    while (!_services.empty()) {
        // The reverse search finds the newest owned service. Its slot is copied and erased before
        // the deleter runs, so a lookup during destruction no longer finds it and the deleter may
        // change the list. next(owned).base() is the forward iterator to the same element.
        auto owned = std::find_if(_services.rbegin(), _services.rend(), [](const ServiceSlot& s) { return s.deleter; });
        if (owned == _services.rend()) break;
        ServiceSlot slot = *owned;
        _services.erase(std::next(owned).base());
        slot.deleter(slot.service);
    }
    _services.clear();
    _scenes.reset();
    g_current = _previous;
}

// --- services

void* Runtime::FindService(std::type_index type) const {
    for (const ServiceSlot& s : _services)
        if (s.type == type) return s.service;
    return nullptr;
}

// Replaces the service of this type, deleting the old one if it was adopted. The new one is stored
// without a deleter and stays the caller's; a null service just removes the entry.
void Runtime::SetService(std::type_index type, void* service) {
    auto it = std::find_if(_services.begin(), _services.end(), [&](const ServiceSlot& s) { return s.type == type; });
    if (it != _services.end()) {
        ServiceSlot old = *it;
        _services.erase(it);
        if (old.deleter) old.deleter(old.service);
    }
    if (service) _services.push_back({type, service, nullptr});
}

void Runtime::AdoptService(std::type_index type, void* service, void (*deleter)(void*)) {
    SetService(type, nullptr);
    if (service) _services.push_back({type, service, deleter});
}

// Needs a live Runtime; ask HasCurrent first where there may be none.
Runtime& Runtime::Current() { return *g_current; }
bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::SetFixedFrameSeconds(double seconds) {
    // Rounded up to whole microseconds, so that N frames never add up to less than N x seconds
    // and waits end on the frame they should (30 frames of 1/60 s reach 0.5 s).
    _fixedFrameMicros = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds * MICROS_PER_SECOND - 1e-6)));
}

void Runtime::SetScreenSize(int width, int height) {
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void Runtime::StepSeconds(double seconds) { Step(std::llround(seconds * MICROS_PER_SECOND)); }

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(_fixedFrameMicros);
}

// One frame. The order matters: Start precedes the first Update, routines see the results of
// Update, LateUpdate sees tweens, and end-of-frame routines run after rendering but before marked
// objects go away. A negative step counts as 0, and a long one is cut for both clocks, so
// StepSeconds(1.0) advances unscaled time by 0.333333 s.
void Runtime::Step(int64_t dtMicros) {
    dtMicros = std::clamp<int64_t>(dtMicros, 0, MAX_FRAME_MICROS);
    ++_frameCount;
    _unscaledDeltaMicros = dtMicros;
    _unscaledMicros += dtMicros;
    _deltaMicros = std::llround(static_cast<double>(dtMicros) * _timeScale);
    _timeMicros += _deltaMicros;
    float dt = deltaTime();

    _scenes->Tick();
    RunPhase(Phase::Input, dt);
    RunStarts();
    RunFixedSteps();
    ForEachActive("Update", [](Component* c, float d) { c->Update(d); }, dt, Component::IDLE_UPDATE);
    ResumeRoutines(false);
    RunPhase(Phase::Tweens, dt);
    ForEachActive("LateUpdate", [](Component* c, float d) { c->LateUpdate(d); }, dt, Component::IDLE_LATE_UPDATE);
    RunPhase(Phase::Render, dt);
    ResumeRoutines(true);
    FlushDestroyQueue();
    DrainMainThreadQueue();
    RunPhase(Phase::FrameEnd, dt);
}

// Start may activate further components, which land in the emptied list; the loop goes on until
// none are left, so they start in this same frame. A component can be queued twice if it was
// switched off and on before starting; the `_started` check lets the second entry pass.
void Runtime::RunStarts() {
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->_started || !c->_delivered) continue;
            c->_started = true;
            if (c->_slot >= 0) _active[c->_slot].skip &= ~NOT_STARTED;
            InvokeGuarded(*c, "Start", [c] { c->Start(); });
        }
    }
}

// Turns scaled time into whole fixed steps and carries the rest over. With a step of 20000, for
// example, 45000 accumulated runs two steps and leaves 5000 for the next frame.
void Runtime::RunFixedSteps() {
    _fixedAccumulator += _deltaMicros;
    const float fdt = FIXED_STEP_MICROS / 1e6f;
    while (_fixedAccumulator >= FIXED_STEP_MICROS) {
        _fixedAccumulator -= FIXED_STEP_MICROS;
        _inFixedStep = true;
        ForEachActive("FixedUpdate", [](Component* c, float d) { c->FixedUpdate(d); }, fdt, Component::IDLE_FIXED_UPDATE);
        RunPhase(Phase::FixedStep, fdt);
        _inFixedStep = false;
    }
}

void Runtime::ForEachActive(const char* what, void (*call)(Component*, float), float dt, unsigned char idleBit) {
    Compact();
    ++_iterating;
    // The count is fixed here, so components registered by a callback wait for the next pass.
    // While `_iterating` is set Compact does nothing and indices stay valid; entries are reached
    // by index because the list may reallocate.
    const size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        // Skipped from the list alone: a component not started or empty here is not looked at.
        Component* c = _active[i].component;
        if (!c || (_active[i].skip & (NOT_STARTED | idleBit))) continue;
        InvokeGuarded(*c, what, [c, call, dt] { call(c, dt); });
        // The callback may have unregistered or destroyed `c`. Comparing the pointer with the
        // entry tells so without reading through it.
        if (_active[i].component != c) continue;
        _active[i].skip = c->_idle;
        // Every per-frame callback of it empty: it leaves the list.
        if (c->_idle == Component::IDLE_ALL) {
            _active[i] = {};
            c->_slot = Component::RESTING;
            ++_holes;
            ++_resting;
        }
    }
    --_iterating;
    Compact();
}

// Slides the used entries down over the holes in their order, and updates each component's `_slot`
// to match. It must not run during a walk, since it would shift entries under the loop's index.
void Runtime::Compact() {
    if (_iterating > 0 || _holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < _active.size(); ++r) {
        if (!_active[r].component) continue;
        _active[w] = _active[r];
        _active[w].component->_slot = static_cast<int>(w);
        ++w;
    }
    _active.resize(w);
    _holes = 0;
}

// `_slot` is an index into the active list, RESTING for a component that is active but has no
// per-frame callbacks, or -1 when unregistered. The NOT_STARTED bit keeps the per-frame callbacks
// away until RunStarts clears it.
void Runtime::RegisterActive(Component* c) {
    if (c->_slot >= 0 || c->_slot == Component::RESTING) return;
    if (c->_started && c->_idle == Component::IDLE_ALL) {  // known to have nothing to call a frame
        c->_slot = Component::RESTING;
        ++_resting;
        return;
    }
    c->_slot = static_cast<int>(_active.size());
    _active.push_back({c, static_cast<unsigned char>(c->_idle | (c->_started ? 0 : NOT_STARTED))});
    if (!c->_started) _pendingStart.emplace_back(c);
}

void Runtime::UnregisterActive(Component* c) {
    if (c->_slot == Component::RESTING) {
        c->_slot = -1;
        --_resting;
        return;
    }
    if (c->_slot < 0) return;
    // Emptied instead of erased, because ForEachActive may be walking the list. In a list of 100
    // the 51st hole triggers the compaction below.
    _active[c->_slot] = {};
    c->_slot = -1;
    ++_holes;
    // Closing the holes costs the whole list: only once they are half of it, so that taking N
    // components away costs N (the frame's phases close them anyway).
    if (_holes * 2 > _active.size()) Compact();
}

int Runtime::AddHook(Phase phase, std::function<void(float)> hook) {
    int token = _nextHookToken++;
    _hooks.push_back({token, phase, std::move(hook)});
    return token;
}

// Clears the function and leaves the entry, so the indices of a running RunPhase stay valid;
// RunPhase erases such entries when it ends.
void Runtime::RemoveHook(int token) {
    for (auto& h : _hooks)
        if (h.token == token) h.fn = nullptr;
}

void Runtime::RunPhase(Phase phase, float dt) {
    // Hooks added by a hook lie beyond this count and first run the next time their phase comes.
    const size_t n = _hooks.size();
    for (size_t i = 0; i < n; ++i) {
        if (_hooks[i].phase != phase || !_hooks[i].fn) continue;
        auto fn = _hooks[i].fn;  // a hook may add or remove hooks
        InvokeGuarded(PHASE_ORIGINS[static_cast<int>(phase)], [&] { fn(dt); });
    }
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

// --- routines

Runtime::RoutineEntry* Runtime::CurrentRoutine() { return g_currentRoutine; }

void Runtime::SetCurrentLeaf(std::coroutine_handle<> leaf) {
    if (g_currentRoutine) g_currentRoutine->leaf = leaf;
}

// Records the frame as well as the condition: ResumeRoutines wants a later frame for all but
// end-of-frame waits, so even a wait of 0 seconds lasts until the next one.
void Runtime::SetWait(RoutineEntry* entry, int kind, int64_t until, std::function<bool()> predicate) {
    entry->kind = kind;
    entry->until = until;
    entry->setFrame = _frameCount;
    entry->predicate = std::move(predicate);
}

// Starts the routine at once and returns when it first waits or ends. When it is refused, the
// Routine argument still owns the coroutine frame and destroys it. Entries are held by pointer, so
// their addresses survive growth of the list when a routine starts another.
RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner && (!owner->object() || !owner->object()->activeInHierarchy())) {
        Log::Warning("[Routine] Cannot start a routine on inactive object '{0}'", owner->object() ? owner->object()->Path() : std::string("?"));
        return {};
    }
    RoutineEntry* e;
    if (!_freeRoutineSlots.empty()) {
        e = _routines[_freeRoutineSlots.back()].get();
        _freeRoutineSlots.pop_back();
    } else {
        _routines.push_back(std::make_unique<RoutineEntry>());
        e = _routines.back().get();
        e->slot = static_cast<uint32_t>(_routines.size() - 1);
    }
    e->live = true;
    e->stopRequested = false;
    e->hasOwner = owner != nullptr;
    e->owner = owner;
    if (owner) ++owner->_routineCount;
    e->root = routine.Release();
    e->leaf = e->root;
    e->kind = WAIT_NONE;
    e->predicate = nullptr;
    // Ids are slot + 1 because 0 means null. The handle is made before Resume, which may finish
    // the routine and raise the generation; the caller then holds an inert handle.
    RoutineHandle handle{e->slot + 1, e->generation};
    Resume(e);
    return handle;
}

// Runs the routine to its next wait, or frees it if its owner is gone or inactive. The body may
// start another routine, which enters here again, so the previous current routine is saved and
// restored.
void Runtime::Resume(RoutineEntry* e) {
    if (e->hasOwner) {
        Component* c = e->owner.Get();
        if (!c || !c->object() || !c->object()->activeInHierarchy()) {
            FreeRoutine(e);
            return;
        }
    }
    RoutineEntry* previous = g_currentRoutine;
    g_currentRoutine = e;
    e->running = true;
    e->kind = WAIT_NONE;
    e->leaf.resume();
    e->running = false;
    g_currentRoutine = previous;
    if (e->root.done()) {
        // The coroutine keeps what its body threw; it is reported like any other callback.
        if (auto ex = e->root.promise().exception) InvokeGuarded("Routine", [&] { std::rethrow_exception(ex); });
        FreeRoutine(e);
    } else if (e->stopRequested) {
        FreeRoutine(e);
    } else if (e->kind == WAIT_NONE) {
        // It suspended without registering a wait, so it is treated as waiting for the next frame;
        // otherwise nothing would ever resume it.
        SetWait(e, WAIT_FRAME, 0, nullptr);
    }
}

void Runtime::FreeRoutine(RoutineEntry* e) {
    if (!e->live) return;
    // Destroying a coroutine that is executing is undefined behaviour, so a routine that stops
    // itself is only marked, and Resume frees it once it suspends.
    if (e->running) {
        e->stopRequested = true;
        return;
    }
    e->live = false;
    // Makes old handles inert: one with generation 1 no longer matches once the slot is at 2, even
    // if another routine uses it.
    ++e->generation;
    if (Component* owner = e->owner.Get()) --owner->_routineCount;
    // Nested routines are owned by Routine objects inside the parent's frame, so destroying the
    // root takes them along. The slot is offered for reuse last, after all its fields are cleared.
    if (e->root) e->root.destroy();
    e->root = {};
    e->leaf = {};
    e->owner.Reset();
    e->predicate = nullptr;
    _freeRoutineSlots.push_back(e->slot);
}

void Runtime::StopRoutine(RoutineHandle handle) {
    if (!handle || handle.id > _routines.size()) return;
    RoutineEntry* e = _routines[handle.id - 1].get();
    if (e->live && e->generation == handle.generation) FreeRoutine(e);
}

void Runtime::StopRoutinesOf(const Component* owner) {
    // The count on the component spares a walk over all slots for owners without routines.
    if (!owner || owner->_routineCount == 0) return;
    for (auto& e : _routines)
        if (e->live && e->hasOwner && e->owner.Get() == owner) FreeRoutine(e.get());
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
    if (!handle || handle.id > _routines.size()) return false;
    const RoutineEntry* e = _routines[handle.id - 1].get();
    return e->live && !e->stopRequested && e->generation == handle.generation;
}

size_t Runtime::RoutineCount() const {
    size_t n = 0;
    for (auto& e : _routines) n += e->live;
    return n;
}

// Collects the routines that are due first and resumes them afterwards, since a resumed body can
// start, stop or free others. The generation check skips a slot that was freed and reused in
// between. A routine that waits for the end of the frame again while being resumed there is not in
// the list, so it continues a frame later.
void Runtime::ResumeRoutines(bool endOfFrame) {
    struct Ready { RoutineEntry* e; uint32_t generation; };
    std::vector<Ready> ready;
    for (auto& up : _routines) {
        RoutineEntry* e = up.get();
        if (!e->live || e->running || e->stopRequested) continue;
        bool go = false;
        if (endOfFrame) {
            go = e->kind == WAIT_END_OF_FRAME;
        } else if (e->setFrame < _frameCount) {
            switch (e->kind) {
                case WAIT_FRAME: go = true; break;
                case WAIT_SECONDS: go = _timeMicros >= e->until; break;
                case WAIT_REALTIME: go = _unscaledMicros >= e->until; break;
                case WAIT_UNTIL: {
                    // A condition that throws stops its routine.
                    if (!InvokeGuarded("Routine::WaitUntil", [&] { go = !e->predicate || e->predicate(); })) FreeRoutine(e);
                    break;
                }
                default: break;
            }
        }
        if (go) ready.push_back({e, e->generation});
    }
    for (auto& r : ready)
        if (r.e->live && r.e->generation == r.generation && !r.e->running) Resume(r.e);
}

// --- destruction

void Runtime::QueueDestroy(Object* object) {
    object->_destroyPending = true;
    _destroyObjects.emplace_back(object);
}

void Runtime::QueueDestroy(Object* object, float delaySeconds) {
    // Due in scaled game time: a delay of 1.5 is 1500000 microseconds from now. The object is not
    // marked as pending until then.
    _timedDestroys.push_back({Ref<Object>(object), _timeMicros + std::llround(delaySeconds * 1e6)});
}

void Runtime::QueueDestroy(Component* component) {
    component->_destroyPending = true;
    _destroyComponents.emplace_back(component);
}

void Runtime::FlushDestroyQueue() {
    for (auto it = _timedDestroys.begin(); it != _timedDestroys.end();) {
        if (!it->object) {
            it = _timedDestroys.erase(it);
        } else if (_timeMicros >= it->at) {
            Destroy(it->object.Get());
            it = _timedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may queue more, so this repeats until both queues stay empty. Each round handles
    // components before objects and works on moved-out lists, which new entries cannot disturb.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects)
            if (Object* o = ref.Get()) DestroyNow(o, Detach::Later);
        DetachTornDown(objects);
    }
}

namespace {
// Children come before their parent and later siblings before earlier ones: a root with children A
// and B gives B, A, root.
void CollectPostOrder(Object* o, std::vector<Object*>& out) {
    for (size_t i = o->ChildCount(); i-- > 0;) CollectPostOrder(o->GetChild(i), out);
    out.push_back(o);
}
}  // namespace

// Sweeps each owning list once however many siblings leave it, instead of erasing them one by one.
// An object below a torn-down ancestor is skipped because the ancestor owns it and deletes it.
void Runtime::DetachTornDown(const std::vector<Ref<Object>>& objects) {
    // The lists to sweep: those of torn-down objects no torn-down ancestor takes along.
    std::vector<std::vector<std::unique_ptr<Object>>*> lists;
    for (const auto& ref : objects) {
        Object* o = ref.Get();
        if (!o || !o->_tornDown || (!o->_parent && !o->_scene)) continue;
        bool withAncestor = false;
        for (Object* p = o->_parent; p && !withAncestor; p = p->_parent) withAncestor = p->_tornDown;
        if (withAncestor) continue;
        auto* list = &o->OwningList();
        if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
    // Taken out of the lists first, deleted after: a destructor may not meet a half-swept list.
    std::vector<std::unique_ptr<Object>> gone;
    for (auto* list : lists) {
        auto keep = std::stable_partition(list->begin(), list->end(), [](const std::unique_ptr<Object>& p) { return !p->_tornDown; });
        std::move(keep, list->end(), std::back_inserter(gone));
        list->erase(keep, list->end());
    }
    gone.clear();
}

void Runtime::DestroyNow(Object* object, Detach detach) {
    object->_destroyPending = true;
    object->RefreshActivation();  // OnDisable down the hierarchy, routines stopped
    std::vector<Object*> order;
    CollectPostOrder(object, order);
    // Held as Refs because an OnDestroy may delete objects further down the list.
    std::vector<Ref<Object>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        Object* o = ref.Get();
        if (!o) continue;
        o->_destroyPending = true;
        for (size_t i = o->_components.size(); i-- > 0;) {
            Component* c = o->_components[i].get();
            StopRoutinesOf(c);
            if (c->_destroyed) continue;
            // Set before the call, so that OnDestroy cannot run twice if destruction is requested
            // again. Components that never awoke get no OnDestroy.
            c->_destroyed = true;
            if (c->_awoken) InvokeGuarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (!object->_parent && !object->_scene) return;  // detached: its owner deletes it
    object->_tornDown = true;
    if (detach == Detach::Later) return;
    std::unique_ptr<Object> holder;
    object->DetachFromParent(holder);
    holder.reset();
}

void Runtime::DestroyNow(Component* c) {
    Object* o = c->_object;
    if (!o || c->_destroyed) return;
    o->Deliver(c, false);
    StopRoutinesOf(c);
    c->_destroyed = true;
    if (c->_awoken) InvokeGuarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    // Looked up after the callbacks, which may have changed the list; erasing the entry deletes
    // the component and turns Refs to it null.
    auto it = std::find_if(o->_components.begin(), o->_components.end(), [c](auto& p) { return p.get() == c; });
    if (it != o->_components.end()) o->_components.erase(it);
}

// --- main-thread queue

void Runtime::Post(std::function<void()> action) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back(std::move(action));
}

void Runtime::DrainMainThreadQueue() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(_queueMutex);
        // Swapped out under the lock and run without it, so an action may call Post itself; what
        // it posts waits for the next frame's drain.
        actions.swap(_queue);
    }
    for (auto& a : actions) InvokeGuarded("MainThreadQueue", a);
}

}  // namespace engine
