#pragma once
// CoverScreen: keeps the 16:9 background covering the screen: wider screens zoom in, narrower ones
// crop the sides.

#include "engine/core/Component.h"

class CoverScreen : public engine::Component {
public:
    // The camera's half-height on a 16:9 screen, in world units.
    float size16by9 = 5.4f;
    void LateUpdate(float) override;
    const char* TypeName() const override { return "CoverScreen"; }
};
