#pragma once
// SimpleCharacterController: a skeleton that loops one animation of a list and moves on to the
// next one when asked (by a scene event or a tap); past the end of the list it stays.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class SimpleCharacterController : public engine::Component {
public:
    static constexpr int TRACK = 0;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> animationNames;
    // The entry looping now.
    int animationIndex = 0;

    // Loops the next entry of the list; at the end of the list nothing changes.
    void StartNextAnimationLoop();

    void Start() override;
    const char* TypeName() const override { return "SimpleCharacterController"; }
    // "loop=swim".
    std::string DebugText() const override;

private:
    void Loop();
};
