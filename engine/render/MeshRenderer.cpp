#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// SDL's software renderer overflows on large textured triangles (from about 800 screen pixels
// across with a 1024-pixel texture it draws half a quad or crashes), so triangles are cut into
// pieces no wider or taller than this before they are drawn.
constexpr float MAX_TRIANGLE_PIXELS = 384;

struct ScreenVertex {
    SDL_FPoint at;
    Color color;
    Vec2 uv;
};

ScreenVertex Midpoint(const ScreenVertex& a, const ScreenVertex& b) {
    return {{(a.at.x + b.at.x) * 0.5f, (a.at.y + b.at.y) * 0.5f}, Color::Lerp(a.color, b.color, 0.5f), (a.uv + b.uv) * 0.5f};
}

float Span(const ScreenVertex& a, const ScreenVertex& b) { return std::max(std::abs(a.at.x - b.at.x), std::abs(a.at.y - b.at.y)); }

// Adds the triangle, halved along its longest edge until every part is small enough. Two
// triangles that share an edge halve it at the same point, so no crack opens between them.
void AddSmallTriangles(GeometryBatch& batch, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, int depth = 0) {
    const float ab = Span(a, b), bc = Span(b, c), ca = Span(c, a);
    if (std::max({ab, bc, ca}) <= MAX_TRIANGLE_PIXELS || depth >= 12) {
        int ia = batch.AddVertex(a.at, a.color, a.uv), ib = batch.AddVertex(b.at, b.color, b.uv), ic = batch.AddVertex(c.at, c.color, c.uv);
        batch.AddTriangle(ia, ib, ic);
        return;
    }
    if (ab >= bc && ab >= ca) {
        ScreenVertex m = Midpoint(a, b);
        AddSmallTriangles(batch, a, m, c, depth + 1);
        AddSmallTriangles(batch, m, b, c, depth + 1);
    } else if (bc >= ca) {
        ScreenVertex m = Midpoint(b, c);
        AddSmallTriangles(batch, a, b, m, depth + 1);
        AddSmallTriangles(batch, a, m, c, depth + 1);
    } else {
        ScreenVertex m = Midpoint(c, a);
        AddSmallTriangles(batch, a, b, m, depth + 1);
        AddSmallTriangles(batch, m, b, c, depth + 1);
    }
}

// A quad of Mesh::Quad's layout whose corners and texture coordinates are both upright
// rectangles (a jigsaw piece, the board): drawn as one copy of a part of the texture, several
// times faster in the software renderer than two textured triangles. False for anything else.
bool DrawUprightQuad(DrawContext& ctx, SDL_Texture* tex, bool opaque, const Mesh& mesh, const Affine2& m, Color tint) {
    if (!tex || mesh.vertices.size() != 4 || mesh.uv.size() != 4 || !mesh.colors.empty() || mesh.indices != std::vector<int>{0, 1, 2, 1, 0, 3})
        return false;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ctx.ToScreen(m.Apply(mesh.vertices[i]));
    const Vec2* uv = mesh.uv.data();
    // Bottom-left, top-right, bottom-right, top-left: screen y grows downwards.
    const bool upright = p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[2].y && p[1].y == p[3].y && p[1].x > p[0].x && p[0].y > p[1].y;
    const bool straight = uv[0].x == uv[3].x && uv[1].x == uv[2].x && uv[0].y == uv[2].y && uv[1].y == uv[3].y && uv[1].x > uv[0].x && uv[1].y > uv[0].y;
    if (!upright || !straight) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const int x0 = static_cast<int>(std::lround(uv[0].x * tw)), x1 = static_cast<int>(std::lround(uv[1].x * tw));
    const int y0 = static_cast<int>(std::lround((1 - uv[1].y) * th)), y1 = static_cast<int>(std::lround((1 - uv[0].y) * th));
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // On whole pixels, so that quads side by side share their edges with no seam between them.
    const float left = std::round(p[0].x), right = std::round(p[1].x), top = std::round(p[1].y), bottom = std::round(p[0].y);
    if (right <= left || bottom <= top) return true;
    const SDL_FRect dst{left, top, right - left, bottom - top};
    const Color32 c = tint.ToColor32();
    // An opaque picture drawn at full opacity covers what is below: no blending needed.
    const SDL_BlendMode blend = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    ++ctx.drawCalls;
    if (ctx.list) {
        ctx.list->CopyPart(tex, src, dst, c.r, c.g, c.b, c.a, blend);
        return true;
    }
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_RenderCopyF(ctx.renderer, tex, &src, &dst);
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace

Mesh Mesh::Quad(float width, float height) {
    float hw = width * 0.5f, hh = height * 0.5f;
    Mesh m;
    m.vertices = {{-hw, -hh}, {hw, hh}, {hw, -hh}, {-hw, hh}};
    m.uv = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    // The triangles share the diagonal from bottom-left (0) to top-right (1).
    m.indices = {0, 1, 2, 1, 0, 3};
    return m;
}

void MeshRenderer::Draw(DrawContext& ctx) {
    if (mesh.vertices.empty() || mesh.indices.empty() || color.a <= 0) return;
    SDL_Texture* tex = nullptr;
    if (sprite.texture) {
        tex = sprite.texture->Get(ctx.renderer);
    } else if (!sprite.path.empty()) {
        float scale = ctx.pixelsPerUnit / 100.0f;
        tex = ctx.textures->Get(sprite.path, TextureCache::RasterWidth(sprite.PixelSize().x * scale, false));
    }
    if (tex) {
        // Shared textures keep the tint of their last sprite draw; vertex colours tint meshes.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    Affine2 m = DrawMatrix(ctx);
    Color tint = color.WithAlpha(color.a * ctx.groupAlpha);
    if (!ctx.preparing && DrawUprightQuad(ctx, tex, sprite.texture && sprite.texture->opaque(), mesh, m, tint)) return;
    static GeometryBatch batch;
    batch.Clear();
    static std::vector<ScreenVertex> screen;
    screen.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
        Color vc = i < mesh.colors.size() ? mesh.colors[i] * tint : tint;
        screen.push_back({ctx.ToScreen(m.Apply(mesh.vertices[i])), vc, {uv.x, 1 - uv.y}});
    }
    int n = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        AddSmallTriangles(batch, screen[a], screen[b], screen[c]);
    }
    batch.Draw(ctx, tex);
}

}  // namespace engine
