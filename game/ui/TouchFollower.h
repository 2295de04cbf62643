#pragma once
// TouchFollower: tells, every frame, whether a single finger is down and keeps the world point
// under it while that point lies on its object's 2D collider (camera drag in the house,
// steering in missions, aiming the water jet).
//
// A finger counts as down when exactly one touch is on the screen and it began or moved this
// frame: a resting finger and two fingers count as up. It reads the touches in its Update, so
// components that read it in their own Update see this frame's value when they come after it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

class TouchFollower : public engine::Component {
public:
    // Accept the point when this collider is anywhere among the colliders under it, not only
    // the front-most (set in the scene).
    bool catchAll = false;
    // Last world point under the finger that lay on this collider; kept otherwise. Others may write it.
    engine::Vec2 position;

    // A single finger is down this frame.
    bool isTouched() const { return _isTouched; }
    // The object's own 2D collider, found when it starts.
    engine::Collider2D* collider() const { return _collider.Get(); }

    void Start() override;
    void Update(float dt) override;
    const char* TypeName() const override { return "TouchFollower"; }

private:
    engine::Ref<engine::Collider2D> _collider;
    bool _isTouched = false;
};
