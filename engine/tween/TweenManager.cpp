/*
 * Runs tweens and sequences on an integer microsecond clock, driven by a hook in the runtime's
 * tween phase. Update advances root entries and hands them to Goto, which walks loop cycles, fires
 * callbacks and passes each cycle to ApplyCycle; that writes a value or, for a sequence, drives
 * children through Goto again. Entries live in pooled chunks and are reached by handles carrying a
 * generation. Kills mark an entry at once, but while a Busy scope is open its memory is released
 * only when the outermost scope ends, so pointers held during callbacks stay valid.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Where a failing callback is reported, by TweenManager::Callback.
constexpr const char* CALLBACK_ORIGINS[] = {"Tween::OnStart", "Tween::OnStepComplete", "Tween::OnComplete", "Tween::OnKill", "Tween::OnUpdate"};

// F_STARTED and F_START_FIRED are separate because a jump or From can fix the start values before
// OnStart has been delivered. F_KILLED hides an entry from Lookup while it still waits for
// release.
enum Flag : uint32_t {
    F_USED = 1u << 0,
    F_PLAYING = 1u << 1,
    F_STARTED = 1u << 2,      // start values captured
    F_START_FIRED = 1u << 3,  // OnStart delivered
    F_COMPLETE = 1u << 4,
    F_KILLED = 1u << 5,
    F_SILENT = 1u << 6,       // killed without callbacks
    F_NESTED = 1u << 7,
    F_RELATIVE = 1u << 8,
    F_AUTO_KILL = 1u << 9,
    F_UNSCALED = 1u << 10,
    F_SEQUENCE = 1u << 11,
    F_FAST = 1u << 12,        // may be advanced without the general path while inside a cycle
    F_AT_CYCLE_START = 1u << 13,  // a sequence at a fresh cycle start: callbacks at 0 still due
};

// Entries are allocated 256 at a time. Slot 300 is found at chunk 300 >> 8 = 1, index 300 & 255 =
// 44.
constexpr uint32_t CHUNK_BITS = 8;
constexpr uint32_t CHUNK_SIZE = 1u << CHUNK_BITS;
constexpr int CALLBACK_COUNT = 5;

// Generations are unique across managers, so a handle from a destroyed Runtime is inert too.
uint32_t g_nextGeneration = 1;

// Zero is skipped when the counter wraps, because a released entry is reset to generation 0 and
// must not match a newly issued handle.
uint32_t NextGeneration() {
    uint32_t g = g_nextGeneration++;
    if (g == 0) g = g_nextGeneration++;
    return g;
}

// Negative and NaN input becomes 0, and the cap of 1e9 seconds keeps the result at 1e15 or less,
// well inside 64 bits. For example 0.5 becomes 500000.
int64_t ToMicros(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds > 1e9) seconds = 1e9;
    return std::llround(seconds * 1e6);
}

}  // namespace

// One element of a sequence's timeline. Times are microseconds from the start of the sequence's
// cycle, and a child's duration covers all its loops. Releasing the sequence also releases the
// child entry.
struct SequenceItem {
    TweenManager::Entry* tween = nullptr;  // null for a callback
    int64_t start = 0;
    int64_t duration = 0;
    std::function<void()> callback;
};

// Rarely used parts of an entry, allocated on demand.
struct TweenExtra {
    std::function<void()> callbacks[CALLBACK_COUNT];
    std::function<void(float*)> getter;
    std::function<void(const float*)> setter;
    // Sorted by start time, with equal starts kept in the order they were added.
    std::vector<SequenceItem> items;
    // Start time of the element added last, which Join uses as its base.
    int64_t lastInsert = 0;
    int64_t lead = 0;  // a sequence's delay: the gap at the start of each loop
    // Offsets from the start value, one per segment end; pathEnds holds the cycle progress at
    // which each segment finishes.
    std::vector<Vec3> path;
    std::vector<float> pathEnds;
    float jumpPower = 0;
    int jumps = 1;
};

// State of one tween or sequence. position always counts across loops, and subtracting cycleBase
// gives the time inside the current cycle. For a sequence, cycleDuration grows as elements are
// added.
struct TweenManager::Entry {
    // Hot: read every frame.
    int64_t elapsed = 0;    // microseconds advanced, delay included (roots)
    int64_t position = 0;   // microseconds into the timeline of all loops, delay excluded
    int64_t delay = 0;
    int64_t cycleDuration = 0;
    int64_t cycleBase = 0;  // position where the current cycle began
    // Reciprocal of cycleDuration, kept to avoid a division per frame; it must be recomputed
    // whenever cycleDuration changes.
    float invCycle = 0;
    int32_t loops = 1;      // -1: endless
    int32_t cycle = 0;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    // What is read and written: a float, a Camera or an Object, depending on property. It is
    // separate from target, which serves lifetime checks and searches.
    void* pointer = nullptr;
    // Plain copy of lifeOwner's pointer for the per-frame check. The shared owner keeps the
    // Liveness record readable after the target itself is gone.
    Liveness* life = nullptr;
    uint32_t generation = 0;
    uint32_t flags = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenProperty property = TweenProperty::Float;
    uint8_t components = 1;
    // Cold.
    Entry* parent = nullptr;
    uint32_t slot = 0;
    const Trackable* target = nullptr;
    std::shared_ptr<Liveness> lifeOwner;
    std::unique_ptr<TweenExtra> extra;
};

namespace {

using Entry = TweenManager::Entry;

TweenExtra& ExtraOf(Entry* e) {
    if (!e->extra) e->extra = std::make_unique<TweenExtra>();
    return *e->extra;
}

// A zero-length cycle counts as a single loop whatever was asked for. Otherwise an endless loop of
// no duration would keep Goto stepping through cycles without advancing.
int32_t EffectiveLoops(const Entry* e) { return e->cycleDuration == 0 ? 1 : e->loops; }

constexpr int64_t ENDLESS = std::numeric_limits<int64_t>::max();

// Microseconds of all loops; ENDLESS for endless loops (and beyond what the clock can reach).
int64_t FullMicros(const Entry* e) {
    const int32_t loops = EffectiveLoops(e);
    if (loops < 0) return ENDLESS;
    // Dividing first avoids overflow in the product: a cycle of 1e15 microseconds with 10000 loops
    // would be 1e19, above the 64-bit limit of about 9.2e18.
    if (e->cycleDuration > 0 && loops > ENDLESS / e->cycleDuration) return ENDLESS;
    return e->cycleDuration * loops;
}

Entry* RootOf(Entry* e) {
    while (e->parent) e = e->parent;
    return e;
}

// Runs a sequence's callback; a throwing one is logged and the sequence goes on.
void RunSequenceCallback(const std::function<void()>& callback) {
    // Copying keeps the function object alive for the whole call.
    auto fn = callback;  // the callback may change the sequence that holds it
    InvokeGuarded("Sequence::Callback", fn);
}

Object* ObjectOf(const Entry* e) { return static_cast<Object*>(e->pointer); }

// Fills as many components as the property has and leaves the rest of `out` untouched, so callers
// pass a zeroed array of four. Properties outside the first switch treat pointer as an Object.
void ReadValue(Entry* e, float* out) {
    switch (e->property) {
        case TweenProperty::Float: out[0] = *static_cast<float*>(e->pointer); return;
        case TweenProperty::Custom:
            if (e->extra && e->extra->getter) e->extra->getter(out);
            return;
        case TweenProperty::OrthographicSize: out[0] = static_cast<Camera*>(e->pointer)->orthographicSize; return;
        default: break;
    }
    const Transform& t = ObjectOf(e)->transform;
    Vec3 v;
    switch (e->property) {
        case TweenProperty::Position: case TweenProperty::Jump: v = t.position(); break;
        case TweenProperty::PositionX: out[0] = t.position().x; return;
        case TweenProperty::PositionY: out[0] = t.position().y; return;
        case TweenProperty::LocalPosition: case TweenProperty::PunchPosition: case TweenProperty::ShakePosition:
            v = t.localPosition();
            break;
        case TweenProperty::LocalPositionX: out[0] = t.localPosition().x; return;
        case TweenProperty::LocalPositionY: out[0] = t.localPosition().y; return;
        case TweenProperty::LocalPositionZ: out[0] = t.localPosition().z; return;
        case TweenProperty::Scale: case TweenProperty::PunchScale: v = t.localScale(); break;
        case TweenProperty::ScaleX: out[0] = t.localScale().x; return;
        case TweenProperty::ScaleY: out[0] = t.localScale().y; return;
        case TweenProperty::Rotation: v = t.eulerAngles(); break;
        case TweenProperty::RotationZ: out[0] = t.eulerAngles().z; return;
        case TweenProperty::LocalRotation: case TweenProperty::PunchRotation: case TweenProperty::ShakeRotation:
            v = t.localEulerAngles();
            break;
        default: return;
    }
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

void WriteValue(Entry* e, const float* v) {
    switch (e->property) {
        case TweenProperty::Float: *static_cast<float*>(e->pointer) = v[0]; return;
        case TweenProperty::Custom:
            if (e->extra && e->extra->setter) e->extra->setter(v);
            return;
        case TweenProperty::OrthographicSize: static_cast<Camera*>(e->pointer)->orthographicSize = v[0]; return;
        default: break;
    }
    Transform& t = ObjectOf(e)->transform;
    const Vec3 v3{v[0], v[1], v[2]};
    switch (e->property) {
        case TweenProperty::Position: case TweenProperty::Jump: t.SetPosition(v3); return;
        // Single-axis writes read the current vector again and replace one component, so separate
        // tweens on x and y of one object can run together.
        case TweenProperty::PositionX: { Vec3 p = t.position(); p.x = v[0]; t.SetPosition(p); return; }
        case TweenProperty::PositionY: { Vec3 p = t.position(); p.y = v[0]; t.SetPosition(p); return; }
        case TweenProperty::LocalPosition: case TweenProperty::PunchPosition: case TweenProperty::ShakePosition:
            t.SetLocalPosition(v3);
            return;
        case TweenProperty::LocalPositionX: { Vec3 p = t.localPosition(); p.x = v[0]; t.SetLocalPosition(p); return; }
        case TweenProperty::LocalPositionY: { Vec3 p = t.localPosition(); p.y = v[0]; t.SetLocalPosition(p); return; }
        case TweenProperty::LocalPositionZ: { Vec3 p = t.localPosition(); p.z = v[0]; t.SetLocalPosition(p); return; }
        case TweenProperty::Scale: case TweenProperty::PunchScale: t.SetLocalScale(v3); return;
        case TweenProperty::ScaleX: { Vec3 s = t.localScale(); s.x = v[0]; t.SetLocalScale(s); return; }
        case TweenProperty::ScaleY: { Vec3 s = t.localScale(); s.y = v[0]; t.SetLocalScale(s); return; }
        case TweenProperty::Rotation: t.SetEulerAngles(v3); return;
        case TweenProperty::RotationZ: { Vec3 r = t.eulerAngles(); r.z = v[0]; t.SetEulerAngles(r); return; }
        case TweenProperty::LocalRotation: case TweenProperty::PunchRotation: case TweenProperty::ShakeRotation:
            t.SetLocalEulerAngles(v3);
            return;
        default: return;
    }
}

// Depends on the order of TweenProperty: a value placed at or after PunchPosition is treated as a
// path, so its entry needs extra with path and pathEnds filled.
bool IsPath(TweenProperty p) { return p >= TweenProperty::PunchPosition; }

// Writes the value of a tweener at cycle progress `u` (0..1, already turned for yoyo cycles).
inline void ApplyAt(Entry* e, float u) {
    float v[4];
    const int n = e->components;
    if (IsPath(e->property)) {
        const TweenExtra& x = *e->extra;
        if (u >= 1) {
            // A path ends where it began, so the start value is written exactly instead of adding
            // a last offset.
            for (int c = 0; c < n; ++c) v[c] = e->from[c];
        } else {
            // Finds the segment containing u and eases within it. With pathEnds {0.5, 1} and u =
            // 0.75, i becomes 1 and the segment progress is (0.75 - 0.5) / 0.5 = 0.5. The first
            // segment starts from a zero offset.
            size_t i = 0;
            while (i + 1 < x.pathEnds.size() && x.pathEnds[i] < u) ++i;
            const float segStart = i ? x.pathEnds[i - 1] : 0.0f;
            const float segLength = x.pathEnds[i] - segStart;
            const float k = Evaluate(e->ease, segLength > 0 ? (u - segStart) / segLength : 1.0f);
            const Vec3 a = i ? x.path[i - 1] : Vec3{};
            const Vec3 off = Vec3::Lerp(a, x.path[i], k);
            v[0] = e->from[0] + off.x;
            v[1] = e->from[1] + off.y;
            v[2] = e->from[2] + off.z;
        }
    } else {
        // The default ease and Linear inline; the others through the table of curves.
        const float k = e->ease == Ease::OutQuad ? (u >= 1 ? 1.0f : u * (2 - u))
                        : e->ease == Ease::Linear ? (u >= 1 ? 1.0f : u)
                                                  : Evaluate(e->ease, u);
        // Earlier cycles add whole steps. From 0 to 10 in cycle 2 at k = 0.5, m is 2.5 and the
        // value is 25.
        if (e->loopType == LoopType::Incremental && e->cycle > 0) {
            const float m = k + static_cast<float>(e->cycle);
            for (int c = 0; c < n; ++c) v[c] = e->from[c] + (e->to[c] - e->from[c]) * m;
        } else if (k == 1) {
            // Writing the end value directly avoids the rounding error of from + (to - from).
            for (int c = 0; c < n; ++c) v[c] = e->to[c];
        } else {
            for (int c = 0; c < n; ++c) v[c] = e->from[c] + (e->to[c] - e->from[c]) * k;
        }
        // Each hop adds the parabola 4f(1 - f), which is 0 at its ends and 1 in the middle. With
        // two jumps and k = 0.25, f is 0.5 and the full jumpPower is added. At k = 1 it is skipped
        // so the landing is exact.
        if (e->property == TweenProperty::Jump && k != 1) {
            const float hops = k * static_cast<float>(e->extra->jumps);
            const float f = hops - std::floor(hops);
            v[1] += e->extra->jumpPower * 4 * f * (1 - f);
        }
    }
    if (e->property == TweenProperty::Float) *static_cast<float*>(e->pointer) = v[0];
    else WriteValue(e, v);
}

// A zero-length cycle meets the first condition and gives 1, so invCycle is not needed there. Odd
// yoyo cycles are mirrored: a quarter of the way through cycle 1 gives 1 - 0.25 = 0.75.
inline float CycleProgress(const Entry* e, int64_t inCycle) {
    float u = inCycle >= e->cycleDuration ? 1.0f : static_cast<float>(inCycle) * e->invCycle;
    if (e->loopType == LoopType::Yoyo && (e->cycle & 1)) u = 1 - u;
    return u;
}

}  // namespace

// --- one manager per Runtime, owned by it

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {
    // The hook captures this, so the destructor must remove it. Both clocks are passed on, since
    // each root entry chooses between them by its F_UNSCALED flag.
    _hook = runtime.AddHook(Phase::Tweens, [this](float) {
        Update(std::llround(static_cast<double>(_runtime.deltaTime()) * 1e6),
               std::llround(static_cast<double>(_runtime.unscaledDeltaTime()) * 1e6));
    });
}

// The constructor runs at the first request, so the frame hook is not installed before tweens are
// needed. Ownership passes to the runtime.
TweenManager& TweenManager::Of(Runtime& runtime) {
    if (TweenManager* m = runtime.Service<TweenManager>()) return *m;
    return runtime.AdoptService(std::unique_ptr<TweenManager>(new TweenManager(runtime)));
}

TweenManager* TweenManager::Existing() { return Runtime::CurrentService<TweenManager>(); }

TweenManager::~TweenManager() { _runtime.RemoveHook(_hook); }

// --- storage

TweenManager::Entry* TweenManager::Allocate() {
    Entry* e;
    if (!_free.empty()) {
        e = _free.back();
        _free.pop_back();
    } else {
        // A new chunk is needed when the used count is a multiple of 256. Chunks are allocated
        // separately, so growing the list does not move entries and stored Entry pointers remain
        // valid.
        if ((_count & (CHUNK_SIZE - 1)) == 0) _chunks.push_back(std::make_unique<Entry[]>(CHUNK_SIZE));
        e = &_chunks[_count >> CHUNK_BITS][_count & (CHUNK_SIZE - 1)];
        e->slot = _count++;
    }
    const uint32_t slot = e->slot;
    *e = Entry{};
    e->slot = slot;
    // The fresh generation is what makes handles to the slot's previous user inert.
    e->generation = NextGeneration();
    e->flags = F_USED | F_PLAYING | F_AUTO_KILL;
    ++_roots;
    return e;
}

void TweenManager::FreeEntry(Entry* e) {
    // Children go first, while the items that point to them still exist; the reset below destroys
    // that list. It also clears F_USED and sets the generation to 0, so old handles no longer
    // match.
    if (e->extra)
        for (auto& item : e->extra->items)
            if (item.tween) FreeEntry(item.tween);
    const uint32_t slot = e->slot;
    *e = Entry{};
    e->slot = slot;
    _free.push_back(e);
}

// Turns a handle into an entry, or null if it is unknown, reused, killed or has lost its target.
// The last case also kills the whole sequence the tween belongs to, without callbacks. Outside a
// Busy scope that releases the entry immediately.
TweenManager::Entry* TweenManager::Lookup(Tween t) {
    if (t.id == 0 || t.id > _count) return nullptr;
    Entry* e = &_chunks[(t.id - 1) >> CHUNK_BITS][(t.id - 1) & (CHUNK_SIZE - 1)];
    if (e->generation != t.generation || (e->flags & (F_USED | F_KILLED)) != F_USED) return nullptr;
    if (TargetLost(e)) {
        KillEntry(RootOf(e), true);
        return nullptr;
    }
    return e;
}

// Used by operations that a nested tween must refuse, because its sequence decides its time and
// lifetime.
TweenManager::Entry* TweenManager::LookupRoot(Tween t, const char* operation) {
    Entry* e = Lookup(t);
    if (e && e->parent) {
        Log::Warning("[Tween::{0}] The tween is nested in a sequence; use the sequence instead", operation);
        return nullptr;
    }
    return e;
}

// Searches nested sequences too, so one destroyed target at any depth counts as a loss for the
// whole tree.
bool TweenManager::TargetLost(const Entry* e) const {
    if (e->life && !e->life->alive) return true;
    if (e->extra)
        for (const auto& item : e->extra->items)
            if (item.tween && TargetLost(item.tween)) return true;
    return false;
}

// --- creation

Tween TweenManager::Create(TweenerDef def) {
    Entry* e = Allocate();
    e->property = def.property;
    e->pointer = def.pointer;
    // The value arrays hold four floats, so the component count is kept within 1..4.
    e->components = static_cast<uint8_t>(std::clamp(def.components, 1, 4));
    for (int c = 0; c < 4; ++c) e->to[c] = def.end[c];
    e->cycleDuration = ToMicros(def.duration);
    e->invCycle = e->cycleDuration > 0 ? static_cast<float>(1.0 / static_cast<double>(e->cycleDuration)) : 0.0f;
    if (def.target) {
        e->target = def.target;
        e->lifeOwner = def.target->Life();
        e->life = e->lifeOwner.get();
    }
    if (def.getter || def.setter || !def.path.empty() || def.property == TweenProperty::Jump) {
        TweenExtra& x = ExtraOf(e);
        x.getter = std::move(def.getter);
        x.setter = std::move(def.setter);
        x.path = std::move(def.path);
        x.pathEnds = std::move(def.pathEnds);
        x.jumpPower = def.jumpPower;
        x.jumps = std::max(1, def.jumps);
        // ApplyAt indexes path and pathEnds together. Lists of different lengths are replaced by
        // one zero offset, which leaves the value at its start.
        if (IsPath(e->property) && (x.path.empty() || x.path.size() != x.pathEnds.size())) {
            x.path.assign(1, Vec3{});
            x.pathEnds.assign(1, 1.0f);
        }
    }
    // The reference stores the generation as well, so a slot that is released and reused is not
    // mistaken for this tween. The handle's id is slot + 1, which keeps 0 free for the null
    // handle.
    _active.push_back({e, e->generation});
    return Tween{e->slot + 1, e->generation};
}

Sequence TweenManager::CreateSequence() {
    Entry* e = Allocate();
    e->flags |= F_SEQUENCE | F_AT_CYCLE_START;
    e->ease = Ease::Linear;
    // Allocated right away because Goto and DriveChildren read a sequence's extra without checking
    // for null.
    ExtraOf(e);
    _active.push_back({e, e->generation});
    return Sequence(Tween{e->slot + 1, e->generation});
}

// --- the frame update

TweenManager::Busy::Busy(TweenManager* m) : manager(m) { ++m->_updating; }

// Scopes nest when a callback calls back into the manager. Only the outermost one finishes kills
// and removes stale references, as an outer Update may still be walking _active.
TweenManager::Busy::~Busy() {
    if (--manager->_updating > 0) return;
    manager->FlushKills();
    if (manager->_activeDirty) manager->Compact();
}

void TweenManager::Update(int64_t gameMicros, int64_t unscaledMicros) {
    if (_activeDirty && !_updating) Compact();
    Busy busy(this);
    // Taking the count once also keeps the loop bounded if a callback appends tweens. Removal from
    // _active waits until the update is over, so the indexes stay valid.
    const size_t n = _active.size();  // tweens made during this update start in the next one
    for (size_t i = 0; i < n; ++i) {
        // Copied, because a callback that creates a tween can reallocate _active.
        const ActiveRef ref = _active[i];
        Entry* e = ref.entry;
        if (e->generation != ref.generation) continue;
        const uint32_t f = e->flags;
        // One masked comparison skips paused, killed, completed and nested entries. Children are
        // advanced by their sequence, so updating them here too would move them twice.
        if ((f & (F_PLAYING | F_KILLED | F_COMPLETE | F_NESTED)) != F_PLAYING) continue;
        // A plain tween needs one pointer check; the recursive search is left to sequences.
        if ((e->life && !e->life->alive) || ((f & F_SEQUENCE) && TargetLost(e))) {
            KillEntry(e, true);
            continue;
        }
        e->elapsed += (f & F_UNSCALED) ? unscaledMicros : gameMicros;
        // Negative while the delay is still running. Time beyond the delay is not lost: with a
        // delay of 0.5 s and 0.52 s elapsed, the tween begins at 0.02 s.
        const int64_t pos = e->elapsed - e->delay;
        if (pos < 0) continue;
        const bool updated = InvokeGuarded("Tween::Update", [&] {
            // While a started tween without OnUpdate stays inside its cycle, there is no callback
            // or loop change to handle, so the value can be written directly. Reaching the cycle
            // end takes the full Goto.
            if ((f & F_FAST) && pos < e->cycleBase + e->cycleDuration) {
                e->position = pos;
                ApplyAt(e, CycleProgress(e, pos - e->cycleBase));
                return;
            }
            Goto(e, pos, Mode::Update);
        });
        // A getter or setter threw: the tween would throw every frame, so it goes.
        if (!updated) KillEntry(RootOf(e), true);
    }
}

void TweenManager::Compact() {
    // Nested entries leave the list here because their sequence now drives them; they remain
    // allocated.
    std::erase_if(_active, [](const ActiveRef& r) {
        return r.entry->generation != r.generation || (r.entry->flags & (F_KILLED | F_NESTED));
    });
    _activeDirty = false;
}

void TweenManager::FlushKills() {
    ++_updating;  // kills from OnKill callbacks join the queue
    while (!_pendingKill.empty()) {
        // The queue is swapped out before it is walked, since OnKill callbacks may add to it. The
        // outer loop repeats until no new kills appear.
        std::vector<Entry*> batch;
        batch.swap(_pendingKill);
        for (Entry* e : batch) Finalize(e);
    }
    --_updating;
}

// Counts root entries that have not been released. Adding a tween to a sequence lowers the count,
// and an entry waiting in the kill queue is still included.
size_t TweenManager::ActiveCount() const { return _roots; }

// --- timeline

void TweenManager::Startup(Entry* e) {
    // Captures the current value as the start. For a relative tween the end is shifted once: an
    // offset of 2 from a current value of 3 becomes 5. A sequence has no value of its own, so it
    // is just marked.
    e->flags |= F_STARTED;
    if (e->flags & F_SEQUENCE) return;
    float current[4] = {0, 0, 0, 0};
    ReadValue(e, current);
    for (int c = 0; c < 4; ++c) {
        e->from[c] = current[c];
        if (e->flags & F_RELATIVE) e->to[c] += current[c];
    }
}

void TweenManager::RefreshFast(Entry* e) {
    // The fast path fires no callbacks, so it is closed to sequences, to tweens still owing
    // OnStart and to those with OnUpdate. This must be called again whenever one of these
    // conditions changes.
    const bool fast = (e->flags & (F_STARTED | F_START_FIRED | F_SEQUENCE)) == (F_STARTED | F_START_FIRED) &&
                      !(e->extra && e->extra->callbacks[static_cast<int>(Callback::Update)]);
    if (fast) e->flags |= F_FAST;
    else e->flags &= ~F_FAST;
}

// Returns false when the entry is marked killed, including by the callback itself, so callers must
// stop driving it. An exception is contained by InvokeGuarded and does not change that result.
bool TweenManager::Fire(Entry* e, Callback which) {
    if (!e->extra) return !(e->flags & F_KILLED);
    auto& slotFn = e->extra->callbacks[static_cast<int>(which)];
    if (slotFn) {
        auto fn = slotFn;  // the callback may replace itself
        InvokeGuarded(CALLBACK_ORIGINS[static_cast<int>(which)], fn);
    }
    return !(e->flags & F_KILLED);
}

// Moves an entry to a position across its loops. Update mode delivers callbacks as time passes,
// Jump skips all but OnComplete, and Rewind puts values back without any. False means the entry
// died and the caller must stop; true does not rule out an auto-kill at the end.
bool TweenManager::Goto(Entry* e, int64_t pos, Mode mode) {
    if (e->life && !e->life->alive) {
        KillEntry(RootOf(e), true);
        return false;
    }
    if (!(e->flags & F_STARTED)) {
        if (mode == Mode::Rewind) return true;  // never reached: nothing to put back
        Startup(e);
    }
    // A sequence's delay lies inside its timeline, so OnStart waits until the position has passed
    // lead. A plain tween's delay was already subtracted.
    if (mode == Mode::Update && !(e->flags & F_START_FIRED) &&
        (!(e->flags & F_SEQUENCE) || pos >= e->extra->lead)) {  // OnStart comes after the delay
        e->flags |= F_START_FIRED;
        RefreshFast(e);
        if (!Fire(e, Callback::Start)) return false;
    }
    const int32_t loops = EffectiveLoops(e);
    const bool endless = loops < 0;
    const int64_t full = FullMicros(e);
    pos = std::clamp<int64_t>(pos, 0, full);
    int64_t prev = e->position;
    if (pos >= prev) {
        // Long steps are split at cycle ends so that none is skipped. With three 1 s loops, a step
        // from 0.9 to 2.2 s finishes cycle 0, then cycle 1, and then applies 0.2 s of cycle 2;
        // OnStepComplete fires twice.
        for (;;) {
            const int64_t cycleEnd = e->cycleBase + e->cycleDuration;
            // The last cycle keeps its own end. Without this test, the final position would open a
            // cycle beyond the loop count.
            const bool last = !endless && e->cycle >= loops - 1;
            if (pos < cycleEnd || last) {
                e->position = pos;
                if (!ApplyCycle(e, prev - e->cycleBase, pos - e->cycleBase, mode)) return false;
                break;
            }
            e->position = cycleEnd;
            if (!ApplyCycle(e, prev - e->cycleBase, e->cycleDuration, mode)) return false;
            if (mode == Mode::Update && !Fire(e, Callback::StepComplete)) return false;
            NextCycle(e);
            // Putting children back can discover a destroyed target and kill the whole tree.
            if (e->flags & F_KILLED) return false;
            prev = e->cycleBase;
        }
        if (!endless && pos == full && !(e->flags & F_COMPLETE)) {
            // Set before the callbacks, so they already see the tween as complete. The order is
            // OnStepComplete, OnComplete, then the automatic kill.
            e->flags |= F_COMPLETE;  // `cycle` stays on the last one, so a re-drive at the end holds
            if (mode == Mode::Update && !Fire(e, Callback::StepComplete)) return false;
            if (mode != Mode::Rewind && !Fire(e, Callback::Complete)) return false;
            if (!e->parent && (e->flags & F_AUTO_KILL)) KillEntry(e, false);
        }
        return true;
    }
    // Backwards: only when a yoyo sequence or a rewind drives a nested tween, or on Goto.
    if (e->flags & F_COMPLETE) {
        e->flags &= ~F_COMPLETE;
        e->cycle = std::max(0, loops - 1);
        e->cycleBase = e->cycleDuration * e->cycle;
    }
    // Division finds the cycle to return to: 2.5 s with 1 s cycles gives index 2. The clamp keeps
    // the exact end of a finite tween in its last cycle.
    int32_t c = e->cycleDuration > 0 ? static_cast<int32_t>(pos / e->cycleDuration) : 0;
    if (!endless) c = std::min(c, loops - 1);
    if (c != e->cycle) {
        e->cycle = c;
        e->cycleBase = e->cycleDuration * c;
        // Entering another cycle backwards counts as coming from its end, so a sequence covers the
        // range from there down to the new position.
        prev = e->cycleBase + e->cycleDuration;
    }
    e->position = pos;
    return ApplyCycle(e, prev - e->cycleBase, pos - e->cycleBase, mode);
}

// A tween depends just on where it lands, but a sequence needs both ends of the step to find the
// callbacks and children in between.
bool TweenManager::ApplyCycle(Entry* e, int64_t fromIn, int64_t toIn, Mode mode) {
    if (!(e->flags & F_SEQUENCE)) {
        ApplyAt(e, CycleProgress(e, toIn));
    } else {
        const int64_t d = e->cycleDuration;
        const bool backwards = e->loopType == LoopType::Yoyo && (e->cycle & 1);
        // Converts cycle time to timeline time, mirrored first for odd yoyo cycles and then eased.
        // A 4 s sequence with OutQuad at 1 s has progress 0.25, eased to 0.4375, so the playhead
        // is at 1.75 s. The clamp holds overshooting curves inside the timeline.
        auto content = [&](int64_t in) {
            int64_t t = backwards ? d - in : in;
            if (e->ease != Ease::Linear && d > 0)
                t = std::clamp<int64_t>(std::llround(d * static_cast<double>(Evaluate(e->ease, static_cast<float>(static_cast<double>(t) / d)))), 0, d);
            return t;
        };
        if (!DriveChildren(e, content(fromIn), content(toIn), mode)) return false;
    }
    if (mode == Mode::Update && e->extra && e->extra->callbacks[static_cast<int>(Callback::Update)])
        return Fire(e, Callback::Update);
    return !(e->flags & F_KILLED);
}

// Moves the playhead from a to b. Forward steps cover callbacks after a up to and including b;
// backward steps cover those from b up to but not including a. Consecutive steps in one direction
// therefore do not fire the same callback twice.
bool TweenManager::DriveChildren(Entry* s, int64_t a, int64_t b, Mode mode) {
    auto& items = s->extra->items;
    if (b >= a) {
        // At a fresh cycle the lower bound is included as well, otherwise a callback at time 0
        // would be missed. The flag is consumed by the first forward step.
        const bool atStart = (s->flags & F_AT_CYCLE_START) != 0;
        if (mode != Mode::Rewind) s->flags &= ~F_AT_CYCLE_START;
        for (size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
            if (!item.tween) {
                const bool crossed = (atStart ? item.start >= a : item.start > a) && item.start <= b;
                if (mode == Mode::Update && crossed && item.callback) {
                    RunSequenceCallback(item.callback);
                    if (s->flags & F_KILLED) return false;
                }
                continue;
            }
            const int64_t end = item.start + item.duration;
            // Leaves out children not yet reached and those finished before this step. One that
            // ends exactly at a is still driven if it has not completed.
            if (item.start > b || end < a || (end == a && (item.tween->flags & F_COMPLETE))) continue;
            // The clamp lands a child on its end even when the step passes it: for a child at 1 s
            // lasting 0.5 s, a playhead at 2 s gives 0.5 s.
            if (!Goto(item.tween, std::clamp<int64_t>(b - item.start, 0, item.duration), mode)) return false;
            if (s->flags & F_KILLED) return false;
        }
    } else {
        // Going backwards visits later items first, so when several tweens change the same value,
        // the earliest one restores its start last.
        for (size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (!item.tween) {
                if (mode == Mode::Update && item.start >= b && item.start < a && item.callback) {
                    RunSequenceCallback(item.callback);
                    if (s->flags & F_KILLED) return false;
                }
                continue;
            }
            if (item.start > a || item.start + item.duration < b) continue;
            Entry* c = item.tween;
            // Such a child has position 0 at both ends, and Goto would take the forward branch and
            // write the end value again. The start value is therefore written directly.
            if (item.duration == 0) {
                // Start and end are the same point in time: going back means the start value.
                if ((c->flags & (F_STARTED | F_SEQUENCE)) == F_STARTED && (c->flags & F_COMPLETE)) {
                    c->flags &= ~F_COMPLETE;
                    ApplyAt(c, 0);
                }
                continue;
            }
            if (!Goto(c, std::clamp<int64_t>(b - item.start, 0, item.duration), mode)) return false;
            if (s->flags & F_KILLED) return false;
        }
    }
    return true;
}

void TweenManager::NextCycle(Entry* e) {
    // A yoyo sequence is left as it is, because its next cycle continues from the end in the other
    // direction.
    if ((e->flags & F_SEQUENCE) && e->loopType != LoopType::Yoyo) {
        // Restart (and Incremental, which a sequence plays as Restart): put the children back.
        DriveChildren(e, e->cycleDuration, 0, Mode::Rewind);
        e->flags |= F_AT_CYCLE_START;
    }
    ++e->cycle;
    e->cycleBase += e->cycleDuration;
}

// --- killing

void TweenManager::KillEntry(Entry* e, bool silent) {
    // An entry already marked is ignored, so it cannot enter the kill queue twice.
    if (e->flags & F_KILLED) return;
    struct Mark {
        static void Apply(Entry* x, uint32_t bits) {
            x->flags |= bits;
            if (x->extra)
                for (auto& item : x->extra->items)
                    if (item.tween) Apply(item.tween, bits);
        }
    };
    // The mark covers nested entries too, which makes their handles inert together with the
    // sequence's.
    Mark::Apply(e, F_KILLED | (silent ? F_SILENT : 0u));
    _activeDirty = true;
    if (_updating) _pendingKill.push_back(e);
    else Finalize(e);
}

void TweenManager::Finalize(Entry* e) {
    // OnKill is delivered to children before their sequence, while all entries are still
    // allocated. A silent kill goes straight to release.
    if (!(e->flags & F_SILENT)) {
        struct Notify {
            static void Apply(TweenManager* m, Entry* x) {
                if (x->extra)
                    for (auto& item : x->extra->items)
                        if (item.tween) Apply(m, item.tween);
                m->Fire(x, Callback::Kill);
            }
        };
        Notify::Apply(this, e);
    }
    if (!e->parent) --_roots;
    FreeEntry(e);
}

// Does nothing for endless or already completed tweens. elapsed is moved along with the position
// so that both agree if the entry is kept.
void TweenManager::CompleteEntry(Entry* e) {
    const int64_t full = FullMicros(e);
    if (full == ENDLESS || (e->flags & F_COMPLETE)) return;
    e->elapsed = e->delay + full;
    Goto(e, full, Mode::Jump);
}

int TweenManager::KillTarget(const Trackable* target, bool complete) {
    // Null must stop here, because KillMatching takes a null target to mean every tween.
    return target ? KillMatching(target, complete) : 0;
}

int TweenManager::KillAll(bool complete) { return KillMatching(nullptr, complete); }

int TweenManager::KillMatching(const Trackable* target, bool complete) {
    // Collected first: a kill's callbacks may start or kill other tweens.
    std::vector<Tween> found;
    // Handles are stored instead of pointers, so an entry that an earlier kill's callback ends is
    // recognised by the Lookup below and not counted.
    for (const ActiveRef& r : _active) {
        Entry* e = r.entry;
        if (e->generation == r.generation && (!target || e->target == target) && !(e->flags & (F_KILLED | F_NESTED)))
            found.push_back(Tween{e->slot + 1, e->generation});
    }
    int killed = 0;
    for (Tween t : found)
        if (Lookup(t)) {
            Kill(t, complete);
            ++killed;
        }
    return killed;
}

bool TweenManager::IsTweening(const Trackable* target) const {
    if (!target) return false;
    for (const ActiveRef& r : _active) {
        const Entry* e = r.entry;
        // Checks the target's life directly instead of using Lookup, so this const query kills
        // nothing.
        if (e->generation == r.generation && e->target == target && !(e->flags & (F_KILLED | F_NESTED)) &&
            !(e->life && !e->life->alive))
            return true;
    }
    return false;
}

// --- handle operations

bool TweenManager::IsActive(Tween t) { return Lookup(t) != nullptr; }

bool TweenManager::IsPlaying(Tween t) {
    Entry* e = Lookup(t);
    if (!e || (e->flags & F_COMPLETE)) return false;
    // A nested tween follows the play state of its outermost sequence. It can therefore report
    // playing before the playhead reaches it.
    return (RootOf(e)->flags & (F_PLAYING | F_COMPLETE)) == F_PLAYING;
}

bool TweenManager::IsComplete(Tween t) {
    Entry* e = Lookup(t);
    return e && (e->flags & F_COMPLETE);
}

float TweenManager::Elapsed(Tween t, bool includeLoops) {
    Entry* e = Lookup(t);
    if (!e) return 0;
    const int64_t us = includeLoops ? e->position : ((e->flags & F_COMPLETE) ? e->cycleDuration : e->position - e->cycleBase);
    return static_cast<float>(static_cast<double>(us) / 1e6);
}

float TweenManager::Duration(Tween t, bool includeLoops) {
    Entry* e = Lookup(t);
    if (!e) return 0;
    if (!includeLoops) return static_cast<float>(static_cast<double>(e->cycleDuration) / 1e6);
    const int32_t loops = EffectiveLoops(e);
    if (loops < 0) return std::numeric_limits<float>::infinity();
    // Multiplied as double, which avoids integer overflow for long cycles with many loops.
    return static_cast<float>(static_cast<double>(e->cycleDuration) * loops / 1e6);
}

int TweenManager::CompletedLoops(Tween t) {
    Entry* e = Lookup(t);
    if (!e) return 0;
    // cycle is a zero-based index that stays on the last loop, so after three loops it is 2 and
    // the loop count is returned instead.
    return (e->flags & F_COMPLETE) ? EffectiveLoops(e) : e->cycle;
}

void TweenManager::SetPlaying(Tween t, bool playing) {
    Entry* e = LookupRoot(t, playing ? "Play" : "Pause");
    if (!e) return;
    if (playing) e->flags |= F_PLAYING;
    else e->flags &= ~F_PLAYING;
}

void TweenManager::Kill(Tween t, bool complete) {
    Entry* e = LookupRoot(t, "Kill");
    if (!e) return;
    // Keeps the entry allocated while completion callbacks run, so the generation and flags can
    // still be read afterwards.
    Busy busy(this);
    if (complete) {
        CompleteEntry(e);
        // Completing may already have killed the tween, through auto-kill or a callback.
        if (e->generation != t.generation || (e->flags & F_KILLED)) return;
    }
    KillEntry(e, false);
}

void TweenManager::Complete(Tween t) {
    if (Entry* e = LookupRoot(t, "Complete")) {
        Busy busy(this);
        CompleteEntry(e);
    }
}

void TweenManager::Goto(Tween t, float seconds, bool andPlay) {
    Entry* e = LookupRoot(t, "Goto");
    if (!e) return;
    Busy busy(this);
    const int64_t pos = ToMicros(seconds);
    // elapsed includes the delay, so the next update carries on from the new position without
    // waiting again.
    e->elapsed = e->delay + pos;
    if (!Goto(e, pos, Mode::Jump)) return;
    // Arriving at the end with auto-kill on returns true above but leaves the entry marked, so its
    // play flag is not touched.
    if (e->generation != t.generation || (e->flags & F_KILLED)) return;
    if (andPlay) e->flags |= F_PLAYING;
    else e->flags &= ~F_PLAYING;
}

namespace {
// elapsed also counts time spent in the delay, so loops and delay are already locked while a tween
// waits to begin.
bool HasPlayed(const Entry* e) { return e->elapsed > 0 || (e->flags & F_START_FIRED); }
}  // namespace

void TweenManager::SetEase(Tween t, Ease ease) {
    // Allowed at any time and on nested tweens; a change in mid-run takes effect from the next
    // applied value.
    if (Entry* e = Lookup(t)) e->ease = ease;
}

void TweenManager::SetLoops(Tween t, int loops, LoopType type) {
    Entry* e = LookupRoot(t, "SetLoops");
    if (!e) return;
    if (HasPlayed(e)) {
        Log::Warning("[Tween::SetLoops] The tween has already started; loops are set before it plays");
        return;
    }
    // Negative counts mean endless and 0 is raised to 1, so -5 becomes -1.
    e->loops = loops < 0 ? -1 : std::max(1, loops);
    e->loopType = type;
}

void TweenManager::SetDelay(Tween t, float seconds) {
    Entry* e = LookupRoot(t, "SetDelay");
    if (!e) return;
    if (HasPlayed(e)) {
        Log::Warning("[Tween::SetDelay] The tween has already started; a delay is set before it plays");
        return;
    }
    if (e->flags & F_SEQUENCE) {
        SequenceInterval(t, seconds, true);  // a sequence's delay is part of every loop
        // The gap itself is added by the interval above; lead records its length so that OnStart
        // can wait for it.
        ExtraOf(e).lead += ToMicros(seconds);
        return;
    }
    e->delay = ToMicros(seconds);
}

void TweenManager::SetAutoKill(Tween t, bool autoKill) {
    Entry* e = LookupRoot(t, "SetAutoKill");
    if (!e) return;
    if (autoKill) e->flags |= F_AUTO_KILL;
    else e->flags &= ~F_AUTO_KILL;
}

void TweenManager::SetRelative(Tween t, bool relative) {
    Entry* e = Lookup(t);
    if (!e) return;
    // Startup has already added the start value to the end by then, so changing the flag would
    // have no effect.
    if (e->flags & F_STARTED) {
        Log::Warning("[Tween::SetRelative] The tween has already taken its start value");
        return;
    }
    if (relative) e->flags |= F_RELATIVE;
    else e->flags &= ~F_RELATIVE;
}

void TweenManager::SetUnscaled(Tween t, bool unscaled) {
    Entry* e = Lookup(t);
    if (!e) return;
    // Update reads this flag from root entries, so a nested tween runs on its sequence's clock
    // regardless.
    if (unscaled) e->flags |= F_UNSCALED;
    else e->flags &= ~F_UNSCALED;
}

void TweenManager::SetTarget(Tween t, const Trackable* target) {
    Entry* e = Lookup(t);
    if (!e) return;
    // Changes who the tween belongs to, not what it writes: pointer stays the same. With a null
    // target there is no life check, so the written object must outlive the tween.
    e->target = target;
    e->lifeOwner = target ? target->Life() : nullptr;
    e->life = e->lifeOwner.get();
}

void TweenManager::From(Tween t, bool relative) {
    Entry* e = Lookup(t);
    if (!e) return;
    if ((e->flags & (F_SEQUENCE | F_STARTED)) || IsPath(e->property) || e->property == TweenProperty::Jump) {
        Log::Warning("[Tween::From] Only a tween that has not started and moves to an end value can be turned around");
        return;
    }
    float current[4] = {0, 0, 0, 0};
    ReadValue(e, current);
    for (int c = 0; c < 4; ++c) {
        // With a current value of 5 and a given 2, the tween runs from 2 to 5; if relative, from 7
        // to 5.
        const float given = (relative || (e->flags & F_RELATIVE)) ? current[c] + e->to[c] : e->to[c];
        e->from[c] = given;
        e->to[c] = current[c];
    }
    // Marking it started stops Startup from replacing the swapped values, and the relative flag is
    // cleared because the offset is already applied.
    e->flags = (e->flags | F_STARTED) & ~F_RELATIVE;
    WriteValue(e, e->from);
}

void TweenManager::SetCallback(Tween t, Callback which, std::function<void()> fn) {
    Entry* e = Lookup(t);
    if (!e) return;
    ExtraOf(e).callbacks[static_cast<int>(which)] = std::move(fn);
    // OnUpdate is the one callback that decides whether the fast path may be used.
    if (which == Callback::Update) RefreshFast(e);
}

// --- sequence building

namespace {
void InsertSorted(std::vector<SequenceItem>& items, SequenceItem item) {
    // upper_bound places a new item after those with the same start, so callbacks at one time fire
    // in the order they were added.
    auto it = std::upper_bound(items.begin(), items.end(), item.start,
                               [](int64_t start, const SequenceItem& x) { return start < x.start; });
    items.insert(it, std::move(item));
}

int64_t TimelineEnd(const std::vector<SequenceItem>& items) {
    int64_t end = 0;
    for (const auto& item : items) end = std::max(end, item.start + item.duration);
    return end;
}
}  // namespace

void TweenManager::SequenceAdd(Tween sequence, Tween tween, Place place, float seconds) {
    Entry* s = Lookup(sequence);
    Entry* c = Lookup(tween);
    if (!s || !(s->flags & F_SEQUENCE)) {
        Log::Warning("[Sequence] Cannot add to a sequence that is not active");
        return;
    }
    // Later steps rely on a fixed item list and cycle length, so building ends once the sequence
    // has played or been nested.
    if (HasPlayed(s) || (s->flags & F_STARTED) || s->parent) {
        Log::Warning("[Sequence] Cannot add to a sequence that has started or is nested");
        return;
    }
    if (!c || c == s || c->parent || HasPlayed(c)) {
        Log::Warning("[Sequence] Only an active tween that is not nested and has not started can be added");
        return;
    }
    for (Entry* p = s; p; p = p->parent)
        if (p == c) {
            Log::Warning("[Sequence] Cannot add a sequence to itself");
            return;
        }
    if (c->loops < 0) {
        Log::Warning("[Sequence] A nested tween cannot loop without end; it plays one loop");
        c->loops = 1;
    }
    TweenExtra& x = ExtraOf(s);
    // The cap leaves room to add start times and delays without overflowing.
    const int64_t duration = std::min(FullMicros(c), ENDLESS / 4);
    int64_t at = 0;
    switch (place) {
        case Place::End: at = s->cycleDuration; break;
        case Place::Join: at = x.lastInsert; break;
        case Place::At: at = ToMicros(seconds); break;
        case Place::Start:
            // Everything moves by the new tween's delay plus duration. Prepending 2 s with a 1 s
            // delay shifts the others by 3 s and starts the new one at 1 s.
            for (auto& item : x.items) item.start += duration + c->delay;
            s->cycleDuration += duration + c->delay;
            break;
    }
    at += c->delay;
    // The delay has become part of the start time, so it is cleared from the child.
    c->delay = 0;
    c->elapsed = 0;
    c->parent = s;
    c->flags |= F_NESTED;
    // A finished child must survive, since a later loop or a backward step may drive it again. It
    // is released with its sequence.
    c->flags &= ~F_AUTO_KILL;
    --_roots;
    _activeDirty = true;
    x.lastInsert = place == Place::Start ? 0 : at;
    InsertSorted(x.items, SequenceItem{c, at, duration, nullptr});
    // Trailing intervals exist only in cycleDuration, not as items, so the length is raised where
    // needed and not replaced by the items' end.
    s->cycleDuration = std::max(s->cycleDuration, at + duration);
    s->cycleDuration = std::max(s->cycleDuration, TimelineEnd(x.items));
    s->invCycle = s->cycleDuration > 0 ? static_cast<float>(1.0 / static_cast<double>(s->cycleDuration)) : 0.0f;
}

void TweenManager::SequenceInterval(Tween sequence, float seconds, bool atStart) {
    Entry* s = Lookup(sequence);
    if (!s || !(s->flags & F_SEQUENCE) || HasPlayed(s) || (s->flags & F_STARTED) || s->parent) {
        Log::Warning("[Sequence] Cannot add an interval to a sequence that is not active, has started or is nested");
        return;
    }
    TweenExtra& x = ExtraOf(s);
    const int64_t d = ToMicros(seconds);
    if (atStart) {
        for (auto& item : x.items) item.start += d;
        // The next Join starts together with the interval: at 0 for a leading gap, or at the old
        // end for a trailing one.
        x.lastInsert = 0;
    } else {
        x.lastInsert = s->cycleDuration;
    }
    s->cycleDuration += d;
    s->invCycle = s->cycleDuration > 0 ? static_cast<float>(1.0 / static_cast<double>(s->cycleDuration)) : 0.0f;
}

void TweenManager::SequenceCallback(Tween sequence, float seconds, bool atEnd, std::function<void()> fn) {
    Entry* s = Lookup(sequence);
    if (!s || !(s->flags & F_SEQUENCE) || HasPlayed(s) || (s->flags & F_STARTED) || s->parent) {
        Log::Warning("[Sequence] Cannot add a callback to a sequence that is not active, has started or is nested");
        return;
    }
    TweenExtra& x = ExtraOf(s);
    const int64_t at = atEnd ? s->cycleDuration : ToMicros(seconds);
    x.lastInsert = at;
    InsertSorted(x.items, SequenceItem{nullptr, at, 0, std::move(fn)});
    // A callback beyond the current end extends the timeline to its time, so the playhead can
    // reach it.
    s->cycleDuration = std::max(s->cycleDuration, at);
    s->invCycle = s->cycleDuration > 0 ? static_cast<float>(1.0 / static_cast<double>(s->cycleDuration)) : 0.0f;
}

}  // namespace engine
