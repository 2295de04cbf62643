#pragma once
// ParallaxScrollingRoot: moves its planes after all movement of a frame, each by its own share
// of the root's travel since the start. Put it after whatever moves the root in the frame (on
// the camera, after its follower).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ParallaxScrollingPlane;

class ParallaxScrollingRoot : public engine::Component {
public:
    std::vector<engine::Ref<ParallaxScrollingPlane>> planes;

    void Start() override;
    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "ParallaxScrollingRoot"; }
};
