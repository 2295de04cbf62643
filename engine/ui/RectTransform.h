#pragma once
// RectTransform: the layout rectangle of an interface element, relative to its parent's
// rectangle (or to the whole canvas for children of the canvas object). Units are canvas units
// (reference pixels of 1920 x 1080).
//   anchorMin / anchorMax: where the element's corners attach in the parent, 0..1 of its size
//   pivot: the element's own point (0..1) that is placed and that it scales and turns about
//   anchoredPosition: the pivot's offset from the anchor point; it is the object's
//     transform.localPosition x y, so moving the transform (tweens) moves the element
//   sizeDelta: the size beyond the anchors' span (equal anchors: the size itself)
// The object's local scale and z rotation apply about the pivot.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class Object;

// An axis-aligned rectangle.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // Extra scale on top of the transform's (a button's press feedback).
    float feedbackScale = 1;

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Sets both anchors to one point of the parent (0..1).
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Stretches over the whole parent, inset by `margin` on every side.
    void Stretch(float margin = 0);

    // The rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    // The matrix from the element's own space to canvas units.
    Affine2 LocalToCanvas() const;
    // Bounds in canvas units.
    Rect CanvasRect() const;
    // True when the screen point (pixels, origin bottom-left) lies inside the rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The centre in screen pixels (origin bottom-left).
    Vec2 ScreenCenter() const;

    // The canvas this element belongs to, or null.
    Canvas* canvas() const;
    // The rectangle this one is laid out in (null: the canvas itself).
    RectTransform* parentRect() const;
};

// The matrix from an object's own space to canvas units: its nearest RectTransform (at or above
// it) places it, and the plain transforms between that rectangle and the object compose onto it.
Affine2 ObjectToCanvas(const Object* object);

}  // namespace engine
