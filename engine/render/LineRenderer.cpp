/*
 * Turns a polyline into screen-space triangles. Draw converts the points to pixels and
 * interpolates width and colour, then passes the three parallel arrays to BuildStroke, which fills
 * a batch with discs and quads that is submitted at the end. The arrays and the batch are function
 * statics shared by all lines, so Draw clears them before filling.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"

namespace engine {

void LineRenderer::BuildStroke(GeometryBatch& batch, const std::vector<SDL_FPoint>& pts, const std::vector<float>& widths,
                               const std::vector<Color>& colors) {
    for (size_t i = 0; i < pts.size(); ++i) {
        float r = widths[i] * 0.5f;
        // The disc gets finer with its pixel radius: r = 20 gives 16 segments, r = 5 is raised to
        // 10 and r = 40 is cut to 24.
        int segments = std::clamp(static_cast<int>(r * 0.8f), 10, 24);
        batch.AddDisc(pts[i], r, colors[i], segments);
        if (i + 1 == pts.size()) break;
        SDL_FPoint a = pts[i], b = pts[i + 1];
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        // Nearly coincident points have no usable direction, and dividing by their length could
        // give infinities; the discs already cover the spot.
        if (len < 1e-3f) continue;
        float nx = -dy / len, ny = dx / len;
        float ra = widths[i] * 0.5f, rb = widths[i + 1] * 0.5f;
        batch.AddQuad({a.x + nx * ra, a.y + ny * ra}, {b.x + nx * rb, b.y + ny * rb}, {b.x - nx * rb, b.y - ny * rb},
                      {a.x - nx * ra, a.y - ny * ra}, colors[i], colors[i + 1], colors[i + 1], colors[i]);
    }
}

float LineRenderer::SortDepth() const {
    if (!useWorldSpace || points.empty()) return Renderer::SortDepth();
    return points.front().z;
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (points.empty() || (startColor.a <= 0 && endColor.a <= 0)) return;
    static std::vector<SDL_FPoint> pts;
    static std::vector<float> widths;
    static std::vector<Color> colors;
    pts.clear();
    widths.clear();
    colors.clear();
    Affine2 m = DrawMatrix(ctx);
    // Inside a canvas a local line's width scales with its object, like its points.
    float widthScale = ctx.canvasSpace && !useWorldSpace ? Vec2(m.a, m.b).Length() : 1.0f;
    Color fade{1, 1, 1, ctx.groupAlpha};
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // Progress goes by point index, not by distance: three points get 0, 0.5 and 1. A single
        // point takes the start values, avoiding 0 / 0.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        Vec2 p = useWorldSpace ? points[i].xy() : m.Apply(points[i].xy());
        pts.push_back(ctx.ToScreen(p));
        // Thin lines stay at least one pixel wide: 0.005 units at 100 pixels per unit would be
        // 0.5.
        widths.push_back(std::max(1.0f, Lerp(startWidth, endWidth, t) * widthScale * ctx.pixelsPerUnit));
        colors.push_back(Color::Lerp(startColor, endColor, t) * fade);
    }
    static GeometryBatch batch;
    batch.Clear();
    BuildStroke(batch, pts, widths, colors);
    batch.Draw(ctx);
}

}  // namespace engine
