#pragma once
// ObjectFollower: keeps its object on a target. Every frame (after the target has moved), each
// axis whose flag is set takes the target's world position on that axis plus `offset`; the
// other axes keep their value. With no flag set it does nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class ObjectFollower : public engine::Component {
public:
    // The axes that follow the target.
    bool x = false;
    bool y = false;
    bool z = false;
    // The object followed.
    engine::Ref<engine::Object> target;
    // Added to the target's position on the followed axes (world units).
    engine::Vec3 offset{};

    void LateUpdate(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "ObjectFollower"; }
};
