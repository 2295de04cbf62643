#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color` (alpha included),
// optionally mirrored. Its size is the sprite's native size times the world scale. Rotated or
// mirrored sprites are drawn with SDL_RenderCopyEx.

#include "engine/render/Color.h"
#include "engine/render/RasterSizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TexturePicture;

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // Colour and opacity, for tweens and scripts.
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The drawn size in world units (native size times the world scale).
    Vec2 WorldSize() const;

    void Draw(DrawContext& context) override;

private:
    RasterSizer _raster;
};

// Draws `texture` with its pivot at world point `origin`: `xAxis`/`yAxis` are the world vectors of
// the picture's full width and height (rotation, scale and mirroring in one), `pivot` in 0..1.
// `opaque`: the texture has no clear pixel, so a plain copy at full opacity skips blending.
void DrawTextureQuad(DrawContext& context, SDL_Texture* texture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot,
                     bool flipX, bool flipY, Color color, bool opaque = false);
// The same for a cached picture: `xAxis`/`yAxis` span the whole raster; only its content is drawn.
void DrawPicture(DrawContext& context, const TexturePicture* picture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot,
                 bool flipX, bool flipY, Color color);

}  // namespace engine
