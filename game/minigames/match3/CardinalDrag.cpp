/*
 * Follows one finger from its touch on a child's collider until it has moved far enough, then
 * raises a swipe. Finger-down stores the index, the touched object and the start point, and
 * LateUpdate measures the way from there. Forget ends the tracking on a lift, on disabling or with
 * the swipe itself; an index of -1 means no finger is tracked.
 */
#include "game/minigames/match3/CardinalDrag.h"

#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

// Dot products closer than this count as a tie (a drag at exactly 45 degrees on screen).
constexpr float TIE = 1e-5f;

}  // namespace

engine::Vec3 CardinalDrag::NearestDirection(engine::Vec2 delta) {
    const engine::Vec2 d = delta.Normalized();
    int best = 0;
    float bestDot = d.x * DIRECTIONS[0].x + d.y * DIRECTIONS[0].y;
    for (int i = 1; i < 4; ++i) {
        const float dot = d.x * DIRECTIONS[i].x + d.y * DIRECTIONS[i].y;
        // For a delta of (0.3, 0.3) up and right both score about 0.707; right is not ahead by
        // more than TIE, so up stays.
        if (dot > bestDot + TIE) {
            best = i;
            bestDot = dot;
        }
    }
    return DIRECTIONS[best];
}

void CardinalDrag::OnEnable() {
    if (engine::InputSystem* input = engine::Input::System()) {
        _onFingerDown = input->gestures().fingerDown.Connect([this](const engine::Finger& f) { OnFingerDown(f); });
        _onFingerUp = input->gestures().fingerUp.Connect([this](const engine::Finger& f) { OnFingerUp(f); });
    }
}

void CardinalDrag::OnDisable() {
    _onFingerDown.Disconnect();
    _onFingerUp.Disconnect();
    Forget();
}

void CardinalDrag::OnFingerDown(const engine::Finger& finger) {
    const engine::Vec2 world = finger.worldPosition.xy();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(world);
    if (!hit || hit->object()->parent() != object()) return;
    // A later finger that lands on a child takes over the tracking from the earlier one.
    _fingerIndex = finger.index;
    _touched = engine::Ref<engine::Object>(hit->object());
    _startLocal = transform().InverseTransformPoint(finger.worldPosition).xy();
}

void CardinalDrag::OnFingerUp(const engine::Finger& finger) {
    if (finger.index == _fingerIndex) Forget();
}

void CardinalDrag::Forget() {
    _fingerIndex = -1;
    _touched = {};
}

void CardinalDrag::LateUpdate(float) {
    if (_fingerIndex < 0) return;
    engine::InputSystem* input = engine::Input::System();
    const engine::Finger* finger = nullptr;
    if (input)
        for (const engine::Finger& f : input->gestures().fingers())
            if (f.index == _fingerIndex) finger = &f;
    // The tracked finger may be gone from the list without a lift having reached this component.
    if (!finger) {
        Forget();
        return;
    }
    const engine::Vec2 delta = transform().InverseTransformPoint(finger->worldPosition).xy() - _startLocal;
    if (delta.Length() < dragThreshold) return;
    engine::Object* touched = _touched.Get();
    const engine::Vec3 direction = NearestDirection(delta);
    // The object was copied out first because Forget clears it. Forgetting before the raise lets
    // handlers see the tracking as ended.
    Forget();
    if (touched) OnDragInDirection.Raise(touched, direction);
}
