#pragma once
// ObjectFollower: keeps its object on the target's position (plus an offset) on the axes whose
// flag is set; the other axes keep their value.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class ObjectFollower : public engine::Component {
public:
    bool x = false, y = false, z = false;
    engine::Ref<engine::Object> target;
    engine::Vec3 offset;

    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "ObjectFollower"; }
};
