/*
 * Turns an outline into the convex pieces handed to a ShapeSink. SetPoints stores the outline and
 * calls Refresh; BuildShapes works on an offset copy, makes it counter-clockwise and sends it
 * whole when small and convex, or clips it into triangles. IsConvex, InTriangle and the ear test
 * rely on that winding, so the reversal must come before them.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b; positive when b lies left of the line from o to a.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// The border counts as inside, so a vertex touching an ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() < 3) {
        Log::Warning("[PolygonCollider2D::SetPoints] A polygon needs three points at least; got {0} on {1}", points.size(),
                     object() ? object()->name : std::string("?"));
        return;
    }
    _points = std::move(points);
    Refresh();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<Vec2> p;
    for (Vec2 v : _points) p.push_back(v + offset());
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on
    if (p.size() <= 8 && IsConvex(p)) {
        sink.Polygon(p.data(), static_cast<int>(p.size()));
        return;
    }
    // Ear clipping: cut off a convex corner holding no other point, until a triangle remains.
    while (p.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < p.size() && !cut; ++i) {
            // Adding p.size() before subtracting keeps the unsigned index from wrapping: at i = 0
            // of five points, ia is 4.
            size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < p.size() && empty; ++j)
                if (j != ia && j != i && j != ic && InTriangle(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            Vec2 tri[3] = {a, b, c};
            sink.Polygon(tri, 3);
            // Dropping b makes a-c an edge of the rest, so n points give n - 2 triangles.
            p.erase(p.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) {  // self-intersecting outline: keep what was cut
            Log::Warning("[PolygonCollider2D::BuildShapes] Outline of {0} crosses itself; part of it has no shape", object()->name);
            return;
        }
    }
    sink.Polygon(p.data(), 3);
}

}  // namespace engine
