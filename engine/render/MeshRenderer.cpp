/*
 * Draws an indexed triangle mesh with an optional picture. Draw resolves the texture, transforms
 * and tints the vertices into a shared static batch, then adds the triangles that index them.
 * Vertices go in first and in mesh order, so mesh indices serve as batch indices.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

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
        // 100 pixels per unit counts as scale 1, so at 200 a picture 300 pixels wide is requested
        // for a width of 600.
        float scale = ctx.pixelsPerUnit / 100.0f;
        tex = ctx.textures->Get(sprite.path, TextureCache::RasterWidth(sprite.PixelSize().x * scale, false));
    }
    if (tex) {
        // Shared textures keep the tint of their last sprite draw; vertex colours tint meshes.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    static GeometryBatch batch;
    batch.Clear();
    Affine2 m = DrawMatrix(ctx);
    Color tint = color.WithAlpha(color.a * ctx.groupAlpha);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
        Color vc = i < mesh.colors.size() ? mesh.colors[i] * tint : tint;
        // Mesh v grows upwards but texture rows start at the top, so v = 0 becomes 1.
        batch.AddVertex(ctx.ToScreen(m.Apply(mesh.vertices[i])), vc, {uv.x, 1 - uv.y});
    }
    int n = static_cast<int>(mesh.vertices.size());
    // An incomplete last triple is ignored: 8 indices make two triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // An index out of range drops just its own triangle.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        batch.AddTriangle(a, b, c);
    }
    batch.Draw(ctx, tex);
}

}  // namespace engine
