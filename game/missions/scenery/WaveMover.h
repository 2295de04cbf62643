#pragma once
// WaveMover: bobs its object up and down for ever, `amplitudeY` high over `duration` seconds a
// swing, starting at a random point of its first second so that neighbours are out of step.

#include "engine/core/Component.h"

class WaveMover : public engine::Component {
public:
    float amplitudeY = 1;
    float duration = 3;

    void Start() override;
    const char* TypeName() const override { return "WaveMover"; }
};
