/*
 * Builds the tweens that game code asks for: each shortcut turns its arguments into a TweenerDef
 * and hands it to the current Runtime's TweenManager, which makes and runs the tween. Shortcuts on
 * an Object go through MakeTransform, MakePunch or MakeShake, except Jump, which fills its own
 * def. Those driven by functions start from CustomDef, and every def ends in Make. Bad arguments
 * or no current Runtime are logged under the shortcut's name and give back an empty handle. The
 * calls at the end that kill or query look the manager up without making one.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

namespace {

// Every shortcut except CreateSequence ends here, so the Runtime check for single tweens lives in
// one place. The check comes first because Of needs a Runtime to attach the manager to. `shortcut`
// is used for the log line alone.
Tween Make(TweenerDef def, const char* shortcut) {
    if (!Runtime::HasCurrent()) {
        Log::Error("[Tweens::{0}] No runtime: the tween was not made", shortcut);
        return {};
    }
    return TweenManager::Of(Runtime::Current()).Create(std::move(def));
}

// `property` decides what the end values mean and `components` how many of them count. All three
// of `end` are stored either way, so a one-component tween simply carries zeros in the other two.
Tween MakeTransform(Object* object, TweenProperty property, Vec3 end, int components, float duration, const char* shortcut) {
    if (!object) {
        Log::Error("[Tweens::{0}] No object to tween", shortcut);
        return {};
    }
    TweenerDef def;
    def.property = property;
    def.target = object;
    // Stored as void*, so it has to be the Object* itself, the type TweenerDef names for transform
    // properties. `target` holds the same object as a Trackable, for lifetime and lookup.
    def.pointer = object;
    def.components = components;
    def.end[0] = end.x;
    def.end[1] = end.y;
    def.end[2] = end.z;
    def.duration = duration;
    return Make(std::move(def), shortcut);
}

// The value goes in the first component whichever axis the property names: MoveY to 5 becomes
// PositionY with end {5, 0, 0} and one component, not {0, 5, 0}.
Tween MakeAxis(Object* object, TweenProperty property, float end, float duration, const char* shortcut) {
    return MakeTransform(object, property, Vec3{end, 0, 0}, 1, duration, shortcut);
}

// Number of path points: vibrato is points per second, and the product is cut down to a whole
// number. Vibrato 10 over 0.55 s gives 5 points; over 0.1 s it gives 1, raised to 2. At least two
// are needed: with one, a punch would end at its full offset instead of zero, and a shake would
// have no motion at all.
int Iterations(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Punch: out to `punch`, then alternating swings that shrink linearly to zero; each swing lasts
// a little longer than the one before, so the motion settles.
Tween MakePunch(Object* object, TweenProperty property, Vec3 punch, float duration, int vibrato, float elasticity, const char* shortcut) {
    if (!object) {
        Log::Error("[Tweens::{0}] No object to tween", shortcut);
        return {};
    }
    const int n = Iterations(vibrato, duration);
    // At 0 the odd points fall on the rest position, so the punch never swings to the opposite
    // side; at 1 it swings back as far as the fade allows.
    elasticity = Clamp01(elasticity);
    TweenerDef def;
    def.property = property;
    def.target = object;
    def.pointer = object;
    def.components = 3;
    def.duration = duration;
    // Point i has weight i + 1, so later swings take a larger share of the duration. With n = 4
    // the weights 1, 2, 3, 4 sum to 10 and the swings end at 0.1, 0.3, 0.6 and 1.
    float weightSum = 0;
    for (int i = 0; i < n; ++i) weightSum += static_cast<float>(i + 1);
    float acc = 0;
    for (int i = 0; i < n; ++i) {
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        Vec3 to{};
        // Even points go toward `punch`, odd ones against it. With n = 4 and elasticity 1 the path
        // is punch, -0.75 punch, 0.5 punch, zero. The last point matches neither branch and keeps
        // its zero, which brings the object back to rest.
        if (i == 0) to = punch;
        else if (i < n - 1) to = (i % 2 ? punch * (-elasticity) : punch) * fade;
        def.path.push_back(to);
        acc += static_cast<float>(i + 1);
        // The last end is set to exactly 1 rather than divided out, so rounding can't leave the
        // path short of the end of the tween.
        def.pathEnds.push_back(i == n - 1 ? 1.0f : acc / weightSum);
    }
    return Make(std::move(def), shortcut);
}

Tween MakeShake(Object* object, TweenProperty property, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, const char* shortcut) {
    if (!object) {
        Log::Error("[Tweens::{0}] No object to tween", shortcut);
        return {};
    }
    const int n = Iterations(vibrato, duration);
    // Degrees by which each swing may stray from the exact opposite direction. At 0 the x and y
    // offsets stay on one line; at 180 any direction can follow.
    randomness = Clamp(randomness, 0, 180);
    TweenerDef def;
    def.property = property;
    def.target = object;
    def.pointer = object;
    def.components = 3;
    def.duration = duration;
    // The whole path is drawn now, when the tween is made. The number of draws from the shared
    // generator depends on n and not on strength, so a shake with zero z strength still uses up
    // values for angleZ.
    Random& random = Random::Shared();
    float angle = random.Range(0.0f, 360.0f);
    float angleZ = random.Range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        Vec3 to{};
        if (i < n - 1) {
            // The first point keeps its random starting angle; each later one turns half a circle
            // plus or minus `randomness`, so the offsets jump from side to side.
            if (i > 0) {
                angle += 180 + random.Range(-randomness, randomness);
                angleZ += 180 + random.Range(-randomness, randomness);
            }
            // Divides by n - 1 because the final point is zero anyway. With n = 5 the strengths
            // are 1, 0.75, 0.5, 0.25, then zero. Without fadeOut the offsets keep full strength
            // until that last point.
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
            to = Vec3{strength.x * std::cos(angle * DEG2RAD), strength.y * std::sin(angle * DEG2RAD),
                      strength.z * std::cos(angleZ * DEG2RAD)} * fade;
        }
        def.path.push_back(to);
        // Swings last equally long here, unlike a punch: n = 5 gives ends at 0.2, 0.4, 0.6, 0.8
        // and 1.
        def.pathEnds.push_back(i == n - 1 ? 1.0f : static_cast<float>(i + 1) / static_cast<float>(n));
    }
    return Make(std::move(def), shortcut);
}

}  // namespace

// The tween keeps the raw pointer, so the float must outlive it. Pass as `owner` the Trackable
// that holds the float; with a null owner the caller has to kill the tween before the float goes
// away.
Tween To(float* value, float end, float duration, const Trackable* owner) {
    if (!value) {
        Log::Error("[Tweens::To] No value to tween");
        return {};
    }
    TweenerDef def;
    def.property = TweenProperty::Float;
    def.pointer = value;
    def.target = owner;
    def.end[0] = end;
    def.duration = duration;
    return Make(std::move(def), "To");
}

namespace {
// A tween of `count` floats read and written through functions.
TweenerDef CustomDef(const Trackable* target, int count, const float* end, float duration) {
    TweenerDef def;
    def.property = TweenProperty::Custom;
    def.target = target;
    def.components = count;
    for (int c = 0; c < count; ++c) def.end[c] = end[c];
    def.duration = duration;
    return def;
}
}  // namespace

Tween To(const Trackable* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenerDef def = CustomDef(target, 1, &end, duration);
    // An empty function is left empty in the def. Wrapping it anyway would hide that behind a
    // callable lambda that throws when it runs.
    if (getter) def.getter = [g = std::move(getter)](float* out) { out[0] = g(); };
    if (setter) def.setter = [s = std::move(setter)](const float* in) { s(in[0]); };
    return Make(std::move(def), "To");
}

Tween ToVector2(const Trackable* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    const float ends[2] = {end.x, end.y};
    TweenerDef def = CustomDef(target, 2, ends, duration);
    if (getter) def.getter = [g = std::move(getter)](float* out) { const Vec2 v = g(); out[0] = v.x; out[1] = v.y; };
    if (setter) def.setter = [s = std::move(setter)](const float* in) { s(Vec2{in[0], in[1]}); };
    return Make(std::move(def), "ToVector2");
}

Tween ToVector3(const Trackable* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    const float ends[3] = {end.x, end.y, end.z};
    TweenerDef def = CustomDef(target, 3, ends, duration);
    if (getter) def.getter = [g = std::move(getter)](float* out) { const Vec3 v = g(); out[0] = v.x; out[1] = v.y; out[2] = v.z; };
    if (setter) def.setter = [s = std::move(setter)](const float* in) { s(Vec3{in[0], in[1], in[2]}); };
    return Make(std::move(def), "ToVector3");
}

Tween ToComponents(const Trackable* target, int count, std::function<void(float*)> getter,
                   std::function<void(const float*)> setter, const float* end, float duration) {
    // Checked before CustomDef, which would otherwise read through a null `end` or write past the
    // four floats of the def.
    if (count < 1 || count > 4 || !end) {
        Log::Error("[Tweens::ToComponents] Needs 1 to 4 components and their end values, got {0}", count);
        return {};
    }
    TweenerDef def = CustomDef(target, count, end, duration);
    // Passed on unwrapped, as they already work on float arrays; both must keep within `count`
    // floats.
    def.getter = std::move(getter);
    def.setter = std::move(setter);
    return Make(std::move(def), "ToComponents");
}

Tween Move(Object* object, Vec3 end, float duration) { return MakeTransform(object, TweenProperty::Position, end, 3, duration, "Move"); }
Tween MoveX(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::PositionX, end, duration, "MoveX"); }
Tween MoveY(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::PositionY, end, duration, "MoveY"); }
Tween LocalMove(Object* object, Vec3 end, float duration) { return MakeTransform(object, TweenProperty::LocalPosition, end, 3, duration, "LocalMove"); }
Tween LocalMoveX(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::LocalPositionX, end, duration, "LocalMoveX"); }
Tween LocalMoveY(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::LocalPositionY, end, duration, "LocalMoveY"); }
Tween LocalMoveZ(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::LocalPositionZ, end, duration, "LocalMoveZ"); }
// Uniform scale drives all three axes, z included; use ScaleX or ScaleY to leave the others alone.
Tween Scale(Object* object, float end, float duration) { return MakeTransform(object, TweenProperty::Scale, Vec3{end, end, end}, 3, duration, "Scale"); }
Tween Scale(Object* object, Vec3 end, float duration) { return MakeTransform(object, TweenProperty::Scale, end, 3, duration, "Scale"); }
Tween ScaleX(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::ScaleX, end, duration, "ScaleX"); }
Tween ScaleY(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::ScaleY, end, duration, "ScaleY"); }
Tween RotateZ(Object* object, float end, float duration) { return MakeAxis(object, TweenProperty::RotationZ, end, duration, "RotateZ"); }
Tween Rotate(Object* object, Vec3 end, float duration) { return MakeTransform(object, TweenProperty::Rotation, end, 3, duration, "Rotate"); }
Tween LocalRotate(Object* object, Vec3 end, float duration) { return MakeTransform(object, TweenProperty::LocalRotation, end, 3, duration, "LocalRotate"); }

Tween OrthoSize(Camera* camera, float end, float duration) {
    if (!camera) {
        Log::Error("[Tweens::OrthoSize] No camera to tween");
        return {};
    }
    TweenerDef def;
    def.property = TweenProperty::OrthographicSize;
    def.target = camera;
    // A Camera* here, not an Object*, as OrthographicSize expects, which is why this doesn't go
    // through MakeTransform.
    def.pointer = camera;
    def.end[0] = end;
    def.duration = duration;
    return Make(std::move(def), "OrthoSize");
}

Tween Jump(Object* object, Vec3 end, float jumpPower, int jumps, float duration) {
    if (!object) {
        Log::Error("[Tweens::Jump] No object to tween");
        return {};
    }
    TweenerDef def;
    def.property = TweenProperty::Jump;
    def.target = object;
    def.pointer = object;
    def.components = 3;
    def.end[0] = end.x;
    def.end[1] = end.y;
    def.end[2] = end.z;
    def.duration = duration;
    def.jumpPower = jumpPower;
    // Zero or negative counts become a single hop.
    def.jumps = std::max(1, jumps);
    return Make(std::move(def), "Jump");
}

Tween PunchPosition(Object* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(object, TweenProperty::PunchPosition, punch, duration, vibrato, elasticity, "PunchPosition");
}
Tween PunchScale(Object* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(object, TweenProperty::PunchScale, punch, duration, vibrato, elasticity, "PunchScale");
}
Tween PunchRotation(Object* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(object, TweenProperty::PunchRotation, punch, duration, vibrato, elasticity, "PunchRotation");
}

Tween ShakePosition(Object* object, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength shakes x and y and leaves z still; the Vec3 overload sets each axis.
    return MakeShake(object, TweenProperty::ShakePosition, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut, "ShakePosition");
}
Tween ShakePosition(Object* object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(object, TweenProperty::ShakePosition, duration, strength, vibrato, randomness, fadeOut, "ShakePosition");
}
Tween ShakeRotation(Object* object, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength turns about z alone, so the angleZ sequence in MakeShake supplies the
    // motion.
    return MakeShake(object, TweenProperty::ShakeRotation, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut, "ShakeRotation");
}
Tween ShakeRotation(Object* object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(object, TweenProperty::ShakeRotation, duration, strength, vibrato, randomness, fadeOut, "ShakeRotation");
}

// A sequence has no TweenerDef, so it can't go through Make and repeats the Runtime check.
Sequence CreateSequence() {
    if (!Runtime::HasCurrent()) {
        Log::Error("[Tweens::CreateSequence] No runtime: the sequence was not made");
        return {};
    }
    return TweenManager::Of(Runtime::Current()).CreateSequence();
}

int Kill(const Trackable* target, bool complete) {
    // Existing rather than Of, here and in the calls below: if no tween was ever made there is
    // nothing to kill or count, and asking shouldn't create a manager. No manager gives 0 or
    // false.
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillAll(complete) : 0;
}

bool IsTweening(const Trackable* target) {
    TweenManager* m = TweenManager::Existing();
    return m && m->IsTweening(target);
}

size_t ActiveCount() {
    TweenManager* m = TweenManager::Existing();
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine::Tweens
