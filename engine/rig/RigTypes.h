#pragma once
// Small records of the rig: colours, bone and slot set-up data, picture attachments.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// A colour with components 0..1, multiplied with the picture when drawn.
struct RigColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const RigColor&) const = default;
    RigColor operator*(const RigColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static RigColor Lerp(const RigColor& x, const RigColor& y, float t) {
        return {engine::Lerp(x.r, y.r, t), engine::Lerp(x.g, y.g, t), engine::Lerp(x.b, y.b, t), engine::Lerp(x.a, y.a, t)};
    }
};

// A bone's set-up pose relative to its parent (-1 for a root).
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot holds one attachment at a time on a bone; slots are drawn in their list order.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // set-up attachment name; empty: none
    RigColor color;
};

// A picture placed on a slot's bone: its centre at (x, y), turned and scaled, `width` x `height`
// world units large.
struct Attachment {
    std::string name;
    std::string picture;  // path under data/art/ ("characters/nurse/head.svg")
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 1, height = 1;
    RigColor color;
    // The matrix from the picture's centred space to the bone's space.
    Affine2 LocalMatrix() const;
};

// A 2D affine matrix from translation, rotation in degrees and scale.
Affine2 MakeAffine(float x, float y, float rotationDegrees, float scaleX, float scaleY);

}  // namespace engine
