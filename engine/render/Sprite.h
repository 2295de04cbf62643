#pragma once
// Sprite: which picture to draw and how it maps to world units. A picture is either a file under
// data/art/ (SVG drawn at the size it is shown, or PNG) or a texture made at run time.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct Sprite {
    // Picture under data/art/, "showcase/ambulance" (.svg, then .png) or with its extension.
    std::string path;
    // A run-time picture; used when set, in place of `path`.
    std::shared_ptr<Texture> texture;
    // Picture pixels per world unit (100: a 400 px wide picture is 4 units wide).
    float pixelsPerUnit = 100;
    // The point the sprite turns about and is placed by, 0..1 from the bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};

    static Sprite FromPath(std::string artPath, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    bool IsSet() const { return texture != nullptr || !path.empty(); }
    // The picture's own size in pixels (0 x 0 when it cannot be read).
    Vec2 PixelSize() const;
    // The size in world units at scale 1: PixelSize / pixelsPerUnit.
    Vec2 NativeSize() const { return PixelSize() / pixelsPerUnit; }
};

}  // namespace engine
