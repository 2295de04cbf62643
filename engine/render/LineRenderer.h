#pragma once
// LineRenderer: a polyline of points with a width and colour that run from start to end, drawn
// as quads with round joins and caps (drawing strokes, paths).

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class GeometryBatch;

class LineRenderer : public Renderer {
public:
    // Points in world units (or in the object's space when `useWorldSpace` is false).
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    // Widths in world units at the first and the last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
    void AddPosition(Vec3 p) { points.push_back(p); }
    Vec3 GetPosition(int index) const { return points.at(static_cast<size_t>(index)); }

    // One colour for the whole line, and its opacity (for tweens).
    Color GetColor() const { return startColor; }
    void SetColor(Color c) { startColor = endColor = c; }
    float GetAlpha() const { return startColor.a; }
    void SetAlpha(float alpha) { startColor.a = endColor.a = alpha; }

    void Draw(DrawContext& context) override;
    // World-space lines sort by the z of their first point (strokes drawn nearer lie in front).
    float SortDepth() const override;

    // Adds a polyline in screen pixels (widths in pixels) to `batch`: one quad per segment and a
    // disc at every point, so corners and ends are round.
    static void BuildStroke(GeometryBatch& batch, const std::vector<SDL_FPoint>& screenPoints,
                            const std::vector<float>& widths, const std::vector<Color>& colors);
};

}  // namespace engine
