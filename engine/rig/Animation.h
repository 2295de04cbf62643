#pragma once
// Animation: named keyed changes of bones (rotation, translation, scale) and slots (attachment,
// colour) over time, with linear or stepped interpolation between keys. Applying it at a time
// sets the keyed properties on a skeleton; before a timeline's first key it leaves the
// property alone.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/rig/RigTypes.h"

namespace engine {

class Skeleton;

// Interpolation from a key to the next one.
enum class RigCurve { Linear, Stepped };

struct FloatKey { float time = 0; float value = 0; RigCurve curve = RigCurve::Linear; };
struct Vec2Key { float time = 0; Vec2 value; RigCurve curve = RigCurve::Linear; };
struct ColorKey { float time = 0; RigColor color; RigCurve curve = RigCurve::Linear; };
struct AttachmentKey { float time = 0; std::string name; };  // empty name: no attachment

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate, scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

class Animation {
public:
    std::string name;
    // Length in seconds: the file's "duration", else the time of the last key.
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Sets the keyed properties of `skeleton` to their values at `time` seconds.
    void Apply(Skeleton& skeleton, float time) const;
    // The time of the last key of any timeline.
    float LastKeyTime() const;
};

}  // namespace engine
