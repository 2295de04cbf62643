#pragma once
// CycleThroughSpineAnimationsController: a television or a sign that shows one looped animation
// of a list at a time; NextState() moves on to the next one, round and round (the first call
// shows entry 1; with one entry it shows that entry every time).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class CycleThroughSpineAnimationsController : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    std::vector<std::string> animationIds;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    void NextState();
    int currentIndex() const { return _currentIndex; }

    std::string DebugText() const override;
    const char* TypeName() const override { return "CycleThroughSpineAnimationsController"; }

private:
    int _currentIndex = 0;
};
