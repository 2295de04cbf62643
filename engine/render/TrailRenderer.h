#pragma once
// TrailRenderer: a fading stroke left behind by its moving object. Points older than `time`
// seconds drop off; width and colour run from the newest point (start) to the oldest (end).

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    // Seconds a point stays.
    float time = 0.5f;
    // A new point is recorded once the object moved this far (world units).
    float minVertexDistance = 0.05f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    // While false no new points are recorded (the trail still fades).
    bool emitting = true;

    Color GetColor() const { return startColor; }
    void SetColor(Color c) { startColor = c; endColor = c.WithAlpha(0); }
    float GetAlpha() const { return startColor.a; }
    void SetAlpha(float alpha) { startColor.a = alpha; }

    // Removes every point.
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }

    void LateUpdate(float dt) override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        Vec2 position;
        double bornAt;
    };
    std::vector<Point> _points;  // oldest first
};

}  // namespace engine
