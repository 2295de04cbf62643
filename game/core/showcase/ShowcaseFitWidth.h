#pragma once
// ShowcaseFitWidth: keeps the 16:9 width of the world in view on narrower screens (the game does
// the same with its own width scaler).

#include "engine/core/Component.h"

class ShowcaseFitWidth : public engine::Component {
public:
    void LateUpdate(float) override;
};
