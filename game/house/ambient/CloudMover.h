#pragma once
// CloudMover: a cloud that crosses the sky again and again: each pass starts at a random point
// of the `start` area and moves 40 units to the right in a linear 60 to 79 s.

#include <string>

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
    // Draws from the game's shared generator (the house's clouds, whose draws seeded runs of the
    // house have always counted on) or from the ambient helpers' own (the home screen's).
    bool sharedRandom = true;

    // Passes begun so far and the length of the current one in seconds.
    int passes() const { return _passes; }
    int passSeconds() const { return _passSeconds; }

    void Start() override { StartPass(); }
    std::string DebugText() const override;
    const char* TypeName() const override { return "CloudMover"; }

private:
    void StartPass();

    int _passes = 0;
    int _passSeconds = 0;
};
