#pragma once
// Graphic: the base of interface elements that draw (images, labels). Its colour tints it; the
// opacities of the canvas groups above multiply in; `raycastTarget` makes it catch pointers.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

struct DrawContext;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    // True: this element catches pointers (and hides what lies below from them).
    bool raycastTarget = true;
    // Tint set by a control's state (pressed, disabled), multiplied with `color`.
    Color stateTint = Color::White();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The element's rectangle (on the same object), or null.
    RectTransform* rectTransform() const;
    // Draws the element with `groupAlpha` from the canvas groups above. The context maps canvas
    // units to the screen.
    virtual void DrawGraphic(DrawContext& canvasContext, float groupAlpha) = 0;
};

}  // namespace engine
