#pragma once
// LiftingRampDecoration: the garage's lifting ramp. Each tap moves it up or down with its motor
// humming; the fifth move is one too many: it breaks with a crash and hangs askew from then on.

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioId.h"

class LiftingRampDecoration : public engine::Component {
public:
    // Local y of the platform at the top and at the bottom (world units).
    static constexpr float TOP_POSITION = 0.8f;
    static constexpr float BOTTOM_POSITION = 0.0f;
    // The move during which it breaks is the one made when this many moves were made before.
    static constexpr float BREAK_AMOUNT = 5.0f;
    // Seconds a move takes.
    static constexpr float MOVE_DURATION = 1.0f;
    // Degrees it tilts about its depth axis when it breaks.
    static constexpr float BROKEN_TILT = 4.0f;

    AudioId audioMove = AudioId::TruckLifting;
    AudioId audioBreak = AudioId::Break;
    // Moves made so far.
    int count = 0;
    bool isAtTopPosition = true;

    // A tap: moves it to the other end.
    void OnTouch();

    bool broken() const { return _broken; }
    bool moving() const { return _move.IsActive(); }

    void OnDestroy() override;
    const char* TypeName() const override { return "LiftingRampDecoration"; }
    // "top touches=3", "bottom touches=5 broken".
    std::string DebugText() const override;

private:
    engine::Tween _move;
    bool _broken = false;
};
