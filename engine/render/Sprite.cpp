/*
 * Builds sprites from a file path or a run-time texture and measures their picture in pixels, the
 * texture winning when both are set.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Art.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite Sprite::FromPath(std::string artPath, float ppu, Vec2 pivotPoint) {
    Sprite s;
    s.path = std::move(artPath);
    s.pixelsPerUnit = ppu;
    s.pivot = pivotPoint;
    return s;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> tex, float ppu, Vec2 pivotPoint) {
    Sprite s;
    s.texture = std::move(tex);
    s.pixelsPerUnit = ppu;
    s.pivot = pivotPoint;
    return s;
}

Vec2 Sprite::PixelSize() const {
    if (texture) return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (path.empty()) return {};
    // A file that is missing or cannot be measured gives 0 x 0, which SpriteRenderer::Draw takes
    // as nothing to draw.
    auto file = LocateArt(path);
    if (!file) return {};
    auto size = PictureSizeOf(*file);
    if (!size) return {};
    return {static_cast<float>(size->width), static_cast<float>(size->height)};
}

}  // namespace engine
