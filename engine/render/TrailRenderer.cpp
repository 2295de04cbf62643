/*
 * LateUpdate drops expired samples and records the object's world position, and Draw turns the
 * samples left into one stroke. Both read the same Runtime clock, so a point's age, not its place
 * in the list, sets its width and colour.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Geometry.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::LateUpdate(float) {
    double now = Runtime::Current().time();
    std::erase_if(_points, [&](const Point& p) { return now - p.bornAt > time; });
    if (!emitting) return;
    Vec2 here = transform().position().xy();
    // While emitting, an object at rest keeps renewing its newest point's birth time, so that
    // point does not expire.
    if (_points.empty() || Vec2::Distance(_points.back().position, here) >= minVertexDistance) _points.push_back({here, now});
    else _points.back().bornAt = now;  // the head follows the object
}

void TrailRenderer::Draw(DrawContext& ctx) {
    if (_points.size() < 2 || time <= 0) return;
    double now = Runtime::Current().time();
    static std::vector<SDL_FPoint> pts;
    static std::vector<float> widths;
    static std::vector<Color> colors;
    pts.clear();
    widths.clear();
    colors.clear();
    for (const Point& p : _points) {
        // Age 0 is the start (newest), age `time` the end (oldest).
        float t = Clamp01(static_cast<float>((now - p.bornAt) / time));
        pts.push_back(ctx.ToScreen(p.position));
        // Halfway from 0.2 to 0 units at 50 pixels per unit gives 5 pixels; the floor stops the
        // tail at half a pixel.
        widths.push_back(std::max(0.5f, Lerp(startWidth, endWidth, t) * ctx.pixelsPerUnit));
        colors.push_back(Color::Lerp(startColor, endColor, t) * Color{1, 1, 1, ctx.groupAlpha});
    }
    static GeometryBatch batch;
    batch.Clear();
    LineRenderer::BuildStroke(batch, pts, widths, colors);
    batch.Draw(ctx);
}

}  // namespace engine
