#pragma once
// LoadingSign: a spinning loading indicator; a full turn every 2 seconds while enabled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class LoadingSign : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "LoadingSign"; }

private:
    engine::Vec3 _rotationEndValue{0, 0, -360};
    engine::Tween _spin;
};
