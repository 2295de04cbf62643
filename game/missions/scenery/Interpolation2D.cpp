/*
 * Blends corner values in two steps: along x on the lower and upper edges, then along y between
 * those results. The corners supply both the values and the world positions that the weights are
 * measured from, so moving a corner changes later lookups. SetFromCollider2D can lay the corners
 * out from a box, and GetValue then reads their positions afresh on each call.
 */
#include "game/missions/scenery/Interpolation2D.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/missions/scenery/Interpolation2DPosition.h"

namespace {

// The weight of `v` between `from` (0) and `to` (1); a span of zero counts as 0.
float Weight(float v, float from, float to) { return to != from ? (v - from) / (to - from) : 0.0f; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float Interpolation2D::GetValue(float x, float y, int index) const {
    const Interpolation2DPosition* dl = downLeft.Get();
    const Interpolation2DPosition* dr = downRight.Get();
    const Interpolation2DPosition* ul = upLeft.Get();
    const Interpolation2DPosition* ur = upRight.Get();
    if (!dl || !dr || !ul || !ur) {
        engine::Log::Warning("[Interpolation2D::GetValue] Missing corner name={0}", object()->name);
        return 0;
    }
    // All four lists are checked before any is read, because corners may hold lists of different
    // lengths. The negative test comes before the cast to an unsigned type.
    for (const Interpolation2DPosition* corner : {dl, dr, ul, ur}) {
        if (index < 0 || static_cast<size_t>(index) >= corner->values.size()) {
            engine::Log::Warning("[Interpolation2D::GetValue] No value index={0} corner={1}", index, corner->object()->name);
            return 0;
        }
    }
    size_t i = static_cast<size_t>(index);
    // Each edge is weighted by its own corners. With x = 3 between corners at 2 and 6 the weight
    // is 0.25, so values 10 and 20 give 12.5.
    float down = Lerp(dl->values[i], dr->values[i], Weight(x, dl->x(), dr->x()));
    float up = Lerp(ul->values[i], ur->values[i], Weight(x, ul->x(), ur->x()));
    // The height weight comes from the left corners alone. Halfway up, edge results 12.5 and 32.5
    // give 22.5.
    return Lerp(down, up, Weight(y, dl->y(), ul->y()));
}

void Interpolation2D::SetFromCollider2D() {
    auto* box = object()->GetComponent<engine::BoxCollider2D>();
    if (!box) {
        engine::Log::Warning("[Interpolation2D::SetFromCollider2D] No box collider name={0}", object()->name);
        return;
    }
    engine::Vec2 o = box->offset();
    engine::Vec2 half = box->size() * 0.5f;
    struct Corner { Interpolation2DPosition* corner; float x, y; };
    // Offset (1, 0) and size (4, 2) put downLeft at (-1, -1) and upRight at (3, 1), still in the
    // object's local space.
    for (Corner c : {Corner{downLeft.Get(), o.x - half.x, o.y - half.y}, Corner{upLeft.Get(), o.x - half.x, o.y + half.y},
                     Corner{downRight.Get(), o.x + half.x, o.y - half.y}, Corner{upRight.Get(), o.x + half.x, o.y + half.y}}) {
        if (!c.corner) continue;
        // Converted to world space because GetValue compares world coordinates; the object's own
        // transform is thereby included.
        c.corner->transform().SetPosition(transform().TransformPoint({c.x, c.y, 0}));
    }
}

std::string Interpolation2D::DebugText() const {
    std::string text;
    struct Named { const char* name; const Interpolation2DPosition* corner; };
    for (Named n : {Named{"downLeft", downLeft.Get()}, Named{"downRight", downRight.Get()}, Named{"upLeft", upLeft.Get()},
                    Named{"upRight", upRight.Get()}}) {
        if (!text.empty()) text += ' ';
        if (!n.corner) {
            text += fmt::format("{}=none", n.name);
            continue;
        }
        text += fmt::format("{}=({:.2f},{:.2f})[{:.2f}]", n.name, n.corner->x(), n.corner->y(), fmt::join(n.corner->values, ","));
    }
    return text;
}
