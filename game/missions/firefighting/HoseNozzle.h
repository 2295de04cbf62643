#pragma once
// HoseNozzle: keeps its object at the tip of the hose a person holds, so that the water spray
// starts there. The tip is a point on the picture in the person's `slot` ("tool"), in that
// picture's own units from its centre; while the slot shows nothing the object stays put.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class HoseNozzle : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string slot = "tool";
    // The tip on the held picture, in world units from the picture's centre (y up).
    engine::Vec2 tip{0, -0.7f};

    // Moves the object to the tip now; false while the slot shows nothing.
    bool Follow();

    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "HoseNozzle"; }
};
