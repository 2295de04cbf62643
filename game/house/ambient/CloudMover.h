#pragma once
// CloudMover: a cloud that crosses the sky again and again: each pass starts at a random point
// of the `start` area and moves 40 units to the right in a linear 60 to 79 s.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CloudMover : public engine::Component {
public:
    // Units a pass moves to the right.
    static constexpr float PASS_DISTANCE = 40;
    // A pass lasts a whole number of seconds from these, the upper one excluded.
    static constexpr int PASS_SECONDS_MIN = 60;
    static constexpr int PASS_SECONDS_MAX = 80;

    // The box where passes start (world units, local to the parent).
    struct Area {
        engine::Vec2 centre;
        engine::Vec2 size;
    };
    Area start;

    void Start() override { StartPass(); }
    const char* TypeName() const override { return "CloudMover"; }

private:
    void StartPass();
};
