/*
 * Draws a sprite, or a plain coloured rectangle, into the element's rectangle. DrawGraphic settles
 * tint and placement first, then finds a texture: the sprite's own, or one from the cache at a
 * raster width picked for the size on screen. Whole pictures leave early as a single quad; plain
 * rectangles and partly filled pictures are built as triangles in unit-square coordinates, which
 * serve for both position and UV.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite.IsSet()) return;
    // A 200 pixel wide picture at 50 pixels per unit becomes 400 canvas units wide.
    Vec2 px = sprite.PixelSize() * (100.0f / sprite.pixelsPerUnit);
    // With both anchors at one point the parent's size adds nothing, so sizeDelta alone is the
    // size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = px;
}

namespace {
// The point where a ray from the centre of the unit square at `angle` (radians, from +x,
// counter-clockwise) leaves it, in 0..1 coordinates.
Vec2 SquareEdge(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Stretches the direction until its larger component reaches 0.5, the distance from centre to
    // side; at 45 degrees both do, which gives the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}
}  // namespace

void Image::DrawGraphic(DrawContext& ctx, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = color * stateTint;
    c.a *= groupAlpha;
    if (c.a <= 0.001f && !ctx.preparing) return;
    if (type == ImageType::Filled && fillAmount <= 0) return;
    Affine2 m = rt->LocalToCanvas();
    Rect r = rt->rect();
    if (preserveAspect && sprite.IsSet()) {
        Vec2 px = sprite.PixelSize();
        if (px.x > 0 && px.y > 0 && r.width > 0 && r.height > 0) {
            // The smaller ratio makes both sides fit: a 200 x 100 picture in a 300 x 300 rectangle
            // gets k = 1.5 and is drawn 300 x 150, centred.
            float k = std::min(r.width / px.x, r.height / px.y);
            Vec2 size = px * k;
            Vec2 centre = r.center();
            r = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
        }
    }
    // A fill of 1 or more counts as unfilled and takes the cheaper whole-picture path.
    bool filled = type == ImageType::Filled && fillAmount < 1;
    SDL_Texture* tex = nullptr;
    const TexturePicture* picture = nullptr;
    if (sprite.texture) {
        tex = sprite.texture->Get(ctx.renderer);
    } else if (!sprite.path.empty()) {
        // The raster must be wide enough for both directions, so the height is converted to a
        // width through the picture's aspect. A 100 x 200 picture stretched to 100 x 400 pixels
        // asks for 200, not 100.
        float width = std::max(m.ApplyVector({r.width, 0}).Length(), m.ApplyVector({0, r.height}).Length() * sprite.PixelSize().x /
                                                                            std::max(1.0f, sprite.PixelSize().y)) * ctx.pixelsPerUnit;
        // Partly filled pictures map UVs over the whole raster.
        int raster = _raster.Pick(width, ctx.list != nullptr);
        if (filled) {
            tex = ctx.textures->Get(sprite.path, raster);
        } else if ((picture = ctx.textures->GetPicture(sprite.path, raster))) {
            tex = picture->texture;
        }
        // Without a texture nothing is drawn this time; going on would paint a plain rectangle in
        // place of the picture.
        if (!tex) return;
    }
    if (picture) {
        DrawPicture(ctx, picture, m.Apply(r.min()), m.ApplyVector({r.width, 0}), m.ApplyVector({0, r.height}), {0, 0}, false, false, c);
        return;
    }
    if (tex && !filled) {
        DrawTextureQuad(ctx, tex, m.Apply(r.min()), m.ApplyVector({r.width, 0}), m.ApplyVector({0, r.height}), {0, 0}, false, false, c);
        return;
    }
    // Geometry: plain rectangles and partly filled pictures. uv has v = 0 at the top (SDL's).
    auto at = [&](Vec2 unit) { return ctx.ToScreen(m.Apply({r.x + unit.x * r.width, r.y + unit.y * r.height})); };
    auto uvOf = [](Vec2 unit) { return Vec2{unit.x, 1 - unit.y}; };
    // One batch is shared by all images to reuse its storage, so it must be cleared before each
    // use.
    static GeometryBatch batch;
    batch.Clear();
    float f = Clamp01(type == ImageType::Filled ? fillAmount : 1);
    if (!filled || fillMethod != FillMethod::Radial360) {
        Vec2 lo{0, 0}, hi{1, 1};
        if (filled && fillMethod == FillMethod::Horizontal) {
            // At a fill of 0.25 the reversed form covers x from 0.75 to 1, the other one 0 to
            // 0.25. Positions and UVs both come from these corners, so the picture is cut off
            // rather than squeezed.
            if (fillReversed) lo.x = 1 - f;
            else hi.x = f;
        } else if (filled && fillMethod == FillMethod::Vertical) {
            if (fillReversed) lo.y = 1 - f;
            else hi.y = f;
        }
        Vec2 q[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        int idx[4];
        for (int i = 0; i < 4; ++i) idx[i] = batch.AddVertex(at(q[i]), c, uvOf(q[i]));
        batch.AddTriangle(idx[0], idx[1], idx[2]);
        batch.AddTriangle(idx[0], idx[2], idx[3]);
    } else {
        // A fan from the centre, starting at the top, clockwise unless reversed; the corners are
        // added where the sweep passes them so the edges stay straight.
        const float start = PI * 0.5f;
        // Clockwise is negative: a fill of 0.25 sweeps -90 degrees, from the top to the middle of
        // the right side.
        float sweep = 2 * PI * f * (fillReversed ? 1.0f : -1.0f);
        int centre = batch.AddVertex(at({0.5f, 0.5f}), c, uvOf({0.5f, 0.5f}));
        std::vector<float> angles{start};
        for (int k = 0; k < 4; ++k) {
            float corner = PI * 0.25f + k * PI * 0.5f;
            // Angle of the corner measured along the sweep direction from the start.
            float along = fillReversed ? corner - start : start - corner;
            while (along <= 0) along += 2 * PI;
            // In that quarter sweep the top right corner lies 45 degrees along and is added; the
            // next one, at 135, is not.
            if (along < std::fabs(sweep)) angles.push_back(start + (fillReversed ? along : -along));
        }
        angles.push_back(start + sweep);
        // The corners were found counter-clockwise from the top right, so they need sorting into
        // sweep order. The first and last angles stay out of the sort because they are the ends of
        // the sweep.
        std::sort(angles.begin() + 1, angles.end() - 1, [&](float a, float b) { return fillReversed ? a < b : a > b; });
        int prev = -1;
        for (float a : angles) {
            Vec2 e = SquareEdge(a);
            int v = batch.AddVertex(at(e), c, uvOf(e));
            if (prev >= 0) batch.AddTriangle(centre, prev, v);
            prev = v;
        }
    }
    if (tex) {
        // The tint travels in the vertex colours, so the texture's own modulation is set to
        // neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    batch.Draw(ctx, tex);
}

}  // namespace engine
