#pragma once
// SortTheThingsCollectionArea: the jar or box of one kind. A thing of its kind that enters its
// trigger is collected; a thing of another kind is ignored and can be dragged on.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/PhysicsTypes.h"

class SortTheThingsItem;

class SortTheThingsCollectionArea : public engine::Component, public engine::IContactListener2D {
public:
    // Raised with a thing of the area's kind that entered the area.
    engine::Signal<SortTheThingsItem*> onCollectedItem;

    int typeId() const { return _typeId; }
    void SetTypeId(int kind) { _typeId = kind; }
    // True when the world point lies inside the area's trigger.
    bool Contains(engine::Vec2 point) const;

    void OnTriggerEnter2D(const engine::Collision2D& collision) override;
    const char* TypeName() const override { return "SortTheThingsCollectionArea"; }
    std::string DebugText() const override;

private:
    int _typeId = 0;
};
