#pragma once
// Tween: a generation-checked handle to a running tween or sequence (Box2D style: a small value,
// null when zero). A handle of a killed tween is inert: every call on it is a no-op and the
// queries answer "not active". Settings are fluent:
//
//   engine::Tweens::MoveY(obj, 2.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete(fn);
//
// Semantics (times in seconds of game time):
//   - defaults: ease OutQuad (sequences: Linear), one loop, Restart, auto-kill on completion,
//     playing at once, game (scaled) time;
//   - a tween captures its start value when it first plays, after its delay;
//   - OnStart fires the first time it plays after its delay, OnStepComplete after every loop
//     cycle, OnComplete when all loops are done, OnKill when it dies, OnUpdate after every step;
//   - Kill(false) leaves the value where it is; Kill(true) completes first (OnComplete fires
//     once) and then kills; a kill from a callback during the tween update takes effect at the
//     end of that update (the handle is inert at once);
//   - a tween whose target (object or component) is destroyed dies silently: no callback runs;
//     a sequence dies so when the target of any tween in it is destroyed.
//
// Section index: handle, queries, control, settings, callbacks, sequences.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Trackable;

// How a tween repeats its cycles.
enum class LoopType {
    Restart,      // each cycle starts over from the start value
    Yoyo,         // every other cycle plays backwards (2 loops: out and back)
    Incremental,  // each cycle continues from where the last ended, adding (end - start)
};

class Tween {
public:
    uint32_t id = 0;
    uint32_t generation = 0;

    // --- handle
    explicit operator bool() const { return id != 0; }
    bool operator==(const Tween&) const = default;

    // --- queries
    // True until the tween is killed (an auto-killed tween dies when it completes).
    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    // All loops done (stays true for a tween kept with SetAutoKill(false)).
    bool IsComplete() const;
    // Seconds played after the delay: of all loops, or of the current loop only.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless loops); without the delay.
    float Duration(bool includeLoops = true) const;
    // Loop cycles completed so far.
    int CompletedLoops() const;

    // --- control (no effect on a tween nested in a sequence, which only its sequence drives)
    Tween& Play();
    Tween& Pause();
    // Kills the tween; with `complete` it first jumps to the end (OnComplete fires once).
    void Kill(bool complete = false);
    // Jumps to the end of all loops: values land on their ends and OnComplete fires (callbacks
    // inside a sequence and OnStepComplete are skipped). No effect on endless loops.
    void Complete();
    // Jumps to `seconds` after the delay (loops included), firing only OnComplete if that is
    // the end; plays on from there when `andPlay`, else pauses.
    Tween& Goto(float seconds, bool andPlay = false);

    // --- settings (timing settings only before the tween first plays or is nested)
    Tween& SetEase(Ease ease);
    // `loops` cycles, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the first cycle. On a sequence the delay is part of every loop.
    Tween& SetDelay(float seconds);
    // Killed on completion (default true); a kept tween stays complete and queryable.
    Tween& SetAutoKill(bool autoKill);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Advances on unscaled (real) time instead of game time.
    Tween& SetUpdate(bool unscaledTime);
    // The object or component this tween belongs to: it dies with it, and Tweens::Kill(target)
    // finds it. Shortcuts set it to the object they animate.
    Tween& SetTarget(const Trackable* target);
    // Turns the tween around: the value jumps to the given end value now (an offset from the
    // current value when `relative`) and tweens back to the current value.
    Tween& From(bool relative = false);

    // --- callbacks (each replaces the one set before)
    Tween& OnStart(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
};

// Sequence: a tween that drives other tweens, intervals and callbacks on one timeline. A nested
// tween is driven by its sequence only; its own delay becomes an offset on the timeline and
// endless loops become one loop. Build a sequence before it first plays. A nested tween takes
// its start value when the timeline first reaches it. A Restart loop puts every nested tween
// back to its start; a Yoyo loop plays the timeline backwards; Incremental plays as Restart.
// Callbacks fire when the playhead passes them, in either direction of a yoyo. SetEase shapes
// the whole timeline (Linear by default).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween handle) : Tween(handle) {}

    // Adds `tween` at the current end of the timeline.
    Sequence& Append(Tween tween);
    // Adds `tween` at the start time of the element added last.
    Sequence& Join(Tween tween);
    // Adds `tween` at `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, Tween tween);
    // Adds `tween` at the start and shifts everything else later by its duration.
    Sequence& Prepend(Tween tween);
    // Adds a gap at the end.
    Sequence& AppendInterval(float seconds);
    // Adds a gap at the start, shifting everything later.
    Sequence& PrependInterval(float seconds);
    // Adds a callback at the current end (a point: it takes no time).
    Sequence& AppendCallback(std::function<void()> callback);
    // Adds a callback at `seconds` from the start.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

}  // namespace engine
