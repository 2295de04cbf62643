#pragma once
// SkeletonRenderer: draws the SkeletonAnimation on its object in the world, sorted like a sprite
// (sorting layer, order in layer, world depth). Each slot's picture is drawn at its attachment's
// size and placement, tinted by the slot colour and `color`; turned or mirrored attachments are
// drawn with SDL_RenderCopyEx. Placed below a canvas it is drawn by the canvas like any renderer.
//
//   object->AddComponent<engine::SkeletonAnimation>("rigs/nurse");
//   auto* drawing = object->AddComponent<engine::SkeletonRenderer>();
//   drawing->sortingLayerName = "Characters";

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Skeleton;
class SkeletonAnimation;

class SkeletonRenderer : public Renderer {
public:
    // Tint of the whole rig, alpha included.
    Color color = Color::White();
    // Pictures drawn in place of others (original path, replacement path), the same rig in
    // another colour set; empty: the rig's own pictures.
    std::vector<std::pair<std::string, std::string>> pictureOverrides;

    // Colour and opacity, for tweens and scripts.
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The rig drawn: the SkeletonAnimation on the same object, or null.
    SkeletonAnimation* skeletonAnimation() const;

    void Draw(DrawContext& context) override;
};

// Draws the posed `skeleton` slot by slot in draw order; `toDrawSpace` maps the rig's space to
// the context's drawing space (world units, or canvas units inside a canvas). `tint` multiplies
// every slot's colour. Rigs animate, so pictures use the stepped raster widths of TextureCache.
// `overrides`, when given, swaps pictures as SkeletonRenderer::pictureOverrides does.
void DrawSkeleton(DrawContext& context, const Skeleton& skeleton, const Affine2& toDrawSpace, Color tint,
                  const std::vector<std::pair<std::string, std::string>>* overrides = nullptr);

}  // namespace engine
