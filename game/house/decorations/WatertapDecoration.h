#pragma once
// WatertapDecoration: a water tap; each tap on it steps to the next state of its list (the tap
// dripping, the water running), looped, and wraps round. It always starts in the first state.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class WatertapDecoration : public engine::Component {
public:
    static constexpr int TRACK = 0;
    engine::Ref<engine::SkeletonAnimation> waterAnimation;
    // Animation names in the order taps step through them.
    std::vector<std::string> states = {"idle", "on"};
    // The state shown.
    int index = 0;

    // A tap: the next state, wrapping round.
    void OnTouch();

    // The name of the state shown ("" with no states).
    std::string current() const;

    void Start() override;
    const char* TypeName() const override { return "WatertapDecoration"; }
    // "state=idle".
    std::string DebugText() const override { return "state=" + current(); }

private:
    void Play();
};
