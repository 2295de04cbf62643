#pragma once
// PulsingHighlight: the looping pulse of a room's hint frame: its sprite's opacity breathes
// between `minAlpha` and 1 while it plays.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class PulsingHighlight : public engine::Component {
public:
    // Seconds from faint to full and back.
    float period = 1.2f;
    float minAlpha = 0.35f;

    // Starts the pulse from its beginning.
    void Restart();
    // Stops the pulse where it is.
    void Pause();
    bool isPlaying() const { return _tween.IsPlaying(); }

    void OnDisable() override { Pause(); }
    const char* TypeName() const override { return "PulsingHighlight"; }

private:
    engine::Tween _tween;
};
