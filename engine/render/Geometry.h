#pragma once
// Geometry: a batch of coloured (optionally textured) triangles sent with one SDL_RenderGeometry
// call; used by meshes, lines, trails and particles.

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

struct DrawContext;

class GeometryBatch {
public:
    // Starts a new batch (the buffers are reused between batches).
    void Clear();
    // Adds a vertex at a screen point; returns its index.
    int AddVertex(SDL_FPoint at, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    // A quad from four screen points in order around it.
    void AddQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, Color ca, Color cb, Color cc, Color cd);
    // A filled disc of `radius` pixels made of `segments` triangles.
    void AddDisc(SDL_FPoint centre, float radius, Color color, int segments = 10);
    bool empty() const { return _indices.empty(); }
    // Draws the batch (with `texture` when not null).
    void Draw(DrawContext& context, SDL_Texture* texture = nullptr);

private:
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
