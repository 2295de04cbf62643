#pragma once
// CharacterMovementPosition: a way point in the scene; its world position is where characters
// and vehicles go.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CharacterMovementPosition : public engine::Component {
public:
    float x() const { return transform().position().x; }
    float y() const { return transform().position().y; }
    float z() const { return transform().position().z; }
    const char* TypeName() const override { return "CharacterMovementPosition"; }
};
