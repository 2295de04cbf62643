#pragma once
// iPhoneXElement: marks decoration meant for the notch of an iPhone X; switches its own object
// off when created, since no screen this game runs on has such a notch.

#include "engine/core/Component.h"

class iPhoneXElement : public engine::Component {
public:
    void Awake() override;
};
