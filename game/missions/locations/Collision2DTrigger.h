#pragma once
// Collision2DTrigger: relays contacts of its object's collider. `onCollision` is raised when
// another body enters its trigger area or collides with it, `onCollisionExit` when it leaves;
// it does not filter what touches it. `onCollisionWith` is raised along with `onCollision`,
// with the object that touched it, for listeners that tell bodies apart.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/PhysicsTypes.h"

class Collision2DTrigger : public engine::Component, public engine::IContactListener2D {
public:
    engine::Signal<> onCollision;
    engine::Signal<> onCollisionExit;
    engine::Signal<engine::Object*> onCollisionWith;

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Enter(c); }
    void OnTriggerEnter2D(const engine::Collision2D& c) override { Enter(c); }
    void OnCollisionExit2D(const engine::Collision2D&) override { onCollisionExit.Raise(); }
    void OnTriggerExit2D(const engine::Collision2D&) override { onCollisionExit.Raise(); }
    const char* TypeName() const override { return "Collision2DTrigger"; }

private:
    void Enter(const engine::Collision2D& c) {
        onCollision.Raise();
        onCollisionWith.Raise(c.otherObject);
    }
};
