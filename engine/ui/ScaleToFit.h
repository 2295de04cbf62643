#pragma once
// ScaleToFit: keeps an interface element at its laid-out size where it fits and scales it down
// evenly (about its pivot) where its parent's rectangle, less `margin` on each side, is smaller:
// a panel laid out for 16:9 on a 4:3 screen, a strip in a place that narrows with the screen.
// It never scales up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ScaleToFit : public Component {
public:
    // Canvas units kept free on each side: x left and right, y top and bottom.
    Vec2 margin{0, 0};

    // The scale the element takes now (1 where it fits).
    float FittingScale() const;

    void OnEnable() override { Apply(); }
    void LateUpdate(float) override { Apply(); }
    const char* TypeName() const override { return "ScaleToFit"; }

private:
    void Apply();
};

}  // namespace engine
