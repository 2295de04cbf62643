#pragma once
// TweenManager: the tween core behind Tween handles and the Tweens shortcuts. One manager per
// Runtime, made on first use and owned by the Runtime as its TweenManager service; it advances
// its tweens in the Runtime's Phase::Tweens hook and dies with the Runtime. Game code uses Tweens and Tween; this header is for modules that add
// shortcuts of their own (Tweens::To / ToComponents serve most) and for benchmarks.
//
// Frame timing is described in Tweens.h. Roots (tweens and sequences not nested) are walked in
// the order they were made; the fast path handles a tween inside a cycle with no callback due.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;
class Trackable;
struct Liveness;

// What a tween writes to.
enum class TweenProperty : uint8_t {
    Float,           // a float in memory
    Custom,          // getter and setter of 1 to 4 floats
    Position, PositionX, PositionY,
    LocalPosition, LocalPositionX, LocalPositionY, LocalPositionZ,
    Scale, ScaleX, ScaleY,
    Rotation, RotationZ, LocalRotation,
    OrthographicSize,
    Jump,            // world position with hops
    PunchPosition, PunchScale, PunchRotation,  // local values along a path of offsets
    ShakePosition, ShakeRotation,
};

// Everything needed to make one tween (not a sequence).
struct TweenerDef {
    TweenProperty property = TweenProperty::Float;
    // Dies with it and is found by Tweens::Kill(target); may be null.
    const Trackable* target = nullptr;
    // float* for Float, Object* for transform properties, Camera* for OrthographicSize.
    void* pointer = nullptr;
    int components = 1;
    float end[4] = {0, 0, 0, 0};
    float duration = 0;
    std::function<void(float* out)> getter;
    std::function<void(const float* in)> setter;
    // Jump: height of each hop and their count.
    float jumpPower = 0;
    int jumps = 1;
    // Punch and shake: the offsets to pass through, ending at zero, and where each ends (0..1).
    std::vector<Vec3> path;
    std::vector<float> pathEnds;
};

class TweenManager {
public:
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of `runtime`, made (owned by it and hooked into its frame) on first use.
    static TweenManager& Of(Runtime& runtime);
    // The current Runtime's manager if one was made, else null.
    static TweenManager* Existing();

    Tween Create(TweenerDef def);
    Sequence CreateSequence();

    // Advances every playing root tween by these microseconds of game and real time.
    void Update(int64_t gameMicros, int64_t unscaledMicros);
    // Root tweens and sequences alive (nested ones are not counted).
    size_t ActiveCount() const;
    int KillTarget(const Trackable* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Trackable* target) const;

    // --- handle operations (see Tween); each checks the handle's generation
    bool IsActive(Tween t);
    bool IsPlaying(Tween t);
    bool IsComplete(Tween t);
    float Elapsed(Tween t, bool includeLoops);
    float Duration(Tween t, bool includeLoops);
    int CompletedLoops(Tween t);
    void SetPlaying(Tween t, bool playing);
    void Kill(Tween t, bool complete);
    void Complete(Tween t);
    void Goto(Tween t, float seconds, bool andPlay);
    void SetEase(Tween t, Ease ease);
    void SetLoops(Tween t, int loops, LoopType type);
    void SetDelay(Tween t, float seconds);
    void SetAutoKill(Tween t, bool autoKill);
    void SetRelative(Tween t, bool relative);
    void SetUnscaled(Tween t, bool unscaled);
    void SetTarget(Tween t, const Trackable* target);
    void From(Tween t, bool relative);
    enum class Callback { Start, StepComplete, Complete, Kill, Update };
    void SetCallback(Tween t, Callback which, std::function<void()> fn);

    // --- sequence building
    enum class Place { End, Join, At, Start };
    void SequenceAdd(Tween sequence, Tween tween, Place place, float seconds);
    void SequenceInterval(Tween sequence, float seconds, bool atStart);
    void SequenceCallback(Tween sequence, float seconds, bool atEnd, std::function<void()> fn);

    struct Entry;

private:
    // Kills the top-level tweens of `target` (null: of every target); returns how many.
    int KillMatching(const Trackable* target, bool complete);
    explicit TweenManager(Runtime& runtime);
    Runtime& _runtime;
    int _hook = 0;

    enum class Mode { Update, Jump, Rewind };
    // Held while timeline code runs: kills wait until the outermost scope ends, so no entry is
    // freed under a running callback.
    struct Busy {
        explicit Busy(TweenManager* m);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        TweenManager* manager;
    };

    Entry* Allocate();
    Entry* Lookup(Tween t);
    Entry* LookupRoot(Tween t, const char* operation);
    bool TargetLost(const Entry* e) const;
    bool Goto(Entry* e, int64_t position, Mode mode);
    bool ApplyCycle(Entry* e, int64_t from, int64_t to, Mode mode);
    bool DriveChildren(Entry* s, int64_t from, int64_t to, Mode mode);
    void Startup(Entry* e);
    void NextCycle(Entry* e);
    bool Fire(Entry* e, Callback which);
    void CompleteEntry(Entry* e);
    void KillEntry(Entry* e, bool silent);
    void Finalize(Entry* e);
    void FreeEntry(Entry* e);
    void FlushKills();
    void RefreshFast(Entry* e);
    void Compact();

    std::vector<std::unique_ptr<Entry[]>> _chunks;
    uint32_t _count = 0;
    std::vector<Entry*> _free;
    struct ActiveRef {
        Entry* entry;
        uint32_t generation;
    };
    std::vector<ActiveRef> _active;
    std::vector<Entry*> _pendingKill;
    int _updating = 0;
    size_t _roots = 0;
    bool _activeDirty = false;
};

}  // namespace engine
