/*
 * Moves the background planes on one shared tween sequence. Run and RunReverse both go through
 * Play, which records each plane's current height, builds the sequence and starts a routine that
 * waits for it before calling back. Reset relies on the heights recorded by the last Play.
 */
#include "game/frontend/ParallaxScrollingAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"

void ParallaxScrollingAnimation::Run(float duration, float delay, std::function<void()> onFinished) {
    Play(duration, delay, std::move(onFinished), false);
}

void ParallaxScrollingAnimation::RunReverse(float duration, float delay, std::function<void()> onFinished) {
    Play(duration, delay, std::move(onFinished), true);
}

void ParallaxScrollingAnimation::Reset() {
    for (Plane& plane : planes) {
        engine::Object* o = plane.gameObject.Get();
        if (!o) continue;
        engine::Vec3 p = o->transform.localPosition();
        o->transform.SetLocalPosition({p.x, plane.lastStartingPosition, p.z});
    }
}

bool ParallaxScrollingAnimation::IsRunning() const { return _group.IsActive(); }

void ParallaxScrollingAnimation::Play(float duration, float delay, std::function<void()> onFinished, bool reverse) {
    // One timeline: every move starts at `delay`.
    engine::Sequence group = engine::Tweens::CreateSequence();
    group.SetTarget(this);
    for (Plane& plane : planes) {
        engine::Object* o = plane.gameObject.Get();
        if (!o) continue;
        engine::Vec3 p = o->transform.localPosition();
        // With a plane at height 10 and a starting offset of -200, both directions record 10.
        // Forward then jumps the plane to -200 and moves it up to 10; reverse leaves it at 10 and
        // moves it down to -200.
        plane.lastStartingPosition = p.y;
        float end = plane.startingOffset;
        if (!reverse) {
            o->transform.SetLocalPosition({p.x, plane.startingOffset, p.z});
            end = plane.lastStartingPosition;
        }
        group.Insert(delay, engine::Tweens::LocalMoveY(o, end, duration).SetEase(engine::Ease::InOutCubic));
    }
    _group = group;
    StartRoutine(WaitAndFinish(group, std::move(onFinished)));
}

// Takes its arguments by value because they must survive the wait. Its own handle also keeps it
// waiting for the run it was started for, even if a later Play replaces _group.
engine::Routine ParallaxScrollingAnimation::WaitAndFinish(engine::Tween group, std::function<void()> onFinished) {
    co_await engine::WaitFor(group);
    if (onFinished) onFinished();
}
