#pragma once
// ShowcaseSpin: turns its object about z.

#include "engine/core/Component.h"

class ShowcaseSpin : public engine::Component {
public:
    float degreesPerSecond = 20;
    void Update(float dt) override;
};
