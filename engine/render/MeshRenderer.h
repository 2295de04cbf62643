#pragma once
// MeshRenderer: a textured 2D mesh in its object's space (puzzle pieces, the board), drawn with
// SDL_RenderGeometry. Texture coordinates have v = 0 at the bottom of the picture.

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Mesh {
    std::vector<Vec2> vertices;   // local units
    std::vector<Vec2> uv;         // one per vertex, 0..1
    std::vector<Color> colors;    // one per vertex, or empty for white
    std::vector<int> indices;     // triangles

    // A `width` x `height` quad centred on the origin, vertices in the order bottom-left,
    // top-right, bottom-right, top-left, covering the whole picture.
    static Mesh Quad(float width = 1, float height = 1);
};

class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    // The picture on the mesh (a run-time texture or a file); unset draws the vertex colours.
    Sprite sprite;
    Color color = Color::White();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawContext& context) override;
};

}  // namespace engine
