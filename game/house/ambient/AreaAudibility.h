#pragma once
// AreaAudibility: how loud the sounds of one area of a scene are heard, from how much of the area
// the main camera shows. The area is `size` world units centred on the object. The audibility is
// the square root of the shown part of the area over the camera's view, at most 1: 1 when the
// view is zoomed into it, about 0.3 when it is one room of a dozen in view, 0 when off screen.
// The ambient sounds placed inside the area (background sounds, cycled loops) take it as their
// volume; those outside every area are heard at full volume.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

class AreaAudibility : public engine::Component {
public:
    engine::Vec2 size{19.2f, 10.8f};

    // 0..1 for the main camera's view now (1 without a camera).
    float audibility() const;
    // The audibility of the nearest area at or above `object`; 1 when there is none.
    static float Of(const engine::Object& object);

    std::string DebugText() const override;
    const char* TypeName() const override { return "AreaAudibility"; }
};
