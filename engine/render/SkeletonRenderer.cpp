#include "engine/render/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/SkeletonAnimation.h"

namespace engine {

namespace {
// Width over height of a picture file's own size (1 when it cannot be read).
float PictureAspect(const std::string& artPath) {
    auto file = LocateArt(artPath);
    if (!file) return 1;
    auto size = PictureSizeOf(*file);
    return size && size->height > 0 ? static_cast<float>(size->width) / size->height : 1.0f;
}

Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void DrawSkeleton(DrawContext& ctx, const Skeleton& skeleton, const Affine2& toDrawSpace, Color tint,
                  const std::vector<std::pair<std::string, std::string>>* overrides) {
    if (tint.a <= 0) return;
    static std::vector<SkeletonDrawItem> items;  // reused: drawing happens on the main thread only
    items.clear();
    skeleton.CollectDrawItems(toDrawSpace, items);
    std::string picture;
    for (const SkeletonDrawItem& item : items) {
        const Color c = Color{item.color.r, item.color.g, item.color.b, item.color.a} * tint;
        if (c.a <= 0.001f) continue;
        Vec2 position, scale;
        float rotation = 0;
        item.Decompose(position, rotation, scale);
        // The picture's full width and height in drawing units, turned; a mirror is a flip.
        const Vec2 xAxis = Turned({std::fabs(scale.x) * item.size.x, 0}, rotation);
        const Vec2 yAxis = Turned({0, std::fabs(scale.y) * item.size.y}, rotation);
        const float shownWidth = xAxis.Length() * ctx.pixelsPerUnit;
        const float shownHeight = yAxis.Length() * ctx.pixelsPerUnit;
        if (shownWidth < 0.5f || shownHeight < 0.5f) continue;
        picture.assign(item.picture);
        if (overrides)
            for (const auto& [original, replacement] : *overrides)
                if (original == picture) {
                    picture = replacement;
                    break;
                }
        // An SVG keeps its aspect when rasterised: wide enough for the drawn height as well.
        // Rigs animate: a part growing past the screen is drawn from a raster the screen's size,
        // not one of its own size at every step (a curtain's ring swelling over the screen).
        const float screenSide = static_cast<float>(std::max(ctx.screenWidth, ctx.screenHeight));
        const float rasterWidth = std::min(std::max(shownWidth, shownHeight * PictureAspect(picture)), screenSide);
        const TexturePicture* texture = ctx.textures->GetPicture(picture, TextureCache::RasterWidth(rasterWidth, true));
        DrawPicture(ctx, texture, position, xAxis, yAxis, {0.5f, 0.5f}, scale.x < 0, scale.y < 0, c);
    }
}

SkeletonAnimation* SkeletonRenderer::skeletonAnimation() const { return object()->GetComponent<SkeletonAnimation>(); }

void SkeletonRenderer::Draw(DrawContext& ctx) {
    SkeletonAnimation* animation = skeletonAnimation();
    if (!animation || !animation->valid() || !animation->isActiveAndEnabled()) return;
    DrawSkeleton(ctx, animation->skeleton(), DrawMatrix(ctx), color.WithAlpha(color.a * ctx.groupAlpha),
                 pictureOverrides.empty() ? nullptr : &pictureOverrides);
}

}  // namespace engine
