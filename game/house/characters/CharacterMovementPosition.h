#pragma once
// CharacterMovementPosition: a way point in the scene; its object's world position is where a
// character (or a vehicle) may go.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CharacterMovementPosition : public engine::Component {
public:
    // The world position of the marker, in world units.
    engine::Vec3 position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    float z() const { return position().z; }

    const char* TypeName() const override { return "CharacterMovementPosition"; }
};
