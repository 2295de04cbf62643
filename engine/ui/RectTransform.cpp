/*
 * Computes where an interface element lies by walking up its parents to the canvas. Size and
 * placement are worked out anew on each call, so changes to anchors, pivot or transform show at
 * once with nothing to invalidate. rect gives the size around the pivot and LocalToCanvas the
 * placement; bounds, hit tests and the screen centre combine the two.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 l = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, l.z});
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // A negative sizeDelta shrinks the span: a margin of 10 in a parent 200 wide leaves 180,
    // centred by the pivot.
    sizeDelta = {-2 * margin, -2 * margin};
    pivot = {0.5f, 0.5f};
    SetAnchoredPosition({0, 0});
}

Canvas* RectTransform::canvas() const { return object()->GetComponentInParent<Canvas>(); }

RectTransform* RectTransform::parentRect() const {
    Object* p = object()->parent();
    // The canvas object is never a parent rectangle, even if it has a RectTransform; null makes
    // the callers lay out against the canvas size.
    if (!p || p->GetComponent<Canvas>()) return nullptr;
    return p->GetComponent<RectTransform>();
}

Rect RectTransform::rect() const {
    Rect parent;
    if (RectTransform* pr = parentRect()) {
        parent = pr->rect();
    } else if (Canvas* c = canvas()) {
        Vec2 s = c->size();
        parent = {0, 0, s.x, s.y};
    }
    // With anchors 0 to 0.5 in a parent 400 wide and a sizeDelta of 20, the width is 0.5 x 400 +
    // 20 = 220; a pivot of 0.5 puts x at -110. With neither parent nor canvas, the size is
    // sizeDelta alone.
    Vec2 size{(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalToCanvas() const {
    Rect parent;
    Affine2 parentMatrix;
    if (RectTransform* pr = parentRect()) {
        parent = pr->rect();
        parentMatrix = pr->LocalToCanvas();
    } else if (Canvas* c = canvas()) {
        Vec2 s = c->size();
        parent = {0, 0, s.x, s.y};
    }
    Vec2 aMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 aMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // The pivot picks a point within the anchors' span. In a parent from -200 to 200, anchors 0 to
    // 0.5 span -200 to 0; a pivot of 0.5 gives -100, and an offset of 10 makes it -90.
    Vec2 at = aMin + Vec2((aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y) + anchoredPosition();
    Vec3 s = transform().localScale();
    float angle = transform().localEulerAngles().z * DEG2RAD;
    float cs = std::cos(angle), sn = std::sin(angle);
    float sx = s.x * feedbackScale, sy = s.y * feedbackScale;
    // Scales first, then turns, then moves the pivot to its place. The parent's matrix goes on the
    // left because it applies last.
    Affine2 local{cs * sx, sn * sx, -sn * sy, cs * sy, at.x, at.y};
    return parentMatrix * local;
}

Rect RectTransform::CanvasRect() const {
    Affine2 m = LocalToCanvas();
    Rect r = rect();
    // A turned rectangle can have any corner outermost, so all four are compared.
    Vec2 corners[4] = {m.Apply(r.min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::fmin(lo.x, c.x), std::fmin(lo.y, c.y)};
        hi = {std::fmax(hi.x, c.x), std::fmax(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Canvas* c = canvas();
    if (!c) return false;
    Affine2 m = LocalToCanvas();
    float det = m.a * m.d - m.b * m.c;
    // An element scaled to zero has no inverse matrix and cannot be hit.
    if (std::fabs(det) < 1e-9f) return false;
    // The point is brought into the element's own space, so turned elements are tested by their
    // true shape and not by their bounds.
    return rect().Contains(m.Inverse().Apply(c->ScreenToCanvas(screenPoint)));
}

Vec2 RectTransform::ScreenCenter() const {
    Canvas* c = canvas();
    if (!c) return {};
    return c->CanvasToScreen(LocalToCanvas().Apply(rect().center()));
}

Affine2 ObjectToCanvas(const Object* object) {
    Affine2 below;
    for (const Object* o = object; o; o = o->parent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) return rt->LocalToCanvas() * below;
        if (o->GetComponent<Canvas>()) return below;
        // Each step up goes on the left, so the object's own matrix applies first. The walk ends
        // at the nearest rectangle, or at the canvas, whose own transform is left out.
        below = o->transform.LocalMatrix() * below;
    }
    return below;
}

}  // namespace engine
