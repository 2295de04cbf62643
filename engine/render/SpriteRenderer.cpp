#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Vec2 SpriteRenderer::WorldSize() const {
    // Already in world units. The matrix columns' lengths are the scales, so turning leaves the
    // size alone: 4 units wide under a column (0, 2) gives 8.
    Vec2 px = sprite.NativeSize();
    Affine2 m = transform().LocalToWorld();
    return {px.x * Vec2(m.a, m.b).Length(), px.y * Vec2(m.c, m.d).Length()};
}

namespace {
// True when the picture, placed by its pivot at `origin`, lies wholly off screen.
bool QuadOffScreen(const DrawContext& ctx, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot) {
    // The corners in screen pixels: the pivot's point plus the axes' spans on each side of it.
    const SDL_FPoint at = ctx.ToScreen(origin);
    const float k = ctx.pixelsPerUnit;
    const float xx = xAxis.x * k, xy = -xAxis.y * k, yx = yAxis.x * k, yy = -yAxis.y * k;
    const float x0 = at.x - xx * pivot.x - yx * pivot.y, y0 = at.y - xy * pivot.x - yy * pivot.y;
    const float minX = x0 + std::min(xx, 0.0f) + std::min(yx, 0.0f), maxX = x0 + std::max(xx, 0.0f) + std::max(yx, 0.0f);
    const float minY = y0 + std::min(xy, 0.0f) + std::min(yy, 0.0f), maxY = y0 + std::max(xy, 0.0f) + std::max(yy, 0.0f);
    return maxX < 0 || maxY < 0 || minX > ctx.screenWidth || minY > ctx.screenHeight;
}

enum class Placement { Unchecked, OnScreen };

// Draws `texture` as the part `crop` of a larger raster (null: the whole of it); a quad already
// known to reach the screen is not tested again.
void DrawQuad(DrawContext& ctx, SDL_Texture* texture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot, bool flipX, bool flipY,
              Color color, bool opaque, const TexturePicture* crop, Placement placement = Placement::Unchecked) {
    if (!texture || color.a <= 0) return;
    float w = xAxis.Length() * ctx.pixelsPerUnit, h = yAxis.Length() * ctx.pixelsPerUnit;
    if (w < 0.01f || h < 0.01f) return;
    float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A negative determinant mirrors: drawn as a vertical flip turned by the x axis' angle.
    bool fy = flipY != (det < 0);
    bool fx = flipX;
    // Most quads are upright: no arc tangent for them (it would give exactly 0).
    float angle = xAxis.y == 0 && xAxis.x > 0 ? 0.0f : std::atan2(xAxis.y, xAxis.x) * RAD2DEG;
    Vec2 p = pivot;
    if (fx) p.x = 1 - p.x;
    if (fy) p.y = 1 - p.y;
    if (placement == Placement::Unchecked && QuadOffScreen(ctx, origin, xAxis, yAxis, pivot)) return;
    SDL_FPoint at = ctx.ToScreen(origin);
    SDL_FRect dst{at.x - p.x * w, at.y - (1 - p.y) * h, w, h};
    SDL_FPoint center{p.x * w, (1 - p.y) * h};
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    bool plain = flip == 0 && std::fabs(angle) < 0.01f;
    if (crop) {
        // Where the content lies in the drawn raster (mirrored with it).
        const SDL_Rect& box = crop->content;
        const int bx = fx ? crop->width - box.x - box.w : box.x;
        const int by = fy ? crop->height - box.y - box.h : box.y;
        const float kx = w / crop->width, ky = h / crop->height;
        SDL_FRect part{dst.x + bx * kx, dst.y + by * ky, box.w * kx, box.h * ky};
        center = {center.x - (part.x - dst.x), center.y - (part.y - dst.y)};
        dst = part;
    }
    Color32 c = color.ToColor32();
    ++ctx.drawCalls;
    // A plain copy of an opaque picture covers what is below: no blending needed.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (opaque) blend = plain && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    else SDL_GetTextureBlendMode(texture, &blend);
    if (ctx.list) {
        if (plain) ctx.list->Copy(texture, dst, c.r, c.g, c.b, c.a, blend);
        else ctx.list->CopyEx(texture, dst, -angle, center, flip, c.r, c.g, c.b, c.a, blend);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (opaque) SDL_SetTextureBlendMode(texture, blend);
    if (plain) SDL_RenderCopyF(ctx.renderer, texture, nullptr, &dst);
    else SDL_RenderCopyExF(ctx.renderer, texture, nullptr, &dst, -angle, &center, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

void DrawTextureQuad(DrawContext& ctx, SDL_Texture* texture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot, bool flipX, bool flipY,
                     Color color, bool opaque) {
    DrawQuad(ctx, texture, origin, xAxis, yAxis, pivot, flipX, flipY, color, opaque, nullptr);
}

namespace {
void DrawPictureQuad(DrawContext& ctx, const TexturePicture* picture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot, bool flipX,
                     bool flipY, Color color, Placement placement) {
    if (!picture) return;
    const SDL_Rect& box = picture->content;
    bool cropped = box.w != picture->width || box.h != picture->height;
    DrawQuad(ctx, picture->texture, origin, xAxis, yAxis, pivot, flipX, flipY, color, picture->opaque, cropped ? picture : nullptr, placement);
}
}  // namespace

void DrawPicture(DrawContext& ctx, const TexturePicture* picture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Vec2 pivot, bool flipX,
                 bool flipY, Color color) {
    DrawPictureQuad(ctx, picture, origin, xAxis, yAxis, pivot, flipX, flipY, color, Placement::Unchecked);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite.IsSet() || (color.a <= 0 && !ctx.preparing)) return;
    Vec2 native = sprite.NativeSize();
    if (native.x <= 0 || native.y <= 0) return;
    Affine2 m = DrawMatrix(ctx);
    Vec2 xAxis = Vec2(m.a, m.b) * native.x;
    Vec2 yAxis = Vec2(m.c, m.d) * native.y;
    Color c = color.WithAlpha(color.a * ctx.groupAlpha);
    // Off screen: not drawn, so not rasterized either (a zoomed-in house leaves most rooms out).
    if (QuadOffScreen(ctx, {m.tx, m.ty}, xAxis, yAxis, sprite.pivot)) return;
    if (sprite.texture) {
        SDL_Texture* tex = sprite.texture->Get(ctx.renderer);
        DrawQuad(ctx, tex, {m.tx, m.ty}, xAxis, yAxis, sprite.pivot, flipX, flipY, c, sprite.texture->opaque(), nullptr, Placement::OnScreen);
        return;
    }
    float sx = xAxis.Length() / native.x, sy = yAxis.Length() / native.y;
    float screenWidth = sprite.PixelSize().x / sprite.pixelsPerUnit * std::max(sx, sy) * ctx.pixelsPerUnit;
    DrawPictureQuad(ctx, ctx.textures->GetPicture(sprite.path, _raster.Pick(screenWidth, ctx.list != nullptr)), {m.tx, m.ty}, xAxis,
                    yAxis, sprite.pivot, flipX, flipY, c, Placement::OnScreen);
}

}  // namespace engine
