#pragma once
// Tweens: the shortcuts that make tweens. Each returns a playing Tween handle (null, with an
// error logged, when there is no Runtime or no target). Durations are seconds of game time;
// positions are world units, rotations degrees, scales factors. Transform shortcuts target the
// object, so the tween dies with it and Tweens::Kill(object) finds it.
//
//   Tweens::MoveY(door, 2.0f, 0.5f).SetEase(Ease::OutBack);
//   Tweens::To(this, [this] { return _speed; }, [this](float v) { _speed = v; }, 0.0f, 1.5f);
//   Sequence s = Tweens::CreateSequence();
//   s.Append(Tweens::LocalMoveX(main, 20.0f, 0.3f)).AppendInterval(0.1f).AppendCallback(fn);
//
// Frame timing: tweens advance in the Runtime's Phase::Tweens (after Update and the routines) on
// the game clock, kept in whole microseconds. A tween made before the tweens phase of frame N
// (in Update, in a routine, between frames) first advances in frame N by that frame's full
// duration, so a 0.5 s tween started in an Update completes in its 30th frame at 1/60 s. A
// tween made during the tweens phase (from a tween callback) or later first advances in frame
// N+1.
//
// Section index: generic values, transforms, camera, jump, punch and shake, sequences, control.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Object;
class Trackable;

namespace Tweens {

// --- generic values
// Tweens the float at `value` (which must outlive the tween, or belong to `owner`).
Tween To(float* value, float end, float duration, const Trackable* owner = nullptr);
// Tweens a float through a getter and a setter; dies with `target` (may be null).
Tween To(const Trackable* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// Tweens a 2D or 3D vector per component.
Tween ToVector2(const Trackable* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
Tween ToVector3(const Trackable* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
// Tweens `count` (1 to 4) floats per component: colours, opacity groups and other modules' values.
Tween ToComponents(const Trackable* target, int count, std::function<void(float* out)> getter,
                   std::function<void(const float* in)> setter, const float* end, float duration);

// --- transforms (world position, local position, local scale, rotation in degrees)
Tween Move(Object* object, Vec3 end, float duration);
Tween MoveX(Object* object, float end, float duration);
Tween MoveY(Object* object, float end, float duration);
Tween LocalMove(Object* object, Vec3 end, float duration);
Tween LocalMoveX(Object* object, float end, float duration);
Tween LocalMoveY(Object* object, float end, float duration);
Tween LocalMoveZ(Object* object, float end, float duration);
Tween Scale(Object* object, float end, float duration);
Tween Scale(Object* object, Vec3 end, float duration);
Tween ScaleX(Object* object, float end, float duration);
Tween ScaleY(Object* object, float end, float duration);
// World rotation about z (the screen axis); the other two angles stay as they are.
Tween RotateZ(Object* object, float end, float duration);
// World rotation about x, y and z; values beyond 360 turn more than once.
Tween Rotate(Object* object, Vec3 end, float duration);
Tween LocalRotate(Object* object, Vec3 end, float duration);

// --- camera
// The orthographic size (half the visible height in world units).
Tween OrthoSize(Camera* camera, float end, float duration);

// --- jump
// Moves the world position to `end` in `jumps` hops of `jumpPower` units above the straight line.
Tween Jump(Object* object, Vec3 end, float jumpPower, int jumps, float duration);

// --- punch and shake (local values; they end exactly where they started)
// Swings towards start + `punch` and oscillates back: `vibrato` oscillations per second of
// duration, `elasticity` 0..1 (1: swings fully to the opposite side, 0: only back to the start).
Tween PunchPosition(Object* object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Object* object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object* object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Random offsets of up to `strength` units per axis (x and y for the float form), `vibrato`
// oscillations per second, each direction turning 180 degrees +- `randomness` (0..180) from
// the last; the offsets fade to zero when `fadeOut`.
Tween ShakePosition(Object* object, float duration, float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Object* object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Rotation shake in degrees; the float form shakes about z (the screen axis) only.
Tween ShakeRotation(Object* object, float duration, float strength = 90, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Object* object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

// --- sequences
Sequence CreateSequence();

// --- control
// Kills every tween (not nested in a sequence) whose target is `target`; returns how many.
int Kill(const Trackable* target, bool complete = false);
int KillAll(bool complete = false);
// True while a tween (not nested in a sequence) targets `target`.
bool IsTweening(const Trackable* target);
// Tweens and sequences alive in the current Runtime (nested ones not counted).
size_t ActiveCount();

}  // namespace Tweens
}  // namespace engine
