/*
 * Collects vertices and index triples on the CPU, then hands them over as one draw, either
 * recorded in the context's list or sent straight to SDL. Shapes are built from AddVertex and
 * AddTriangle, whose indices count from the last Clear. Draw leaves the batch filled, so Clear
 * must precede the next one.
 */
#include "engine/render/Geometry.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

void GeometryBatch::Clear() {
    _vertices.clear();
    _indices.clear();
}

int GeometryBatch::AddVertex(SDL_FPoint at, Color color, Vec2 uv) {
    Color32 c = color.ToColor32();
    _vertices.push_back({at, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}});
    return static_cast<int>(_vertices.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void GeometryBatch::AddQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, Color ca, Color cb, Color cc, Color cd) {
    int ia = AddVertex(a, ca), ib = AddVertex(b, cb), ic = AddVertex(c, cc), id = AddVertex(d, cd);
    AddTriangle(ia, ib, ic);
    // Both triangles share the a-c diagonal, so four vertices serve six indices.
    AddTriangle(ia, ic, id);
}

void GeometryBatch::AddDisc(SDL_FPoint centre, float radius, Color color, int segments) {
    if (radius <= 0) return;
    int mid = AddVertex(centre, color);
    int first = -1, prev = -1;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * PI * i / segments;
        int v = AddVertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, color);
        // The first rim point has no predecessor and is kept for closing. Ten segments give 9
        // triangles here and the tenth after the loop.
        if (prev >= 0) AddTriangle(mid, prev, v);
        else first = v;
        prev = v;
    }
    AddTriangle(mid, prev, first);
}

void GeometryBatch::Draw(DrawContext& ctx, SDL_Texture* texture) {
    if (_indices.empty()) return;
    ++ctx.drawCalls;
    // The list copies both arrays, so the batch can be cleared before replay.
    if (ctx.list) {
        ctx.list->Geometry(ctx.renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
        return;
    }
    SDL_RenderGeometry(ctx.renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
}

}  // namespace engine
